// SPDX-License-Identifier: MIT
#include "tools/bot/Policy.hpp"

#include <algorithm>

#include "game/rules/Jam.hpp"
#include "game/scene/EffectsData.hpp"
#include "tools/bot/CasualPlay.hpp"

namespace epochs::bot {

namespace {

// What a merge one move later is worth against one now.
constexpr double kNextMoveShare = 0.9;

// What a wonder yields, in human points, every round it stands on the board.
constexpr double kWonderHumanPerRound = 1.0;

// How much one point of each counter is worth now. Food is worth more the fewer rounds it lasts;
// human points buy the technologies that move the game on; industry pays for skill cards.
std::array<double, 3> Weights(const BoardView& board) {
    const double roundsLeft = static_cast<double>(board.food) / std::max(1, board.foodCost);
    const double hunger = std::clamp((20.0 - roundsLeft) / 20.0, 0.0, 1.0);
    return {1.0 + 4.0 * hunger * hunger, 0.3, 1.2 - 0.6 * hunger};
}

// Pairs of equal cards are merges waiting for a third: worth a part of what the merge would pay.
// Scored for every move the bot weighs, so it walks the cells by index: each cell against the one to
// its right and the one below it.
double Promise(const BoardView& board, const std::array<double, 3>& weights) {
    constexpr int kRows = BoardView::kRows;
    const auto same = [](const BoardView::Cell& a, const BoardView::Cell& b) {
        return b.card && b.kind == a.kind && b.level == a.level;
    };
    double promise = 0.0;
    for (int i = 0; i < BoardView::kColumns * kRows; ++i) {
        const BoardView::Cell& cell = board.cells[static_cast<std::size_t>(i)];
        if (!cell.card || !IsResource(cell.kind)) continue;
        int pairs = 0;
        if (i + kRows < BoardView::kColumns * kRows &&
            same(cell, board.cells[static_cast<std::size_t>(i + kRows)]))
            ++pairs;
        if ((i + 1) % kRows != 0 && same(cell, board.cells[static_cast<std::size_t>(i + 1)])) ++pairs;
        if (pairs > 0) promise += pairs * weights[static_cast<std::size_t>(cell.kind)] * cell.level;
    }
    return promise;
}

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
double Policy::LastingWorth(SkillName skill, const SkillOutcome& outcome, const BoardView& board,
                            const std::array<double, 3>& weights) const {
    const double space = SpaceCost(board);
    double worth = (Cards(board) - Cards(outcome.after)) * space + outcome.obstaclesCleared * space;
    const double roundsLeft = RoundsLeft(board);
    if (skill == SkillName::religious) worth += kWonderHumanPerRound * roundsLeft * weights[2];
    if (skill == SkillName::rocket && roundsLeft > rocketRounds_) worth += rocketHuman_ * weights[2];
    return worth;
}

double Policy::Score(const BoardView& board, const Move& move) const {
    const std::array<double, 3> weights = Weights(board);
    const MoveOutcome outcome = Simulate(board, move);
    double score = 0.0;
    for (std::size_t k = 0; k < 3; ++k) score += weights[k] * outcome.gains[k];
    return score + 0.35 * Promise(outcome.after, weights);
}

const Policy::Weighed& Policy::Weigh(const BoardView& board) const {
    if (weighed_ && weighed_->board == board) return *weighed_;
    if (!weighed_) weighed_.emplace();
    Weighed& weighed = *weighed_;
    weighed.board = board;
    weighed.moves = LegalMoves(board);
    weighed.scores.clear();
    for (const Move& move : weighed.moves) weighed.scores.push_back(Score(board, move));
    return weighed;
}

double Policy::BestMoveScore(const BoardView& board, const std::vector<Move>& moves) const {
    double best = 0.0;
    for (const Move& move : moves) best = std::max(best, Score(board, move));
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
            const BoardView after = Simulate(board, move).after;
            score += kNextMoveShare * BestMoveScore(after, LegalMoves(after));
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
    const std::array<double, 3> weights = Weights(board);
    const double promise = Promise(board, weights);
    double baseline = -1.0;  // the best plain move, worked out once and only if a movement skill needs it
    std::optional<SkillUse> best;
    double bestScore = 0.0;
    for (const HandCard& card : hand) {
        if (card.cost > board.industry) continue;
        for (int x = 0; x < BoardView::kColumns; ++x) {
            for (int y = 0; y < BoardView::kRows; ++y) {
                const SkillOutcome outcome = SimulateSkill(board, card.skill, x, y);
                if (!outcome.valid) continue;
                double score = -weights[1] * card.cost;
                if (outcome.movement > 0) {
                    // Worth what the farther move would pay over the best move there is now.
                    if (baseline < 0.0) {
                        const std::vector<double>& scores = Weigh(board).scores;
                        baseline = std::max(
                            0.0, scores.empty() ? 0.0 : *std::max_element(scores.begin(), scores.end()));
                    }
                    score += BestMoveScore(outcome.after, LegalMovesFrom(outcome.after, x, y)) - baseline;
                } else {
                    for (std::size_t k = 0; k < 3; ++k) score += weights[k] * outcome.gains[k];
                    score += 0.35 * (Promise(outcome.after, weights) - promise);
                    score += LastingWorth(card.skill, outcome, board, weights);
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
