// SPDX-License-Identifier: MIT
// The bot plays the game it sees forward in its head. Here it predicts one skill use or one move on
// seeded boards, the real game then plays it, and the two must agree: whether the card took, what the
// counters gained, and every cell of the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/board/BoardReader.hpp"
#include "game/skills/SkillScenario.hpp"
#include "tools/bot/BoardView.hpp"
#include "tools/bot/SkillSimulation.hpp"

namespace epochs::testing {
namespace {

class Prediction : public SkillScenario {
  protected:
    void SetUp() override {
        SkillScenario::SetUp();
        // Every new card is a beast: it never merges, so what a move sets off is the move's own doing
        // and the new card's cell is the only one the bot cannot foresee.
        data().beastRate = 100.0f;
        data().resourceCounter = 1000;
        ResourceSystem::Instance->beastRate = data().beastRate;
        // No technology panel comes up to stop the play.
        std::fill(data().upgradeLevels.begin(), data().upgradeLevels.end(), 1'000'000);
        refills_ = engine::ScopedConnection(
            ResourceSystem::ThisGridEmptyAction,
            ResourceSystem::ThisGridEmptyAction.Subscribe([this](const GridObjPtr& cell) {
                if (cell) refilled_.insert({cell->gridX, cell->gridY});
            }));
    }

    // A board of resource cards of every level the caps allow, beasts and war blocks, with the caps,
    // bonuses and default movement drawn from the seed too.
    void LayOut(unsigned seed) {
        std::mt19937 random(seed);
        const auto draw = [&random](int low, int high) {
            return std::uniform_int_distribution(low, high)(random);
        };
        ClearBoard();
        Settle();
        data().foodMaxCardLevel = draw(2, 4);
        data().industryMaxCardLevel = draw(2, 4);
        data().humanMaxCardLevel = draw(2, 4);
        data().extraFoodPassive = draw(0, 2);
        data().extraCulturePassive = draw(0, 2);
        // Half the boards after the transportation technology, where every card moves two cells.
        data().defaultMovement = seed % 2 == 0 ? 1 : 2;
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) {
                const int roll = draw(0, 19);
                if (roll < 6) continue;
                if (roll == 6) {
                    Place(x, y, CardType::beast);
                } else if (roll == 7) {
                    Place(x, y, CardType::warBlock);
                } else {
                    const auto kind = static_cast<CardType>(draw(0, 2));
                    Place(x, y, kind, draw(1, 2));
                }
            }
        }
        // The layout's own merges and the cards they bring run their course first.
        Outcome();
        // A few cards hold the range a wheel or a train gave them, until they next move.
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) {
                engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
                auto* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
                if (card != nullptr && IsResource(card->gridObject->cardType) && draw(0, 5) == 0)
                    card->MovementSkill(draw(2, 3), false);
            }
        }
        SetCounters(500, 5000, 0);
        refilled_.clear();
    }

    struct Seen {
        std::array<int, 3> counters;
        bot::BoardView board;
    };
    Seen Look() {
        Seen seen;
        seen.counters = {data().sourceFood, data().sourceIndustry, data().sourceHuman};
        static_cast<rules::Board&>(seen.board) = ReadBoard();
        return seen;
    }

    // Waits until the board is still and the counters have counted.
    Seen Outcome() {
        Count();
        Settle();
        Count();
        return Look();
    }

    // The board the game shows, with the cells where new cards came in put back as the bot expects
    // them: empty, since it cannot know where the next card falls.
    rules::Board Unrefilled(rules::Board board, const rules::Board& predicted) {
        for (const auto& [x, y] : refilled_) {
            EXPECT_TRUE(rules::IsEmpty(predicted.at(x, y))) << "a card came in at " << x << "," << y;
            board.at(x, y) = {};
        }
        return board;
    }

    static std::string Describe(const rules::Board& board) {
        std::string text;
        for (int y = 0; y < rules::Board::kRows; ++y) {
            for (int x = 0; x < rules::Board::kColumns; ++x) {
                const rules::Cell& cell = board.at(x, y);
                text += cell.blocked ? " ##  " : !cell.card ? " ..  " : "";
                if (cell.card) {
                    text += ' ';
                    text += "fihbwrx"[static_cast<int>(cell.kind)];
                    text += std::to_string(cell.level) + ":" + std::to_string(cell.movement) + ' ';
                }
            }
            text += '\n';
        }
        return text;
    }

    std::set<std::pair<int, int>> refilled_;
    engine::ScopedConnection refills_;
};

// Alternately a cell where the bot expects the skill to take and one where it expects it to refuse,
// spread over the board.
std::optional<std::pair<int, int>> TargetOf(const bot::BoardView& board, SkillName skill, std::size_t pick) {
    std::vector<std::pair<int, int>> taken;
    std::vector<std::pair<int, int>> refused;
    for (int x = 0; x < rules::Board::kColumns; ++x) {
        for (int y = 0; y < rules::Board::kRows; ++y)
            (bot::SimulateSkill(board, skill, x, y).valid ? taken : refused).emplace_back(x, y);
    }
    const auto& cells = pick % 2 == 0 ? taken : refused;
    if (cells.empty()) return std::nullopt;
    return cells[(pick * 7) % cells.size()];
}

// Alternately a move that merges, where there is one, and any legal move, spread over the board.
bot::Move MoveOf(const bot::BoardView& board, std::size_t pick) {
    const std::vector<bot::Move> moves = bot::LegalMoves(board);
    std::vector<bot::Move> merging;
    for (const bot::Move& move : moves) {
        if (bot::Simulate(board, move).merges > 0) merging.push_back(move);
    }
    const auto& from = pick % 2 == 0 && !merging.empty() ? merging : moves;
    return from[(pick * 13) % from.size()];
}

constexpr std::size_t kPicks = 4;
constexpr unsigned kBoards = 4;

TEST_F(Prediction, EverySkillDoesWhatTheBotForesees) {
    for (int s = 0; s < kSkillNameCount; ++s) {
        const auto skill = static_cast<SkillName>(s);
        for (unsigned seed = 1; seed <= kBoards; ++seed) {
            for (std::size_t pick = 0; pick < kPicks; ++pick) {
                // The layout's merges bring new cards in where chance puts them: each use is chosen on
                // the board it is played on.
                LayOut(seed);
                Hold(skill);
                const Seen before = Look();
                const auto target = TargetOf(before.board, skill, pick);
                if (!target) continue;
                const auto [x, y] = *target;
                SCOPED_TRACE(std::string(ToString(skill)) + " on board " + std::to_string(seed) + " at " +
                             std::to_string(x) + "," + std::to_string(y));
                const bot::SkillOutcome predicted = bot::SimulateSkill(before.board, skill, x, y);
                const int cost = Card(skill).skillValue;
                Run("drag-hand " + std::string(ToString(skill)) + " " + std::to_string(x) + " " +
                    std::to_string(y));
                const Seen after = Outcome();
                const bool paid = after.counters[1] < before.counters[1];
                ASSERT_EQ(paid, predicted.valid) << Describe(before.board);
                const rules::Board& expected = predicted.valid ? predicted.after : before.board;
                EXPECT_EQ(Unrefilled(after.board, expected), expected)
                    << "before\n"
                    << Describe(before.board) << "the game\n"
                    << Describe(after.board) << "the bot\n"
                    << Describe(expected);
                const std::array<int, 3> gains = predicted.valid ? predicted.gains : std::array<int, 3>{};
                EXPECT_EQ(after.counters[0] - before.counters[0], gains[0]);
                EXPECT_EQ(after.counters[1] - before.counters[1], gains[1] - (predicted.valid ? cost : 0));
                EXPECT_EQ(after.counters[2] - before.counters[2], gains[2]);
            }
        }
    }
}

TEST_F(Prediction, EveryMoveDoesWhatTheBotForesees) {
    for (unsigned seed = 1; seed <= kBoards; ++seed) {
        for (std::size_t pick = 0; pick < 2 * kPicks; ++pick) {
            LayOut(seed);
            const Seen before = Look();
            const bot::Move move = MoveOf(before.board, pick);
            SCOPED_TRACE("board " + std::to_string(seed) + ": " + std::to_string(move.fromX) + "," +
                         std::to_string(move.fromY) + " to " + std::to_string(move.toX) + "," +
                         std::to_string(move.toY));
            const bot::MoveOutcome predicted = bot::Simulate(before.board, move);
            Run("drag " + std::to_string(move.fromX) + " " + std::to_string(move.fromY) + " " +
                std::to_string(move.toX) + " " + std::to_string(move.toY));
            const Seen after = Outcome();
            EXPECT_EQ(Unrefilled(after.board, predicted.after),
                      static_cast<const rules::Board&>(predicted.after))
                << "before\n"
                << Describe(before.board) << "the game\n"
                << Describe(after.board) << "the bot\n"
                << Describe(predicted.after);
            EXPECT_EQ(after.counters[0] - before.counters[0],
                      predicted.gains[0] - data().foodExpensePerRound);
            EXPECT_EQ(after.counters[1] - before.counters[1], predicted.gains[1]);
            EXPECT_EQ(after.counters[2] - before.counters[2], predicted.gains[2]);
        }
    }
}

}  // namespace
}  // namespace epochs::testing
