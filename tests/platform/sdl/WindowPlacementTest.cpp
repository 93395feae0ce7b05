// SPDX-License-Identifier: MIT
#include "platform/sdl/WindowPlacement.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/BoardScenario.hpp"

namespace epochs::sdl {
namespace {

// Checks that a window's size and fullscreen flag survive Save and Load, that an unusable file
// gives the default placement with a reason, and that FittedTo brings a kept size within its
// limits. A missing file also loads as the default placement.
TEST(WindowPlacement, ASizeAndFullscreenComeBackAsTheyWereLeft) {
    epochs::testing::TempFolder folder;
    const engine::DataFolder config(folder.path() / "config");
    EXPECT_EQ(WindowPlacement::Load(config), WindowPlacement{}) << "a first launch opens at the first size";
    const WindowPlacement left{600, 1000, true};
    ASSERT_TRUE(left.Save(config));
    std::string problem;
    EXPECT_EQ(WindowPlacement::Load(config, &problem), left);
    EXPECT_EQ(problem, "");
}

TEST(WindowPlacement, AFileItCannotUseOpensTheFirstSizeAndSaysWhy) {
    // One bad field rejects the whole file: the "fullscreen" case has a good size and still loads
    // as the default. The height 1e12 is a valid JSON number but too large for a 32-bit int.
    const char* files[] = {
        "",
        "not json",
        R"({"width":600})",
        R"({"width":"600","height":1000})",
        R"({"width":0,"height":1000})",
        R"({"width":-600,"height":1000})",
        R"({"width":600,"height":1e12})",
        R"({"width":600,"height":1000,"fullscreen":"yes"})",
        R"([600,1000])",
    };
    for (const char* text : files) {
        epochs::testing::TempFolder folder;
        const engine::DataFolder config(folder.path());
        ASSERT_TRUE(config.Write(WindowPlacement::kFileName, text));
        std::string problem;
        EXPECT_EQ(WindowPlacement::Load(config, &problem), WindowPlacement{}) << text;
        // The reason has to name the file, so that whoever reads it knows which one to look at.
        EXPECT_NE(problem.find("window.json"), std::string::npos) << text << ": " << problem;
    }
}

TEST(WindowPlacement, AKeptSizeIsFittedToTheLeastSizeAndToTheScreen) {
    struct Case {
        WindowPlacement kept;
        int screenWidth;
        int screenHeight;
        WindowPlacement opened;
    };
    // Each side is fitted by itself, without keeping proportions: 600x1400 becomes 600x1080. The
    // least size wins over the screen, so on 160x240 the result is 180x320, larger than the
    // screen. A screen of 0x0 sets no upper limit.
    const Case cases[] = {
        {{600, 1000, false}, 1920, 1080, {600, 1000, false}},
        {{600, 1400, true}, 1920, 1080, {600, 1080, true}},  // kept on a taller screen
        {{100, 100, false}, 1920, 1080, {180, 320, false}},
        {{600, 1000, false}, 0, 0, {600, 1000, false}},     // no screen known
        {{600, 1000, false}, 160, 240, {180, 320, false}},  // never below the least size
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.kept.FittedTo(c.screenWidth, c.screenHeight), c.opened)
            << c.kept.width << "x" << c.kept.height << " on " << c.screenWidth << "x" << c.screenHeight;
    }
}

}  // namespace
}  // namespace epochs::sdl
