// SPDX-License-Identifier: MIT
#include "game/presentation/Narrator.hpp"

#include <array>
#include <map>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/language/Catalogue.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/SaveSettler.hpp"
#include "game/presentation/ControlWords.hpp"
#include "game/presentation/KeyboardPlay.hpp"
#include "game/skills/SkillOpener.hpp"

namespace epochs {

namespace {

// The kinds in the order the board's description names them.
constexpr std::array<CardType, 7> kKinds{CardType::food,    CardType::industry,   CardType::human,
                                         CardType::wonders, CardType::rocketCard, CardType::beast,
                                         CardType::warBlock};

// Only these three kinds are told apart by level. A merge of another kind gets no sentence,
// CardWords names such a card by kind alone, and Describe counts its cards together under level 0.
bool HasLevel(CardType kind) {
    return kind == CardType::food || kind == CardType::industry || kind == CardType::human;
}

// The separator goes in only once something has been joined, so an empty list gives an empty
// string and an empty first part leaves no separator at the start.
std::string Join(const std::vector<std::string>& parts, std::string_view between) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += between;
        joined += part;
    }
    return joined;
}

// Null stands alike for no grid, a cell without an object and an object that holds no card;
// callers ask CoveredAt to tell a locked cell from an empty one. The pointer is borrowed from the
// cell's Resource, so use it at once and do not keep it between frames.
const GridObj* CardAt(int x, int y) {
    if (GridSystem::Instance == nullptr) return nullptr;
    const engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
    const Resource* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
    return card != nullptr && card->gridObject ? card->gridObject.get() : nullptr;
}

bool CoveredAt(int x, int y) {
    if (GridSystem::Instance == nullptr) return false;
    const engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
    return entry != nullptr && entry->GetComponent<LockArea>() != nullptr;
}

std::string CardWords(const GridObj& card) {
    const Catalogue& texts = Catalogue::Current();
    const std::string kind = texts.Text("spoken.kind." + std::string(ToString(card.cardType)));
    if (!HasLevel(card.cardType)) return kind;
    return Fill(texts.Text("spoken.level"), {{"kind", kind}, {"level", std::to_string(card.cardLevel)}});
}

// A panel counts only while it is really showing, parents included, so this turns false again once
// the panel is hidden. Update follows the change in both directions.
bool GameEnded() {
    const SourceManager* sources = SourceManager::Instance;
    if (sources == nullptr) return false;
    return (sources->gameLosePanel && sources->gameLosePanel->activeInHierarchy()) ||
           (sources->gameWinPanel && sources->gameWinPanel->activeInHierarchy());
}

}  // namespace

void Narrator::Awake() {
    Instance = this;
    // The opening description names the era in force, so starting from it keeps the era's banner
    // for later changes.
    eraSaid_ = GameDatas::gameDataReso().activeEra;
}

void Narrator::OnDestroy() {
    // Another narrator may have taken Instance in its own Awake by now; clearing it
    // unconditionally would lose that one.
    if (Instance == this) Instance = nullptr;
}

bool Narrator::Heard() const {
    return world().services().screenReader;
}

// The handlers only take notes. Update turns the notes into one sentence once the moves have
// settled, so a chain of merges is told as a whole.
void Narrator::OnEnable() {
    Listen(GridSystem::MergedAction, [this](const GridObjPtr& card, int count, int value) {
        if (!Heard() || !card || !HasLevel(card->cardType)) return;
        // A board kept busy for long never settles to say them: the latest are what is worth saying.
        if (moveLines_.size() == kKeptSentences) moveLines_.erase(moveLines_.begin());
        moveLines_.push_back(
            Fill(Catalogue::Current().Text("spoken.merge." + std::string(ToString(card->cardType))),
                 {{"count", std::to_string(count)},
                  {"level", std::to_string(card->cardLevel)},
                  {"value", std::to_string(value)}}));
    });
    // Both events can come many times within one move. The flag folds them into a single reading
    // of the counters, and once set it stays set until Update has said them.
    Listen(SourceManager::NextRoundAction, [this] { moved_ = moved_ || Heard(); });
    Listen(SourceManager::SourceUpdateAction, [this](CardType, int) { moved_ = moved_ || Heard(); });
}

// Taking empties the list, so each sentence is handed out once: two readers calling this would
// each get only part of them.
std::string Narrator::Take() {
    std::string lines = Join(said_, "\n");
    said_.clear();
    return lines;
}

void Narrator::Say(std::string sentence) {
    // Callers may pass a text the catalogue does not have as an empty string; dropping it here
    // keeps blank lines out of what Take returns.
    if (sentence.empty()) return;
    // Where no reader takes the words (the window, a headless run) only the latest are kept: a reader
    // that comes late wants what stands now, not hours of moves.
    if (said_.size() == kKeptSentences) said_.erase(said_.begin());
    said_.push_back(std::move(sentence));
}

std::string Narrator::Counters() {
    const SourceManager* sources = SourceManager::Instance;
    if (sources == nullptr) return {};
    return Fill(Catalogue::Current().Text("spoken.counters"),
                {{"food", std::to_string(sources->sourceFood)},
                 {"cost", std::to_string(sources->foodExpensePerRound)},
                 {"industry", std::to_string(sources->sourceIndustry)},
                 {"human", std::to_string(sources->sourceHuman)},
                 {"next", std::to_string(sources->nextSkill)}});
}

// Each cell falls under one heading: a card first, then covered, then empty. Since the card is
// looked for first, a cell that has both a card and a lock is told as a card.
std::string Narrator::Describe() const {
    const Catalogue& texts = Catalogue::Current();
    // Kind and level to how many, in the order of kKinds and then of the level.
    std::map<std::pair<std::size_t, int>, int> counts;
    int empty = 0;
    int covered = 0;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            if (const GridObj* card = CardAt(x, y)) {
                for (std::size_t k = 0; k < kKinds.size(); ++k) {
                    // The key starts with the kind's place in kKinds, so the map's own sorting
                    // gives the spoken order. Two level 1 food cards and one level 2 industry card
                    // become {0,1}: 2 and {1,2}: 1. A kind missing from kKinds would be counted
                    // nowhere, so a new one must be added there.
                    if (kKinds[k] == card->cardType)
                        ++counts[{k, HasLevel(card->cardType) ? card->cardLevel : 0}];
                }
            } else if (CoveredAt(x, y)) {
                ++covered;
            } else {
                ++empty;
            }
        }
    }
    std::vector<std::string> cards;
    for (const auto& [kindLevel, count] : counts) {
        const auto& [kind, level] = kindLevel;
        cards.push_back(Fill(texts.Counted("spoken.count." + std::string(ToString(kKinds[kind])), count),
                             {{"count", std::to_string(count)}, {"level", std::to_string(level)}}));
    }
    const std::string era = texts.Text("era." + std::string(ToString(GameDatas::gameDataReso().activeEra)));
    const std::string board = Fill(
        texts.Text("spoken.board"),
        {{"cards", cards.empty() ? texts.Text("spoken.noCards") : Join(cards, ", ")},
         {"empty", Fill(texts.Counted("spoken.empty", empty), {{"count", std::to_string(empty)}})},
         {"covered", Fill(texts.Counted("spoken.covered", covered), {{"count", std::to_string(covered)}})}});
    return era + ". " + Counters() + " " + board;
}

std::string Narrator::DescribeCell(int x, int y) {
    const Catalogue& texts = Catalogue::Current();
    std::string what;
    if (const GridObj* card = CardAt(x, y)) {
        what = CardWords(*card);
    } else {
        what = texts.Text(CoveredAt(x, y) ? "spoken.coveredCell" : "spoken.emptyCell");
    }
    // Counted as a player counts: from 1, columns from the left and rows from the top.
    return Fill(texts.Text("spoken.cell"),
                {{"x", std::to_string(x + 1)}, {"y", std::to_string(y + 1)}, {"what", what}});
}

// A technology without a title in the catalogue is called by its raw name, and one without a
// description is read as its title alone.
std::string Narrator::OfferText(const std::vector<std::string>& offer) {
    const Catalogue& texts = Catalogue::Current();
    std::vector<std::string> choices;
    for (const std::string& name : offer) {
        const std::string title = texts.Find("technology." + name + ".title").value_or(name);
        const std::string text = texts.Find("technology." + name).value_or("");
        choices.push_back(
            text.empty() ? title : Fill(texts.Text("spoken.choice"), {{"title", title}, {"text", text}}));
    }
    return Fill(texts.Text("spoken.offer"), {{"choices", Join(choices, "; ")}});
}

// An empty offer counts as a change too. Update notes it without speaking, so the same offer
// coming back later is said again. True also means that SkillOpener::Instance is set, which Update
// relies on.
bool Narrator::OfferChanged() const {
    const SkillOpener* panel = SkillOpener::Instance;
    return panel != nullptr && panel->Offer() != offerSaid_;
}

// While a control has the focus the cursor is not reported. Picking up or putting down a card
// counts as a change even when the cursor stays on its cell.
bool Narrator::CursorChanged() const {
    const KeyboardPlay* keys = KeyboardPlay::Instance;
    if (keys == nullptr || !keys->shown() || !keys->FocusName().empty()) return false;
    return keys->cursorX != cursorX_ || keys->cursorY != cursorY_ || keys->holding() != holdingSaid_;
}

bool Narrator::FocusChanged() const {
    const KeyboardPlay* keys = KeyboardPlay::Instance;
    if (keys == nullptr || !keys->shown()) return false;
    const engine::GameObject* focused = keys->Focused();
    if (focused != focusSaid_.get()) return true;
    // Pressing a focused switch leaves the focus where it is, so its state is compared as well;
    // otherwise the new state would go unsaid.
    return focused != nullptr && ControlWords::SwitchState(focused->name()) != switchSaid_;
}

// These tests mirror the ones in Update, and something new to say has to be added in both places.
// Notes of a move still under way do not count as work, because Update leaves them alone until the
// moves settle.
bool Narrator::UpdateIsIdle() const {
    if (!Heard()) return true;
    const bool settled = MovesSettled();
    if (!started_) return !settled;
    if (settled && (moved_ || !moveLines_.empty())) return false;
    return !OfferChanged() && !CursorChanged() && !FocusChanged() &&
           GameDatas::gameDataReso().activeEra == eraSaid_ && GameEnded() == endSaid_;
}

void Narrator::Update() {
    if (!Heard()) return;
    const bool settled = MovesSettled();
    if (!started_) {
        // A frame after the board first stands still: what the scene's start clears away (the lesson's
        // blocker, when the lesson is done) is gone by then.
        settledFrames_ = settled ? settledFrames_ + 1 : 0;
        if (settledFrames_ < 2) return;
        started_ = true;
        // Update goes on from here, so a focused control, the cursor's cell, an offer or an end
        // panel already showing is said in the same frame, after the description.
        Say(Describe());
    }
    const Catalogue& texts = Catalogue::Current();
    // Focus must come before the cursor: returning to the board sets cursorX_ to -1, which makes
    // CursorChanged true a few lines below, in this same frame.
    if (FocusChanged()) {
        const engine::GameObject* focused = KeyboardPlay::Instance->Focused();
        // Back on the board: the cell under the cursor is said again.
        if (focused == nullptr) cursorX_ = -1;
        focusSaid_ = focused;
        switchSaid_ = focused != nullptr ? ControlWords::SwitchState(focused->name()) : std::nullopt;
        if (focused != nullptr) Say(ControlWords::Of(*focused).Sentence());
    }
    if (CursorChanged()) {
        const KeyboardPlay& keys = *KeyboardPlay::Instance;
        cursorX_ = keys.cursorX;
        cursorY_ = keys.cursorY;
        // This has to be worked out before holdingSaid_ is overwritten. Only the step from
        // empty-handed to holding counts as picking up; moving on with the card, or letting it go,
        // names the cell instead.
        const bool picked = keys.holding() && !holdingSaid_;
        holdingSaid_ = keys.holding();
        const GridObj* card = CardAt(cursorX_, cursorY_);
        if (picked && card != nullptr) {
            Say(Fill(texts.Text("spoken.holding"), {{"what", CardWords(*card)}}));
        } else {
            Say(DescribeCell(cursorX_, cursorY_));
        }
    }
    if (settled && (moved_ || !moveLines_.empty())) {
        std::vector<std::string> lines = std::move(moveLines_);
        // Both this list and moved_ must be reset here, or the same move would be told again on
        // every settled frame. The counters are added after the merges, so the totals heard
        // already include them.
        moveLines_.clear();
        lines.push_back(Counters());
        moved_ = false;
        Say(Join(lines, " "));
    }
    // The era is noted before speaking, and also when it has no banner text, so a missing text is
    // looked up once per change and not every frame.
    if (const Eras era = GameDatas::gameDataReso().activeEra; era != eraSaid_) {
        eraSaid_ = era;
        Say(texts.Find("eraBanner." + std::string(ToString(era))).value_or(""));
    }
    if (OfferChanged()) {
        offerSaid_ = SkillOpener::Instance->Offer();
        if (!offerSaid_.empty()) Say(OfferText(offerSaid_));
    }
    // GameEnded is true only when SourceManager exists and one of its panels shows, so sources can
    // be used without a test below, and an end that is not a loss must be the win. With both
    // panels showing, the loss is said. A panel that goes away is noted silently.
    if (const bool ended = GameEnded(); ended != endSaid_) {
        endSaid_ = ended;
        const SourceManager* sources = SourceManager::Instance;
        if (ended) {
            const bool lost = sources->gameLosePanel && sources->gameLosePanel->activeInHierarchy();
            Say(texts.Text(lost ? "losePanel" : "winPanel"));
        }
    }
}

}  // namespace epochs
