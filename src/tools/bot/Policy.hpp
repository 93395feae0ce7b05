// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/skills/TechnologyData.hpp"
#include "tools/bot/BoardView.hpp"
#include "tools/bot/MoveScore.hpp"
#include "tools/bot/SkillSimulation.hpp"

namespace epochs::bot {

// How the bot chooses: a ladder of players of every degree of care. `careless` makes the first legal
// move it finds and takes the first technology offered; `casual` makes the first merge it sees, plants
// seeds as the lesson teaches and spears beasts; `greedy` weighs every move and card by what it earns,
// looking a move further only on a jammed board; `lookahead` always looks a move further; `random`
// makes uniform legal moves and takes any offered technology, as a baseline.
enum class PolicyKind { careless, casual, greedy, lookahead, random };

// The policy's name on the command line and in reports, and the policy a name stands for.
std::string_view PolicyName(PolicyKind kind);
std::optional<PolicyKind> PolicyNamed(std::string_view name);
inline constexpr PolicyKind kPolicies[] = {PolicyKind::random, PolicyKind::careless, PolicyKind::casual,
                                           PolicyKind::greedy, PolicyKind::lookahead};

// One use of a held skill card: dragged from the hand onto the cell (x, y).
struct SkillUse {
    SkillName skill = SkillName::seed;
    int x = 0;
    int y = 0;
};

class Policy {
  public:
    // The bot's own random source: the game's stays untouched, so a bot game is a player's game.
    Policy(PolicyKind kind, std::uint64_t seed);

    PolicyKind kind() const { return kind_; }
    std::optional<Move> ChooseMove(const BoardView& board);
    // The skill use that pays best before the next move, if one pays at all. The random bot uses
    // none: it is the baseline of a player who never learnt the hand.
    std::optional<SkillUse> ChooseSkill(const BoardView& board, const std::vector<HandCard>& hand) const;
    // One of the offered technologies, by name.
    std::string ChooseTechnology(const std::vector<std::string>& offer);
    // Whether the free spear card is worth a tap now: only a beast on the board gives it work.
    bool TakesFreeSpear(const BoardView& board) const;
    // How many technologies the game has, the win included.
    int technologyCount() const { return technologyCount_; }

  private:
    // A board's plain moves and what each scores. The skill search weighs the moves of the board it looks
    // at, and the move chosen next weighs the same board again: the last board weighed is kept, with its
    // scorer, which the skill search asks about moves farther than the board allows.
    struct Weighed {
        BoardView board;
        MoveScorer scorer;
        std::vector<Move> moves;
        std::vector<double> scores;
        // Where the moves of each cell's card begin: they come cell by cell.
        std::array<std::size_t, BoardView::kCells + 1> firstFrom{};
    };
    const Weighed& Weigh(const BoardView& board) const;
    // The best score of `moves`, all of the card at (x, y) on the weighed board given a farther range:
    // those within its own range were weighed already.
    static double BestMoveFrom(const Weighed& weighed, int x, int y, const std::vector<Move>& moves);

    static double BestMoveScore(const MoveScorer& scorer, const std::vector<Move>& moves);
    // What the board a skill acts on holds and has left, worked out once for all the uses weighed.
    struct Room {
        int cards = 0;
        double space = 0.0;  // what one more card on the board costs
        double roundsLeft = 0.0;
    };
    double LastingWorth(SkillName skill, const SkillOutcome& outcome, const Room& room,
                        const Weights& weights) const;

    PolicyKind kind_;
    std::mt19937_64 random_;
    TechnologyCatalog catalog_;
    int technologyCount_ = 0;
    int rocketRounds_ = 0;
    int rocketHuman_ = 0;
    mutable std::optional<Weighed> weighed_;
    // Buffers the searches reuse from move to move: the board one move on when looking further, and the
    // moves a movement skill opens.
    Weighed deeper_;
    mutable std::vector<Move> skillMoves_;
    mutable SkillOutcome skillOutcome_;
};

}  // namespace epochs::bot
