// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "engine/Json.hpp"
#include "game/model/GameStates.hpp"
#include "game/persistence/SaveFolder.hpp"

namespace epochs::testing {
namespace {

// One random line of play: moves, the developer keys (keypad plus pumps human points, F opens the
// panel), a technology taken from the offer, and pauses of every length.
std::string RandomLine(std::mt19937& random, const engine::json::Value& offer) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    switch (pick(7)) {
        case 0:
        case 1: {
            const int x = pick(6);
            const int y = pick(8);
            const int dx = x == 0 ? 1 : x == 5 ? -1 : (pick(2) ? 1 : -1);
            return pick(2) ? "drag " + std::to_string(x) + " " + std::to_string(y) + " " +
                                 std::to_string(x + dx) + " " + std::to_string(y)
                           : "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x) +
                                 " " + std::to_string(y == 0 ? 1 : y - 1);
        }
        case 2:
            return "hold KP_PLUS " + std::to_string(0.05 * (1 + pick(50)));
        case 3:
            return "key F";
        case 4:
            if (!offer.empty())
                return "click " + offer.at(static_cast<std::size_t>(pick(static_cast<int>(offer.size()))))
                                      .get<std::string>();
            return "frames 1";
        default:
            return "frames " + std::to_string(pick(40));
    }
}

TEST(DeveloperKeysRandomPlay, APanelOpenedJustAfterAPurchaseStaysShown) {
    // The points pumped past a threshold, a technology bought as the drag lands on the panel, and the
    // panel opened again two frames later, before the first one's closing.
    TempFolder folder;
    WriteText(folder.path() / "saveData.json", R"({"tutorialComplete":true})");
    auto game = StartGame(folder.path());
    const auto script = headless::ParseScript("hold KP_PLUS 2.3\ndrag 4 6 4 5\ndrag 3 5 2 1\nkey F\nwait 10");
    ASSERT_TRUE(script.ok()) << script.error;
    std::ostringstream out;
    for (const auto& command : script.commands) ASSERT_EQ(game->Execute(command, out), "");
    const auto state = engine::json::Parse(game->Dump());
    ASSERT_EQ(state->at("gameState"), "upgrade");
    EXPECT_EQ(state->at("panels"), engine::json::Value::parse(R"(["TechPanel"])"));
}

TEST(DeveloperKeysRandomPlay, NoRandomGameIsLeftWaitingForAChoiceWithNoPanelShown) {
    int stuck = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempFolder folder;
        WriteText(folder.path() / "saveData.json", R"({"tutorialComplete":true})");
        auto game = StartGame(folder.path(), seed);
        ReachIdleGameScene(*game);
        std::mt19937 random(seed);
        std::ostringstream out;
        std::string history;
        for (int step = 0; step < 250; ++step) {
            const auto state = engine::json::Parse(game->Dump());
            ASSERT_TRUE(state);
            const std::string line = RandomLine(random, state->at("offer"));
            history += line + "\n";
            const auto script = headless::ParseScript(line);
            ASSERT_TRUE(script.ok()) << script.error;
            // A control the offer no longer shows is refused, as a finger would find nothing there.
            game->Execute(script.commands.front(), out);
            game->Wait(0.5);
            if (GameStates::gameState != GameStatesEnum::upgrade) continue;
            // Panels come with delays of their own (the win panel, the era banner); a game that is
            // stuck stays stuck.
            game->Wait(4.0);
            if (GameStates::gameState != GameStatesEnum::upgrade) continue;
            const auto after = engine::json::Parse(game->Dump());
            // A skill's animated hint is a panel too, with its own close control.
            if (!after->at("panels").empty() || !after->value("hint", engine::json::Value()).is_null())
                continue;
            ++stuck;
            ADD_FAILURE() << "upgrade with no panel after:\n"
                          << history.substr(history.size() > 400 ? history.size() - 400 : 0) << "offer "
                          << after->at("offer").dump() << ", human " << after->at("texts").at("human").dump()
                          << ", era " << after->at("gameData").at("activeEra").dump() << ", eraComplete "
                          << after->at("gameData").at("eraComplete").dump();
            break;
        }
    }
    EXPECT_EQ(stuck, 0);
}

}  // namespace
}  // namespace epochs::testing
