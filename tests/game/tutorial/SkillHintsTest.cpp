// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Drawing.hpp"
#include "game/model/GameStates.hpp"
#include "game/tutorial/GifPlayer.hpp"
#include "game/tutorial/GifTutorialManager.hpp"
#include "game/tutorial/HintFrames.hpp"
#include "game/tutorial/SkillHintData.hpp"
#include "game/tutorial/TutorialButton.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::testing {
namespace {

class SkillHints : public BoardScenario {
  protected:
    GifTutorialManager& hints() { return *GifTutorialManager::instance; }
    engine::GameObject& Panel(SkillName skill) { return *hints().PanelOf(skill).get(); }
    engine::GameObject& Close(SkillName skill) { return *Panel(skill).FindChild("HintClose"); }
    bool CloseShown(SkillName skill) {
        for (const engine::GameObject* child : Close(skill).children()) {
            if (!child->activeSelf()) return false;
        }
        return true;
    }
    std::string ShownHint() {
        const auto dump = Dump();
        return dump.at("hint").is_null() ? "none" : dump.at("hint").get<std::string>();
    }
    float CloseDelay() {
        std::vector<std::string> problems;
        return LoadSkillHintData(problems).closeDelay;
    }
};

TEST_F(SkillHints, EverySkillOpensItsOwnPanelAndTheSeedTheSpears) {
    ASSERT_NE(GifTutorialManager::instance, nullptr);
    const engine::GameObject* backdrop = hints().blackBg.get();
    ASSERT_NE(backdrop, nullptr);
    for (int s = 0; s < kSkillNameCount; ++s) {
        const auto skill = static_cast<SkillName>(s);
        SCOPED_TRACE(std::string(ToString(skill)));
        const SkillName expected = skill == SkillName::seed ? SkillName::spear : skill;
        hints().SkillActive(skill);
        game->Frames(1);
        EXPECT_EQ(ShownHint(), ToString(expected));
        EXPECT_TRUE(Panel(expected).activeSelf());
        EXPECT_TRUE(backdrop->activeSelf());
        EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
        hints().SkillPanelClose();
        game->Frames(1);
        EXPECT_EQ(ShownHint(), "none");
        EXPECT_FALSE(backdrop->activeSelf());
        EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    }
}

TEST_F(SkillHints, TheCloseControlShowsAfterItsPauseEachTimeAndOnlyThenCloses) {
    hints().SkillActive(SkillName::wheel);
    game->Frames(1);
    EXPECT_FALSE(CloseShown(SkillName::wheel));
    Run("click HintClose");
    EXPECT_EQ(ShownHint(), "wheel") << "nothing to press is on the screen yet";
    game->Wait(CloseDelay() - 0.1f);
    EXPECT_FALSE(CloseShown(SkillName::wheel));
    game->Wait(0.15);
    EXPECT_TRUE(CloseShown(SkillName::wheel));
    Run("click HintClose");
    EXPECT_EQ(ShownHint(), "none");
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);

    // Hidden before its pause is over, the panel starts the pause afresh when it opens again.
    hints().SkillActive(SkillName::wheel);
    game->Wait(CloseDelay() * 0.5f);
    hints().SkillPanelClose();
    game->Frames(1);
    hints().SkillActive(SkillName::wheel);
    game->Wait(CloseDelay() * 0.75f);
    EXPECT_FALSE(CloseShown(SkillName::wheel));
    game->Wait(CloseDelay() * 0.3f);
    EXPECT_TRUE(CloseShown(SkillName::wheel));
}

TEST_F(SkillHints, TheExplanationAppearsASecondAfterThePanel) {
    hints().SkillActive(SkillName::craft);
    game->Frames(1);
    const auto* text = Panel(SkillName::craft).FindChild("Text")->GetComponent<engine::Sprite>();
    EXPECT_FALSE(text->enabled());
    game->Wait(0.9);
    EXPECT_FALSE(text->enabled());
    game->Wait(0.15);
    EXPECT_TRUE(text->enabled());
}

TEST_F(SkillHints, ThePictureLoopKeepsEachPictureForWholeFrames) {
    struct Case {
        const char* name;
        std::vector<std::string> images;
        // The picture shown after each of the first 34 frames at 60 a second.
        std::vector<std::string> shown;
    };
    const auto repeat = [](std::vector<std::string>& out, const std::string& what, int times) {
        for (int i = 0; i < times; ++i) out.push_back(what);
    };
    std::vector<std::string> three;
    repeat(three, "start", 7);
    for (const char* picture : {"a", "b", "c"}) repeat(three, picture, 8);
    repeat(three, "a", 3);
    std::vector<std::string> one;
    repeat(one, "start", 7);
    repeat(one, "a", 27);
    const std::vector<Case> cases = {
        {"three pictures", {"a", "b", "c"}, three},
        {"one picture", {"a"}, one},
        {"no picture", {}, std::vector<std::string>(34, "start")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = world().CreateObject(std::string("Loop ") + c.name);
        auto& image = object.AddComponent<engine::Sprite>();
        image.icon = "start";
        auto& player = object.AddComponent<GifPlayer>();
        player.images = c.images;
        std::vector<std::string> shown;
        // The loop starts on its first frame; the sprite is looked up then.
        game->Frames(1);
        for (std::size_t frame = 0; frame < c.shown.size(); ++frame) {
            shown.push_back(image.icon);
            game->Frames(1);
        }
        EXPECT_EQ(shown, c.shown);
        world().DestroyImmediate(object);
    }
}

TEST_F(SkillHints, EveryPanelPlaysItsSkillsLoop) {
    for (int s = static_cast<int>(SkillName::seed) + 1; s < kSkillNameCount; ++s) {
        const auto skill = static_cast<SkillName>(s);
        SCOPED_TRACE(std::string(ToString(skill)));
        const auto* player = Panel(skill).FindChild("Picture")->GetComponent<GifPlayer>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->images, HintFrameNames(skill));
    }
    hints().SkillActive(SkillName::train);
    const auto* picture = Panel(SkillName::train).FindChild("Picture")->GetComponent<engine::Sprite>();
    std::vector<std::string> seen;
    for (int frame = 0; frame < 120; ++frame) {
        game->Frames(1);
        if (seen.empty() || seen.back() != picture->icon) seen.push_back(picture->icon);
    }
    EXPECT_GE(seen.size(), 12u) << "a second and a half shows the whole loop";
}

}  // namespace
}  // namespace epochs::testing
