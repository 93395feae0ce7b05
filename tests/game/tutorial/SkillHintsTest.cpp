// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Drawing.hpp"
#include "engine/Json.hpp"
#include "game/model/GameStates.hpp"
#include "game/tutorial/GifPlayer.hpp"
#include "game/tutorial/GifTutorialManager.hpp"
#include "game/tutorial/HintFrames.hpp"
#include "game/tutorial/SkillHintData.hpp"
#include "game/tutorial/TutorialButton.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::testing {
namespace {

// Drives the skill hints through a running board game and checks the panels, their close control,
// their delayed text and their picture loops. SkillActive opens a panel, shows the backdrop and
// moves the game to the upgrade state; SkillPanelClose or a click on HintClose undoes all three.
// The tests let at least a frame pass after a direct call before they read the result, through the
// objects or through the dump. The seed has no panel of its own and shows the spear's, so loops
// over panels leave it out. The reader of the hint data is tested apart, on JSON put together in
// the test.
class SkillHints : public BoardScenario {
  protected:
    GifTutorialManager& hints() { return *GifTutorialManager::instance; }
    engine::GameObject& Panel(SkillName skill) { return *hints().PanelOf(skill).get(); }
    // The child is dereferenced at once, so this is only for a panel that has a HintClose.
    engine::GameObject& Close(SkillName skill) { return *Panel(skill).FindChild("HintClose"); }
    // The control counts as shown when no child of HintClose is inactive; one hidden child is
    // enough for false. It looks at the children because they, and not HintClose itself, are what
    // the pause hides.
    bool CloseShown(SkillName skill) {
        for (const engine::GameObject* child : Close(skill).children()) {
            if (!child->activeSelf()) return false;
        }
        return true;
    }
    // The dump holds null while no hint is open; that becomes "none" here, so a test can compare
    // plain strings in both cases.
    std::string ShownHint() {
        const auto dump = Dump();
        return dump.at("hint").is_null() ? "none" : dump.at("hint").get<std::string>();
    }
    // The pause comes from the hint data, so the waits below follow it when it is changed.
    // Problems in the data are dropped here because another test requires that there are none.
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
        // Only the seed is redirected; for it the panel, and the name in the dump, must be the
        // spear's.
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

// A new skill is a row of the rules' table; its hint is an entry of the hint data, which the panels
// follow: a skill the data forgets is named here, not opened as some other skill's panel.
TEST_F(SkillHints, EverySkillOfTheTableHasAPanelToOpenAndTheDataIsWhole) {
    std::vector<std::string> problems;
    const SkillHintData& data = LoadSkillHintData(problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
    for (int s = 0; s < kSkillNameCount; ++s) {
        const auto skill = static_cast<SkillName>(s);
        SCOPED_TRACE(std::string(ToString(skill)));
        ASSERT_TRUE(data.PanelOf(skill).has_value());
        // Following the data a second time must lead nowhere new: seed gives spear, and spear
        // gives spear. A skill that borrowed from another borrower would give two different
        // answers.
        EXPECT_EQ(data.PanelOf(*data.PanelOf(skill)), data.PanelOf(skill)) << "it shows a panel of its own";
        EXPECT_NE(hints().OpenedBy(skill), nullptr);
    }
}

TEST_F(SkillHints, HintDataThatLeavesASkillWithoutAPanelSaysWhich) {
    struct Case {
        const char* name;
        const char* hints;  // the list after the spear's own hint and before the others'
        std::vector<std::string> problems;
        // Empty when the seed is to be left without a panel, which is also the outcome of an entry
        // that is refused.
        std::optional<SkillName> seedShows;
        // The seed never has a panel of its own, hence one less than the number of skills. The
        // case in which the wheel borrows as well has two less.
        int ownPanels = kSkillNameCount - 1;
    };
    const std::vector<Case> cases = {
        {"the seed borrows the spear's", R"({"skill": "seed", "shows": "spear"})", {}, SkillName::spear},
        {"the seed forgotten", "", {"SkillHints: no hint for seed"}, std::nullopt},
        {"the seed shows itself",
         R"({"skill": "seed", "shows": "seed"})",
         {"SkillHints: seed \"shows\" names no other skill", "SkillHints: no hint for seed"},
         std::nullopt},
        {"the seed shows a skill that borrows too",
         R"({"skill": "seed", "shows": "wheel"}, {"skill": "wheel", "shows": "spear"})",
         {"SkillHints: seed shows wheel, which has no panel of its own"},
         std::nullopt,
         kSkillNameCount - 2},
        {"a second hint",
         R"({"skill": "seed", "shows": "spear"}, {"skill": "spear"})",
         {"SkillHints: a second hint for spear left out"},
         SkillName::spear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list always opens with the spear's own hint, so a seed entry that borrows from it
        // has a panel to point to.
        std::string list = R"({"skill": "spear"})";
        // An empty piece must not add its comma, or the list would no longer parse.
        if (*c.hints != '\0') list += std::string(", ") + c.hints;
        // Gives a plain hint to each later skill the case does not mention, so that the only
        // problems reported are those the case is about. It starts after the spear and so never
        // fills in a forgotten seed.
        for (int s = static_cast<int>(SkillName::spear) + 1; s < kSkillNameCount; ++s) {
            const std::string_view other = ToString(static_cast<SkillName>(s));
            // The search includes the quotes and so matches whole names only. In the case where
            // the wheel borrows, "wheel" is already in the list and gets no second entry.
            if (list.find("\"" + std::string(other) + "\"") == std::string::npos)
                list += R"(, {"skill": ")" + std::string(other) + R"("})";
        }
        const auto root = engine::json::Parse(R"({"hints": [)" + list + "]}");
        ASSERT_TRUE(root.has_value());
        std::vector<std::string> problems;
        const SkillHintData data = ReadSkillHintData(*root, problems);
        EXPECT_EQ(problems, c.problems);
        EXPECT_EQ(data.PanelOf(SkillName::seed), c.seedShows);
        // A refused or repeated entry adds no panel: with two hints for the spear the count is
        // still one per skill other than the seed.
        EXPECT_EQ(data.hints.size(), static_cast<std::size_t>(c.ownPanels));
    }
}

TEST_F(SkillHints, ASkillWithoutAPanelOpensNothingAndLeavesTheBoardToThePlayer) {
    // PanelOf gives access to the manager's own slot, so the reference is kept here before the
    // slot is emptied and is put back at the end.
    engine::Ref<engine::GameObject> wheel = hints().PanelOf(SkillName::wheel);
    hints().PanelOf(SkillName::wheel) = nullptr;
    hints().SkillActive(SkillName::wheel);
    game->Frames(1);
    EXPECT_EQ(ShownHint(), "none");
    EXPECT_FALSE(hints().blackBg->activeSelf()) << "a backdrop with nothing to close would hold the board";
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    hints().PanelOf(SkillName::wheel) = wheel;
}

TEST_F(SkillHints, TheCloseControlShowsAfterItsPauseEachTimeAndOnlyThenCloses) {
    hints().SkillActive(SkillName::wheel);
    game->Frames(1);
    EXPECT_FALSE(CloseShown(SkillName::wheel));
    // The click is sent while the control's children are hidden; it must change nothing, so the
    // hint is still open afterwards.
    Run("click HintClose");
    EXPECT_EQ(ShownHint(), "wheel") << "nothing to press is on the screen yet";
    game->Wait(CloseDelay() - 0.1f);
    EXPECT_FALSE(CloseShown(SkillName::wheel));
    // The two waits together end 0.05 seconds after the pause, so the control is checked shortly
    // before and shortly after its time.
    game->Wait(0.15);
    EXPECT_TRUE(CloseShown(SkillName::wheel));
    Run("click HintClose");
    EXPECT_EQ(ShownHint(), "none");
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);

    // Hidden before its pause is over, the panel starts the pause afresh when it opens again.
    hints().SkillActive(SkillName::wheel);
    // Half the pause passes before the panel is hidden and three quarters after it opens again. A
    // pause that ran on would have reached 1.25 of its length and shown the control; a fresh one
    // is still at 0.75.
    game->Wait(CloseDelay() * 0.5f);
    hints().SkillPanelClose();
    game->Frames(1);
    hints().SkillActive(SkillName::wheel);
    game->Wait(CloseDelay() * 0.75f);
    EXPECT_FALSE(CloseShown(SkillName::wheel));
    // This brings the fresh pause to 1.05 of its length, just past its end.
    game->Wait(CloseDelay() * 0.3f);
    EXPECT_TRUE(CloseShown(SkillName::wheel));
}

TEST_F(SkillHints, TheExplanationAppearsASecondAfterThePanel) {
    hints().SkillActive(SkillName::craft);
    game->Frames(1);
    const auto* text = Panel(SkillName::craft).FindChild("Text")->GetComponent<engine::Sprite>();
    // The text object is there from the start and only its sprite is switched off, so the test
    // asks for enabled and not for activeSelf.
    EXPECT_FALSE(text->enabled());
    game->Wait(0.9);
    EXPECT_FALSE(text->enabled());
    // 0.9 and 0.15 seconds make 1.05, just beyond the second the text waits for.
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
    // The 34 pictures expected are 7 of the start picture, 8 each of a, b and c, then 3 of a again
    // as the loop comes round: 7 + 24 + 3.
    std::vector<std::string> three;
    repeat(three, "start", 7);
    for (const char* picture : {"a", "b", "c"}) repeat(three, picture, 8);
    repeat(three, "a", 3);
    std::vector<std::string> one;
    // With one picture the loop goes back to the same one, so after the 7 start frames it fills
    // the remaining 27.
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
        // The sprite begins with a picture that is not in the list, which makes the time before
        // the first change visible. With an empty list it must stay.
        image.icon = "start";
        auto& player = object.AddComponent<GifPlayer>();
        player.images = c.images;
        std::vector<std::string> shown;
        // The loop starts on its first frame; the sprite is looked up then.
        game->Frames(1);
        for (std::size_t frame = 0; frame < c.shown.size(); ++frame) {
            // The picture is noted before the next frame runs, so the first entry belongs to the
            // frame on which the loop started.
            shown.push_back(image.icon);
            game->Frames(1);
        }
        EXPECT_EQ(shown, c.shown);
        // Each case ends its own loop, so no earlier player runs on beside the next one.
        world().DestroyImmediate(object);
    }
}

TEST_F(SkillHints, EveryPanelPlaysItsSkillsLoop) {
    // Starts after the seed, which has no panel and therefore no loop of its own.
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
        // Only changes are noted, so a picture held for several frames counts once. At the 8
        // frames a picture seen in the loop test above, 120 frames have room for about 15 of them,
        // well over the 12 required.
        if (seen.empty() || seen.back() != picture->icon) seen.push_back(picture->icon);
    }
    EXPECT_GE(seen.size(), 12u) << "a second and a half shows the whole loop";
}

}  // namespace
}  // namespace epochs::testing
