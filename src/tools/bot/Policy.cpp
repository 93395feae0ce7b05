// SPDX-License-Identifier: MIT
#include "tools/bot/Policy.hpp"

#include <algorithm>

#include "game/rules/Jam.hpp"
#include "game/scene/EffectsData.hpp"
#include "tools/bot/CasualPlay.hpp"
#include "tools/bot/MoveScore.hpp"

namespace epochs::bot {

namespace {

// What a merge one move later is worth against one now.
constexpr double kNextMoveShare = 0.9;

// What a wonder yields, in human points, every round it stands on the board.
constexpr double kWonderHumanPerRound = 1.0;

int EmptyCells(const BoardView& board) {
    return static_cast<int>(std::count_if(board.cells.begin(), board.cells.end(),
                                          [](const BoardView::Cell& c) { return !c.card && !c.blocked; }));
}

const TechnologyEntry* Find(const TechnologyCatalog& catalog, const std::string& name) {
    for (const auto& era : catalog.eras) {
        for (const auto& entry : era) {
            if (entry.name == name) return &entry;
        }
    }
    return nullptr;
}

// The stated rule: the win first; then what feeds the civilisation (food rules, then a higher food
// cap); then what rids the board of beasts; then what buys the next technologies sooner (the human
// cap, the other rules); then industry and skill cards.
int Priority(const TechnologyEntry* entry) {
    if (entry == nullptr) return 0;
    switch (entry->kind) {
        case TechnologyEntry::Kind::other:
            switch (entry->otherUpgrade) {
                case OtherUpgrade::gameComplete:
                    return 100;
                case OtherUpgrade::cropRotat:
                case OtherUpgrade::spices:
                case OtherUpgrade::biology:
                    return 70;
                case OtherUpgrade::electricity:
                    return 55;
                default:
                    return 40;
            }
        case TechnologyEntry::Kind::resource:
            return entry->resoType == CardType::food ? 60 : entry->resoType == CardType::human ? 50 : 30;
        case TechnologyEntry::Kind::skill:
            return 20;
    }
    return 0;
}

int Cards(const BoardView& board) {
    return static_cast<int>(std::count_if(board.cells.begin(), board.cells.end(),
                                          [](const BoardView::Cell& c) { return c.card; }));
}

// What one more card on the board costs: little on an open board, much on a crowded one, where no
// card can spawn and no move makes room.
double SpaceCost(const BoardView& board) {
    const double crowding =
        1.0 - static_cast<double>(EmptyCells(board)) / (BoardView::kColumns * BoardView::kRows);
    return 0.3 + 4.0 * crowding * crowding;
}

// Rounds the game has left at the pace seen so far: what a lasting gain can earn before the win.
double RoundsLeft(const BoardView& board) {
    return board.humanToWin / std::max(1.0, board.humanPerRound);
}

bool AnyBeast(const BoardView& board) {
    return std::any_of(board.cells.begin(), board.cells.end(),
                       [](const BoardView::Cell& c) { return c.card && c.kind == CardType::beast; });
}

}  // namespace

std::string_view PolicyName(PolicyKind kind) {
    switch (kind) {
        case PolicyKind::careless:
            return "careless";
        case PolicyKind::casual:
            return "casual";
        case PolicyKind::greedy:
            return "greedy";
        case PolicyKind::lookahead:
            return "lookahead";
        case PolicyKind::random:
            return "random";
    }
    return "greedy";
}

std::optional<PolicyKind> PolicyNamed(std::string_view name) {
    for (const PolicyKind kind : kPolicies) {
        if (PolicyName(kind) == name) return kind;
    }
    return std::nullopt;
}

Policy::Policy(PolicyKind kind, std::uint64_t seed) : kind_(kind), random_(seed ^ 0x9E3779B97F4A7C15ull) {
    std::vector<std::string> problems;
    catalog_ = LoadTechnologies(problems);
    for (const auto& era : catalog_.eras) technologyCount_ += static_cast<int>(era.size());
    const EffectsData effects = EffectsData::Load(problems);
    rocketRounds_ = effects.rocketMaxTimer;
    rocketHuman_ = effects.rocketCultureValue;
}

// What a use brings beyond its counters: the room it takes or makes (a beast or war block cleared
// is worth more than its cell, since it neither moves nor merges), and the human points a wonder
// (one every round it stands) or a rocket (its pay-out when its countdown ends) earns before the win.
double Policy::LastingWorth(SkillName skill, const SkillOutcome& outcome, const Room& room,
                            const Weights& weights) const {
    double worth = (room.cards - Cards(outcome.after)) * room.space + outcome.obstaclesCleared * room.space;
    if (skill == SkillName::religious) worth += kWonderHumanPerRound * room.roundsLeft * weights[2];
    if (skill == SkillName::rocket && room.roundsLeft > rocketRounds_) worth += rocketHuman_ * weights[2];
    return worth;
}

const Policy::Weighed& Policy::Weigh(const BoardView& board) const {
    if (weighed_ && weighed_->board == board) return *weighed_;
    if (!weighed_) weighed_.emplace();
    Weighed& weighed = *weighed_;
    weighed.board = board;
    weighed.scorer.Reset(weighed.board);
    LegalMoves(board, weighed.moves);
    weighed.scores.clear();
    std::size_t next = 0;
    for (int cell = 0; cell < BoardView::kCells; ++cell) {
        weighed.firstFrom[static_cast<std::size_t>(cell)] = next;
        while (next < weighed.moves.size() &&
               weighed.moves[next].fromX * BoardView::kRows + weighed.moves[next].fromY == cell)
            ++next;
    }
    weighed.firstFrom[BoardView::kCells] = next;
    for (const Move& move : weighed.moves) weighed.scores.push_back(weighed.scorer.Score(move));
    return weighed;
}

double Policy::BestMoveFrom(const Weighed& weighed, int x, int y, const std::vector<Move>& moves) {
    const auto cell = static_cast<std::size_t>(x * BoardView::kRows + y);
    std::array<double, BoardView::kCells> weighedTo{};
    std::array<bool, BoardView::kCells> known{};
    for (std::size_t i = weighed.firstFrom[cell]; i < weighed.firstFrom[cell + 1]; ++i) {
        const auto to =
            static_cast<std::size_t>(weighed.moves[i].toX * BoardView::kRows + weighed.moves[i].toY);
        weighedTo[to] = weighed.scores[i];
        known[to] = true;
    }
    double best = 0.0;
    for (const Move& move : moves) {
        const auto to = static_cast<std::size_t>(move.toX * BoardView::kRows + move.toY);
        best = std::max(best, known[to] ? weighedTo[to] : weighed.scorer.Score(move));
    }
    return best;
}

double Policy::BestMoveScore(const MoveScorer& scorer, const std::vector<Move>& moves) {
    double best = 0.0;
    for (const Move& move : moves) best = std::max(best, scorer.Score(move));
    return best;
}

std::optional<Move> Policy::ChooseMove(const BoardView& board) {
    switch (kind_) {
        case PolicyKind::random: {
            const std::vector<Move> moves = LegalMoves(board);
            if (moves.empty()) return std::nullopt;
            return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random_)];
        }
        case PolicyKind::careless:
            return CarelessMove(board);
        case PolicyKind::casual:
            return CasualMove(board, random_);
        case PolicyKind::greedy:
        case PolicyKind::lookahead:
            break;
    }
    const Weighed& weighed = Weigh(board);
    const std::vector<Move>& moves = weighed.moves;
    if (moves.empty()) return std::nullopt;
    std::uniform_real_distribution<double> jitter(0.0, 1e-3);
    // A full board brings no new card, and with no merge to make, the move that only leaves good pairs
    // can keep it jammed round after round while food runs out: look one move further, for the move
    // that sets up the best merge after it. The lookahead player always does.
    const bool deeper = kind_ == PolicyKind::lookahead || rules::Jammed(board);
    const Move* best = nullptr;
    double bestScore = 0.0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move& move = moves[i];
        double score = weighed.scores[i] + jitter(random_);
        if (deeper) {
            deeper_.board = Simulate(board, move).after;
            deeper_.scorer.Reset(deeper_.board);
            LegalMoves(deeper_.board, deeper_.moves);
            score += kNextMoveShare * BestMoveScore(deeper_.scorer, deeper_.moves);
        }
        if (best == nullptr || score > bestScore) {
            best = &move;
            bestScore = score;
        }
    }
    return *best;
}

std::optional<SkillUse> Policy::ChooseSkill(const BoardView& board, const std::vector<HandCard>& hand) const {
    if (kind_ == PolicyKind::random || kind_ == PolicyKind::careless) return std::nullopt;
    if (kind_ == PolicyKind::casual) return CasualSkill(board, hand);
    const Weights weights = WeightsOf(board);
    const double promise = Promise(board, weights);
    const Room room{Cards(board), SpaceCost(board), RoundsLeft(board)};
    SkillOutcome& outcome = skillOutcome_;
    // The plain moves and the best of them, worked out once and only if a movement skill needs them.
    const Weighed* weighed = nullptr;
    double baseline = 0.0;
    std::optional<SkillUse> best;
    double bestScore = 0.0;
    for (const HandCard& card : hand) {
        if (card.cost > board.industry) continue;
        for (int x = 0; x < BoardView::kColumns; ++x) {
            for (int y = 0; y < BoardView::kRows; ++y) {
                if (!SimulateSkill(board, card.skill, x, y, outcome)) continue;
                double score = -weights[1] * card.cost;
                if (outcome.movement > 0) {
                    // Worth what the farther move would pay over the best move there is now.
                    // The board differs from the one weighed only in this card's movement, which the
                    // move resets: the weighed board's scorer scores these moves too.
                    if (weighed == nullptr) {
                        weighed = &Weigh(board);
                        const std::vector<double>& scores = weighed->scores;
                        baseline = std::max(
                            0.0, scores.empty() ? 0.0 : *std::max_element(scores.begin(), scores.end()));
                    }
                    LegalMovesFrom(outcome.after, x, y, skillMoves_);
                    score += BestMoveFrom(*weighed, x, y, skillMoves_) - baseline;
                } else {
                    for (std::size_t k = 0; k < 3; ++k) score += weights[k] * outcome.gains[k];
                    score += 0.35 * (Promise(outcome.after, weights) - promise);
                    score += LastingWorth(card.skill, outcome, room, weights);
                }
                if (score > bestScore) {
                    best = SkillUse{card.skill, x, y};
                    bestScore = score;
                }
            }
        }
    }
    return best;
}

bool Policy::TakesFreeSpear(const BoardView& board) const {
    return kind_ != PolicyKind::random && kind_ != PolicyKind::careless && AnyBeast(board);
}

std::string Policy::ChooseTechnology(const std::vector<std::string>& offer) {
    if (offer.empty()) return {};
    if (kind_ == PolicyKind::random) {
        return offer[std::uniform_int_distribution<std::size_t>(0, offer.size() - 1)(random_)];
    }
    if (kind_ == PolicyKind::careless || kind_ == PolicyKind::casual) return offer.front();
    return *std::max_element(offer.begin(), offer.end(), [this](const std::string& a, const std::string& b) {
        return Priority(Find(catalog_, a)) < Priority(Find(catalog_, b));
    });
}

}  // namespace epochs::bot
