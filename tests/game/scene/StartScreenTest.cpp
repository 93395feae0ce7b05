// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "engine/Drawing.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "support/BoardScenario.hpp"

namespace epochs {
namespace {

// The two seconds before the game scene show the game's name and a loading mark that moves, then
// give way to the board.
TEST(StartScreen, ShowsTheNameAndAMovingLoadingMarkUntilTheGameLoads) {
    testing::TempFolder folder;
    headless::HeadlessGame game(headless::HeadlessGame::Options{7, folder.path(), 60, false});
    game.Frames(1);
    const engine::GameObject* name = game.world().Find("GameName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<engine::Sprite>()->text, "Epochs");
    const auto dots = game.world().FindAll("LoadingDot");
    ASSERT_EQ(dots.size(), 3u);
    const engine::Ref<engine::GameObject> first(dots.front());
    const float before = first->localScale().x;
    game.Wait(0.2);
    ASSERT_TRUE(first);
    EXPECT_NE(first->localScale().x, before) << "the mark breathes, so the window is plainly not stuck";
    for (const std::string& line : game.log.lines)
        EXPECT_EQ(line.find("EconomyTexts"), std::string::npos)
            << "every text of the screen is known: " << line;

    game.Wait(2.0);
    EXPECT_EQ(game.world().Find("GameName"), nullptr);
    EXPECT_EQ(game.world().Find("LoadingDot"), nullptr);
    // The board, not the counters: a first start opens on the lesson, which hides them at first.
    EXPECT_NE(GridSystem::Instance, nullptr) << "the game scene has loaded";
}

}  // namespace
}  // namespace epochs
