// SPDX-License-Identifier: MIT
#include "tools/bot/BotGame.hpp"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>

#include "engine/Channel.hpp"
#include "game/board/BoardReader.hpp"
#include "game/board/BoardState.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Reshuffle.hpp"
#include "game/economy/EconomyState.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/persistence/SaveSystem.hpp"
#include "game/rules/Jam.hpp"
#include "game/skills/SkillState.hpp"
#include "game/tutorial/TutorialButton.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/Settle.hpp"
#include "tools/bot/WatchedControl.hpp"

namespace epochs::bot {

namespace {

// Longer than anything the game does by itself (an era change, a chain of merges, a count).
constexpr double kPatience = 60.0;
// Drops the board turns down one after another before the bot gives the game up: its picture of the
// board would then be wrong, and a player would not try the same drop for ever.
constexpr int kRefusalsAllowed = 20;
// More cloud ids than the designer data has regions.
constexpr int kMaxClouds = 16;

// At a person's pace: a panel or a hint is read for two seconds and up to a second and a half more
// before it is tapped; a card is pressed some 0.6 to 1.2 s after the last one was let go; one move in
// three is begun then even if the board is still busy, the finger held (at most a few seconds) until
// the card follows it.
constexpr double kReadingTime = 2.0;
constexpr double kReadingJitter = 1.5;
constexpr double kMoveGap = 0.6;
constexpr double kMoveGapJitter = 0.6;
constexpr int kEagerMoveOdds = 3;
constexpr double kLongestHold = 4.0;
// The frames a lifted card takes to come over the cell the finger is on.
constexpr int kFollowFrames = 3;

// What the technologies left cost in human points, and what the game has earned per round so far:
// the counter, and every threshold already paid.
void LookAtPace(BoardView& view, const EconomyCounters& data, int rounds, int technologies) {
    const std::span<const int> steps = data.thresholds;
    const auto bought = static_cast<std::size_t>(std::clamp(data.technologiesBought, 0, technologies));
    const auto all = std::min(steps.size(), static_cast<std::size_t>(technologies));
    long long paid = 0;
    long long due = 0;
    for (std::size_t i = 0; i < all; ++i) (i < bought ? paid : due) += steps[i];
    view.humanToWin = static_cast<int>(std::max(0LL, due - data.human));
    // The first rounds say little about the pace: they count as a few more.
    constexpr int kRoundsBeforeAPace = 10;
    view.humanPerRound =
        static_cast<double>(paid + std::max(0, data.human)) / std::max(rounds, kRoundsBeforeAPace);
}

BoardView Look(int rounds, int technologies) {
    BoardView view;
    static_cast<rules::Board&>(view) = ReadBoard();
    const EconomyCounters data = ReadEconomyCounters();
    LookAtPace(view, data, rounds, technologies);
    view.food = data.food;
    view.industry = data.industry;
    view.human = data.human;
    view.foodCost = data.foodCost;
    const auto step = static_cast<std::size_t>(std::max(0, data.technologiesBought));
    view.nextThreshold = step < data.thresholds.size() ? data.thresholds[step] : 0;
    return view;
}

// The hand as it shows: the cards in play and the price on each one's label.
std::optional<HandCardState> HandCardShown(SkillName skill) {
    for (const HandCardState& card : ReadHand()) {
        if (card.name == skill) return card;
    }
    return std::nullopt;
}

std::vector<HandCard> LookHand() {
    std::vector<HandCard> hand;
    for (const HandCardState& card : ReadHand()) hand.push_back({card.name, card.cost});
    return hand;
}

int Beasts(const BoardView& view) {
    return static_cast<int>(std::count_if(view.cells.begin(), view.cells.end(), [](const BoardView::Cell& c) {
        return c.card && (c.kind == CardType::beast || c.kind == CardType::warBlock);
    }));
}

// The bot's hand on the game: it only ever touches the pointer and the shown controls.
class Player {
  public:
    Player(headless::HeadlessGame& game, const BotOptions& options, std::uint64_t seed, GameRecord& record)
        : game_(game),
          options_(options),
          policy_(options.policy, seed),
          pace_(seed * 0x9E3779B97F4A7C15ULL + 1),
          record_(record),
          eraBanner_("EraBanner"),
          winPanel_("WinPanel"),
          losePanel_("LosePanel"),
          hintClose_("HintClose"),
          freeSpear_("UnlockSpear"),
          reshuffle_("Reshuffle") {
        for (int id = 1; id <= kMaxClouds; ++id) clouds_.emplace_back("Cloud" + std::to_string(id));
        rounds_ =
            engine::ScopedConnection(SourceManager::NextRoundAction,
                                     SourceManager::NextRoundAction.Subscribe([this] { ++record_.rounds; }));
    }

    void Play() {
        // The start-up scene gives way to the game scene, which lays out its opening cards.
        if (!AwaitTurn()) {
            record_.result = "stuck";
            return;
        }
        record_.eraStarts.push_back(0);
        record_.lowestFood = ReadEconomyCounters().food;
        int era = static_cast<int>(ReadEconomyCounters().era);
        EraRecord(era);
        int beasts = -1;
        int refused = 0;
        int skillTriedAt = -1;
        while (true) {
            if (!AwaitTurn()) {
                record_.result = "stuck";
                break;
            }
            const EconomyCounters data = ReadEconomyCounters();
            if (const int now = static_cast<int>(data.era); now != era) {
                for (int ended = era; ended < now; ++ended) NoteLost(ended);
                for (era = era + 1; era <= now; ++era) record_.eraStarts.push_back(record_.rounds);
                era = now;
                EraRecord(era);
            }
            // The counters once a round's merges and counts are done: what the chart draws.
            if (record_.samples.empty() || record_.samples.back().round != record_.rounds) {
                record_.samples.push_back({record_.rounds, data.food, data.industry, data.human, era});
            }
            if (Shown(winPanel_)) {
                record_.result = "win";
                break;
            }
            if (Shown(losePanel_)) {
                record_.result = "loss";
                break;
            }
            const BoardView view = Look(record_.rounds, policy_.technologyCount());
            const int beastsNow = Beasts(view);
            if (beasts >= 0 && beastsNow < beasts) record_.beastsCleared += beasts - beastsNow;
            beasts = beastsNow;
            if (TakeOffer()) continue;
            if (Shown(eraBanner_) && Read([this] { return Shown(eraBanner_); }) &&
                game_.Click(eraBanner_.name()))
                continue;
            if (OpenCloud()) continue;
            // The way out of a jam shows above the board, plain to every player.
            if (ReshuffleShown() && Read([this] { return ReshuffleShown(); }) &&
                game_.Click(reshuffle_.name())) {
                ++record_.reshuffles;
                continue;
            }
            if (HintCloseShown() && Read([this] { return HintCloseShown(); }) &&
                game_.Click(hintClose_.name()))
                continue;
            if (ReadBoardActivity().screen != GameStatesEnum::game) {
                if (!AwaitState()) {
                    record_.result = "stuck";
                    break;
                }
                continue;
            }
            if (record_.rounds >= options_.maxRounds) {
                record_.result = "round cap";
                break;
            }
            if (policy_.TakesFreeSpear(view) && FreeSpearShown() &&
                Read([this] { return FreeSpearShown(); }) && game_.Click(freeSpear_.name()))
                continue;
            // A person lets a moment pass between two moves: the board is looked at again after it.
            if (AwaitMoveGap()) continue;
            // A skill card the board turned down is not tried again before the next round.
            if (skillTriedAt != record_.rounds) {
                if (const std::optional<SkillUse> use = policy_.ChooseSkill(view, LookHand())) {
                    const std::optional<bool> used = UseSkill(*use, view);
                    if (!used) {
                        record_.result = "stuck";
                        break;
                    }
                    if (!*used) skillTriedAt = record_.rounds;
                    continue;
                }
            }
            const std::optional<Move> move = policy_.ChooseMove(view);
            if (!move) {
                record_.result = "stuck";
                break;
            }
            NoteRound(view);
            if (!CardInFront(*move)) {
                if (!AwaitCardInFront(*move)) {
                    record_.result = "stuck";
                    break;
                }
                continue;  // the board may have changed meanwhile: look again
            }
            const int before = record_.rounds;
            Drag(*move);
            if (Refused(before, refused)) {
                record_.result = "stuck";
                break;
            }
            if (Human() && Chance(kEagerMoveOdds)) {
                const int eagerBefore = record_.rounds;
                if (EagerDrag() && Refused(eagerBefore, refused)) {
                    record_.result = "stuck";
                    break;
                }
            }
        }
        const EconomyCounters data = ReadEconomyCounters();
        if (record_.samples.empty() || record_.samples.back().round != record_.rounds) {
            record_.samples.push_back(
                {record_.rounds, data.food, data.industry, data.human, static_cast<int>(data.era)});
        }
        record_.frames = game_.world().frame();
    }

  private:
    bool Human() const { return options_.pace == Pace::human; }

    // A uniform number in [0, 1) from the pace's own sequence, the same on every platform.
    double Uniform() { return static_cast<double>(pace_() >> 11) * 0x1.0p-53; }
    bool Chance(int odds) { return pace_() % static_cast<std::uint64_t>(odds) == 0; }

    // Whole frames, at least one. Counted in frames rather than game time, which a paused game stops.
    long long FramesOf(double seconds) const {
        return std::max(1LL, static_cast<long long>(std::ceil(seconds / game_.frameTime() - 1e-6)));
    }

    void Pause(double seconds) {
        for (long long i = FramesOf(seconds); i > 0; --i) Frame();
    }

    // At a person's pace, the reading time before a tap; whether what was to be tapped still shows.
    template <typename StillShown>
    bool Read(StillShown stillShown) {
        if (!Human()) return true;
        Pause(kReadingTime + kReadingJitter * Uniform());
        return stillShown();
    }

    // At a person's pace, waits out the pause since the last card was let go; true when it waited.
    bool AwaitMoveGap() {
        if (!Human()) return false;
        const long long due = lastRelease_ + moveGap_;
        if (game_.world().frame() >= due) return false;
        while (game_.world().frame() < due) Frame();
        return true;
    }

    void LetGo() {
        lastRelease_ = game_.world().frame();
        moveGap_ = FramesOf(kMoveGap + kMoveGapJitter * Uniform());
    }

    // What a round began with, counted once however many drags it takes: the hand, and whether the
    // board was jammed.
    void NoteRound(const BoardView& view) {
        if (roundNoted_ == record_.rounds) return;
        roundNoted_ = record_.rounds;
        for (const HandCard& card : LookHand()) ++record_.skillRoundsHeld[std::string(ToString(card.skill))];
        if (!rules::Jammed(view)) return;
        jamStreak_ = jamNoted_ == record_.rounds - 1 ? jamStreak_ + 1 : 1;
        jamNoted_ = record_.rounds;
        ++record_.jammedRounds;
        record_.longestJam = std::max(record_.longestJam, jamStreak_);
    }

    // Whether a drag the board did not take was one too many in a row.
    bool Refused(int roundsBefore, int& refused) const {
        if (record_.rounds != roundsBefore) {
            refused = 0;
            return false;
        }
        return ++refused > kRefusalsAllowed;
    }

    GameRecord::EraTechnologies& EraRecord(int era) {
        if (record_.eras.size() <= static_cast<std::size_t>(era)) record_.eras.resize(era + 1);
        return record_.eras[era];
    }

    void NoteOffer(const std::vector<std::string>& offer) {
        auto& offered = EraRecord(static_cast<int>(ReadEconomyCounters().era)).offered;
        for (const std::string& name : offer)
            if (std::find(offered.begin(), offered.end(), name) == offered.end()) offered.push_back(name);
    }

    // An era is over: what of its list was never bought is lost for good.
    void NoteLost(int era) {
        GameRecord::EraTechnologies& entry = EraRecord(era);
        for (const std::string& name : ReadEraTechnologies(static_cast<Eras>(era))) {
            if (std::find(entry.taken.begin(), entry.taken.end(), name) == entry.taken.end())
                entry.lost.push_back(name);
        }
    }

    // The card in the move's first cell is up under the finger. Looked up anew on every frame: the card
    // pressed may merge away meanwhile.
    static bool Lifted(const Move& move) { return ReadCardLifted(move.fromX, move.fromY); }

    // The next move begun the moment the last one is let go plus a person's pause, the board still
    // busy with it: the finger stays down until the card follows it, then lets go. False when the board
    // was free by then, or no card to move stood under the finger.
    bool EagerDrag() {
        AwaitMoveGap();
        if (headless::ReadyForPlayer() || ReadBoardActivity().screen != GameStatesEnum::game ||
            !ReadBoardStarted() || Shown(eraBanner_) || HintCloseShown())
            return false;
        const std::optional<Move> move = policy_.ChooseMove(Look(record_.rounds, policy_.technologyCount()));
        if (!move || !CardInFront(*move)) return false;
        ++record_.busyPresses;
        engine::Input& input = game_.world().input();
        input.PressPointer(GridSystem::GridPosCalculator(move->fromX, move->fromY));
        Frame();
        input.MovePointer(GridSystem::GridPosCalculator(move->toX, move->toY));
        const long long longest = FramesOf(kLongestHold);
        for (long long held = 0; !Lifted(*move) && held < longest; ++held) Frame();
        for (int i = 0; i < kFollowFrames; ++i) Frame();
        input.ReleasePointer();
        Frame();
        LetGo();
        return true;
    }

    // Until the game has done all a move set off and waits for the player.
    bool AwaitTurn() {
        const double start = game_.world().time();
        // A new era's banner waits for a tap as much as for its own time; the end of the game for nothing.
        // A skill's hint may open over a move still under way (half a second after its technology is
        // bought), and what that move set off then waits for the hint to be closed.
        while (!headless::ReadyForPlayer() && !Shown(eraBanner_) && !Shown(winPanel_) && !Shown(losePanel_) &&
               !HintCloseShown()) {
            if (game_.world().time() - start > kPatience) return false;
            Frame();
        }
        return true;
    }

    bool Shown(WatchedControl& control) { return control.Shown(game_.world()); }

    // A panel covers the board and will go by itself (a closing animation, a banner).
    bool AwaitState() {
        const double start = game_.world().time();
        while (ReadBoardActivity().screen != GameStatesEnum::game) {
            if (game_.world().time() - start > kPatience) return false;
            if (!ReadOffer().empty()) return true;
            if (Shown(eraBanner_) || Shown(winPanel_) || Shown(losePanel_)) return true;
            if (HintCloseShown()) return true;
            Frame();
        }
        return true;
    }

    // A new skill's hint covers the board until it is closed; its close control shows after a pause.
    bool HintCloseShown() {
        const engine::GameObject* close = hintClose_.Find(game_.world());
        const auto* button = close != nullptr ? close->GetComponent<TutorialButton>() : nullptr;
        return button != nullptr && button->Shown();
    }

    // The free spear's button shows while the hand lacks the spear, and shrinks away once pressed.
    bool FreeSpearShown() { return Shown(freeSpear_) && !HandCardShown(SkillName::spear); }

    // The way out of a jam shows while the board is jammed, and shrinks away once pressed.
    bool ReshuffleShown() {
        const engine::GameObject* button = reshuffle_.Find(game_.world());
        const auto* reshuffle = button != nullptr ? button->GetComponent<Reshuffle>() : nullptr;
        return reshuffle != nullptr && !reshuffle->pressed();
    }

    // A cloud whose level is reached shows its control: more room is always worth having.
    bool OpenCloud() {
        for (WatchedControl& cloud : clouds_) {
            if (Shown(cloud) && Read([&] { return Shown(cloud); }) && game_.Click(cloud.name())) {
                ++record_.cloudsOpened;
                return true;
            }
        }
        return false;
    }

    bool TakeOffer() {
        if (ReadBoardActivity().screen != GameStatesEnum::upgrade) return false;
        const std::vector<std::string> offer = ReadOffer();
        if (offer.empty()) return false;
        NoteOffer(offer);
        if (Human()) {
            // The panel stays until a technology is taken, whatever the board does meanwhile.
            Pause(kReadingTime + kReadingJitter * Uniform());
            return TakeFrom(ReadOffer());
        }
        return TakeFrom(offer);
    }

    // Taps the policy's pick of the offer; true also when the offer went meanwhile (the caller looks
    // again), so that a vanished panel shows as a loss in the era's record, not as a stuck bot.
    bool TakeFrom(const std::vector<std::string>& offer) {
        if (offer.empty()) return Human();
        NoteOffer(offer);
        const std::string choice = policy_.ChooseTechnology(offer);
        if (!game_.Click(choice)) return false;
        record_.technologies.push_back(choice);
        EraRecord(static_cast<int>(ReadEconomyCounters().era)).taken.push_back(choice);
        return true;
    }

    // A closing panel or a banner may still stand in front of the board: a player waits until the
    // card itself is under the finger.
    bool CardInFront(const Move& move) const {
        const engine::Vec3 at = GridSystem::GridPosCalculator(move.fromX, move.fromY);
        const engine::GameObject* top = game_.world().TopColliderAt(at);
        // The card takes the press on its drag handle, a child of the card.
        return top != nullptr && top->parent() == ReadCellCard(move.fromX, move.fromY);
    }

    // A hint that covers the board goes only when its close control is tapped: the caller looks again.
    bool AwaitCardInFront(const Move& move) {
        const double start = game_.world().time();
        while (!CardInFront(move) && !HintCloseShown()) {
            if (game_.world().time() - start > kPatience) return false;
            Frame();
        }
        return true;
    }

    // Carries the hand card over the cell and lets go, then waits for what it set off. Whether the
    // board took it shows in the industry paid or in the board changed; nothing when the game hung.
    std::optional<bool> UseSkill(const SkillUse& use, const BoardView& before) {
        const std::optional<HandCardState> card = HandCardShown(use.skill);
        if (!card) return false;
        const engine::Vec3 from = card->at;
        const engine::GameObject* top = game_.world().TopColliderAt(from);
        if (top == nullptr || top->parent() != card->card) return false;
        const int industry = ReadEconomyCounters().industry;
        engine::Input& input = game_.world().input();
        input.PressPointer(from);
        Frame();
        // The card follows the finger most of the way each frame: three frames bring it over the cell.
        input.MovePointer(GridSystem::GridPosCalculator(use.x, use.y));
        for (int i = 0; i < 3; ++i) Frame();
        input.ReleasePointer();
        Frame();
        LetGo();
        if (!AwaitTurn()) return std::nullopt;
        const bool used = ReadEconomyCounters().industry < industry ||
                          Look(record_.rounds, policy_.technologyCount()).cells != before.cells;
        if (used) ++record_.skillsUsed[std::string(ToString(use.skill))];
        return used;
    }

    // Press on the card, pull it over to the target, let go: the card trails the pointer by a tenth of
    // the way each frame, so two frames bring it well within the target cell.
    void Drag(const Move& move) {
        engine::Input& input = game_.world().input();
        input.PressPointer(GridSystem::GridPosCalculator(move.fromX, move.fromY));
        Frame();
        input.MovePointer(GridSystem::GridPosCalculator(move.toX, move.toY));
        Frame();
        Frame();
        input.ReleasePointer();
        Frame();
        LetGo();
    }

    // One frame of the game; food is watched on every one, since a loss may come between two turns.
    void Frame() {
        game_.Frames(1);
        const EconomyCounters data = ReadEconomyCounters();
        record_.lowestFood = std::min(record_.lowestFood, data.food);
        // The counters count up to the record's food when the game scene starts: the lowest food is
        // the game's, from the first turn on.
        if (record_.eraStarts.empty()) return;
        const auto era = static_cast<std::size_t>(std::clamp(static_cast<int>(data.era), 0, kEraCount - 1));
        if (record_.eraLowestFood.size() <= era) record_.eraLowestFood.resize(era + 1, data.food);
        record_.eraLowestFood[era] = std::min(record_.eraLowestFood[era], data.food);
    }

    headless::HeadlessGame& game_;
    const BotOptions& options_;
    Policy policy_;
    std::mt19937_64 pace_;
    // The frame the last card was let go in, and the pause before the next press, in frames.
    long long lastRelease_ = 0;
    long long moveGap_ = 0;
    int roundNoted_ = -1;
    int jamNoted_ = -2;
    int jamStreak_ = 0;
    GameRecord& record_;
    WatchedControl eraBanner_;
    WatchedControl winPanel_;
    WatchedControl losePanel_;
    WatchedControl hintClose_;
    WatchedControl freeSpear_;
    WatchedControl reshuffle_;
    std::vector<WatchedControl> clouds_;
    engine::ScopedConnection rounds_;
};

}  // namespace

GameRecord PlayGame(std::uint64_t seed, const BotOptions& options, const std::filesystem::path& dataDir,
                    engine::Recording* record) {
    GameRecord result;
    result.seed = seed;
    // The lesson is done, so the game opens on the starting layout, as every game after the first.
    // The folder is the run's own and goes with it: nothing in it needs to outlast a power cut.
    engine::DataFolder(dataDir, engine::DataFolder::Durability::Unsynced)
        .Write(SaveSystem::FILE_NAME, R"({"tutorialComplete":true})");
    headless::HeadlessGame::Options gameOptions;
    gameOptions.seed = seed;
    gameOptions.dataDir = dataDir;
    gameOptions.record = record;
    gameOptions.writesInBackground = true;
    gameOptions.throwawayFolder = true;
    // Nine frames in ten of a bot game are busy, and asking every frame whether it could be idled
    // costs more than stepping the few still ones: a stepped still frame does what an idled one does.
    gameOptions.skipStillFrames = false;
    headless::HeadlessGame game(gameOptions);
    Player(game, options, seed, result).Play();
    game.Quit();
    return result;
}

}  // namespace epochs::bot
