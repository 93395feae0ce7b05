// SPDX-License-Identifier: MIT
#include "game/presentation/PlayerSettings.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "game/board/GridSystem.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/presentation/CameraShaker.hpp"
#include "game/presentation/CardLook.hpp"
#include "platform/drawing/SpriteGeometry.hpp"
#include "platform/sdl/painter/PictureProbe.hpp"
#include "platform/sdl/painter/Screenshot.hpp"
#include "support/BoardScenario.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

// What a grey screen (or a photocopy) shows of a colour: its Rec. 709 luma, 0 to 255.
double Luma(engine::Color c) {
    // The weights add up to 1, so a grey keeps its own value and the result stays within 0 to 255.
    // They are applied to the stored channel bytes as they are. Pure green gives 0.7152 * 255 =
    // 182.4 and pure blue only 18.4, which is why two vivid colours can still be close in grey.
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

// The colour-blind palette's promises: any two of the three resource kinds at the same level differ by
// at least this much luma, and by at least kSeenApart (RGB distance) as each common kind of colour
// blindness sees them.
constexpr double kGreyApart = 30.0;
// Measured over all three channels together: a difference of 29 in each of red, green and blue is
// about 50.2 and passes, 28 in each is about 48.5 and fails.
constexpr double kSeenApart = 50.0;

using Matrix = std::array<std::array<double, 3>, 3>;
// Machado, Oliveira and Fernandes (2009), full severity.
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// Every row of the three matrices adds up to 1 within rounding, so greys pass through unchanged
// and only the differences between channels are squeezed. A mistyped coefficient usually shows up
// as a row that no longer does.
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// Multiplies the matrix by the colour as a column vector: row i gives the seen channel i, column j
// weighs the real channel j. Swapping the indices would still compile and give wrong colours.
std::array<double, 3> Seen(const Matrix& m, engine::Color c) {
    const std::array<double, 3> rgb{double(c.r), double(c.g), double(c.b)};
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        double v = 0.0;
        for (std::size_t j = 0; j < 3; ++j) v += m[i][j] * rgb[j];
        // The matrices have coefficients below 0 and above 1, so a product can leave the channel
        // range. Pure red under tritanopia gives 1.255528 * 255 = 320 for red and about -20 for
        // green; a screen can show only 255 and 0, and unclamped values would make two colours
        // look further apart than they are.
        out[i] = std::clamp(v, 0.0, 255.0);
    }
    return out;
}

double Apart(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The order matters to the drawing test below: index i decides the column a card is placed in, so
// 0 is food, 1 industry and 2 human when the corners are checked.
constexpr std::array<CardType, 3> kKinds{CardType::food, CardType::industry, CardType::human};

class ColorBlindPalette : public ::testing::Test {
  protected:
    // The current settings are shared by the whole test process, so they go back to their defaults
    // here, even after a failed assertion. Otherwise later tests would draw with this palette.
    void TearDown() override { PlayerSettings::Current() = PlayerSettings{}; }
};

TEST_F(ColorBlindPalette, KindsStayApartInGreyAndForEachCommonColourBlindnessAtEveryLevel) {
    // CardColor takes only a kind and a level and reads the palette choice from the shared
    // settings, so the switch must be set before any colour is asked for.
    PlayerSettings::Current().colorBlind = true;
    for (int level = 1; level <= 10; ++level) {
        for (std::size_t a = 0; a < kKinds.size(); ++a) {
            // Starting at a + 1 visits each unordered pair once: 0/1, 0/2 and 1/2. With ten levels
            // and three kinds of colour blindness that makes 30 grey checks and 90 distance
            // checks.
            for (std::size_t b = a + 1; b < kKinds.size(); ++b) {
                const engine::Color ca = CardColor(kKinds[a], level);
                const engine::Color cb = CardColor(kKinds[b], level);
                EXPECT_GE(std::abs(Luma(ca) - Luma(cb)), kGreyApart)
                    << "level " << level << ", " << a << "/" << b;
                for (const Matrix* eye : {&kProtanopia, &kDeuteranopia, &kTritanopia}) {
                    EXPECT_GE(Apart(Seen(*eye, ca), Seen(*eye, cb)), kSeenApart) << "level " << level;
                }
            }
        }
    }
    // What the setting mends: the usual colours of food and industry are one grey.
    PlayerSettings::Current().colorBlind = false;
    // A control for the checks above: the usual colours are less than 5 apart in grey where the
    // palette must reach 30, so the palette's result cannot come from colours that were distinct
    // anyway.
    EXPECT_LT(std::abs(Luma(CardColor(CardType::food, 1)) - Luma(CardColor(CardType::industry, 1))), 5.0);
}

// The drawn cards, read back from the screenshot: the faces' greys, and each kind's own outline.
class ColorBlindLook : public BoardScenario {
  protected:
    void TearDown() override { PlayerSettings::Current() = PlayerSettings{}; }
    sdl::testing::PictureProbe Shoot(const std::string& name) {
        const std::filesystem::path file = folder.path() / (name + ".png");
        // An empty string means the screenshot was written. The check does not stop the test,
        // because a function that returns a value cannot use ASSERT; the caller therefore asserts
        // loaded() on the probe before reading any pixel.
        EXPECT_EQ(sdl::SaveScreenshot(world(), file, nullptr), "");
        return sdl::testing::PictureProbe(file);
    }
};

TEST_F(ColorBlindLook, TheDrawnFacesKeepTheirGreysApartAndTheirShapes) {
    // Switches the palette through the menu instead of setting the flag, so the toggle itself is
    // covered too. The second click on Settings closes the menu again before the picture is taken.
    Run("click Settings");
    game->Wait(0.5);
    Run("click ColorBlindToggle");
    Run("click Settings");
    // The cards go to columns 0, 2 and 4 of row 4. This leaves column 1 without a card, and the
    // tile there is the reference for the corner checks.
    for (std::size_t i = 0; i < kKinds.size(); ++i) Place(static_cast<int>(2 * i), 4, kKinds[i]);
    Settle();
    game->Wait(0.5);
    const auto shot = Shoot("palette");
    ASSERT_TRUE(shot.loaded());
    std::array<double, 3> grey{};
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        // Right of the picture, inside the frame, on every shape.
        const engine::Vec3 face =
            GridSystem::GridPosCalculator(static_cast<int>(2 * i), 4) + engine::Vec3{0.27f, 0.0f, 0.0f};
        grey[i] = Luma(shot.AtWorld(face));
        // Ties the screen to CardColor, which the palette test checks only as numbers. The
        // tolerance of 10 leaves room for small drawing differences.
        EXPECT_TRUE(sdl::testing::PictureProbe::Near(shot.AtWorld(face), CardColor(kKinds[i], 1), 10)) << i;
    }
    EXPECT_GE(std::abs(grey[0] - grey[1]), kGreyApart);
    EXPECT_GE(std::abs(grey[1] - grey[2]), kGreyApart);
    EXPECT_GE(std::abs(grey[0] - grey[2]), kGreyApart);
    // The top right corner (clear of the badge and the shadow) tells the shapes apart: industry is
    // square, food rounded, people round.
    const auto corner = [&](int i) {
        // The offset is taken on both axes, so this point lies about 0.44 from the cell's centre,
        // against 0.27 for the face point. There a rounded outline has already given way to the
        // tile, while a square one still covers it.
        return shot.AtWorld(GridSystem::GridPosCalculator(2 * i, 4) + engine::Vec3{0.31f, 0.31f, 0.0f});
    };
    const engine::Color tile = shot.AtWorld(GridSystem::GridPosCalculator(1, 4));
    EXPECT_FALSE(sdl::testing::PictureProbe::Near(corner(1), tile, 10)) << "industry fills its corner";
    EXPECT_TRUE(sdl::testing::PictureProbe::Near(corner(0), tile, 20)) << "food's corner is rounded off";
    EXPECT_TRUE(sdl::testing::PictureProbe::Near(corner(2), tile, 20)) << "a person's card is round";
}

TEST(LargeText, LettersGrowAndEveryUnwrappedLineShrinksToItsBox) {
    engine::Sprite label;
    label.text = "Free spear";
    label.textSize = 0.25f;
    engine::Sprite paragraph;
    paragraph.text = label.text;
    paragraph.wrapText = true;
    // The item refers to the label by pointer and the view stays the same, so the two measurements
    // below differ only by the large text setting.
    const drawing::DrawItem item{&label, {}, engine::Vec3::One()};
    const drawing::View view = drawing::View::Fit(540, 960);
    const int normal = drawing::MeasureSprite(item, view).em;
    EXPECT_FALSE(drawing::FitsItsBox(label));
    PlayerSettings::Current().largeText = true;
    // The measured size is a whole number, so the scaled expectation is rounded to one as well.
    EXPECT_EQ(drawing::MeasureSprite(item, view).em,
              static_cast<int>(std::lround(normal * PlayerSettings::kLargeTextScale)));
    EXPECT_TRUE(drawing::FitsItsBox(label)) << "a line that would run out of its box shrinks to it";
    EXPECT_FALSE(drawing::FitsItsBox(paragraph)) << "a wrapped text breaks its lines instead";
    // A plain TEST has no TearDown, so the shared settings are put back by hand. Only EXPECT
    // checks come before this line, so a failure cannot skip it.
    PlayerSettings::Current() = PlayerSettings{};
}

TEST(PlayerSettingsFile, ReadsWhatItCanAndKeepsWhatItDoesNotKnow) {
    const struct {
        const char* text;
        bool colorBlind;
        // Three states are kept apart: true, false, and no choice at all. A file without the
        // member must read as no choice and not as false, since only then may the system's
        // preference decide.
        std::optional<bool> reducedMotion;
        std::size_t problems;
    } cases[] = {
        {R"({"colorBlind":true,"reducedMotion":false})", true, false, 0},
        {R"({"colorBlind":"yes","reducedMotion":true})", false, true, 1},
        {R"({})", false, std::nullopt, 0},
        {R"([true])", false, std::nullopt, 1},
        {"not json", false, std::nullopt, 1},
        {R"({"language":7})", false, std::nullopt, 1},
    };
    // A member of the wrong type costs one problem and keeps its default while its neighbours are
    // still read: "yes" for colorBlind leaves it false, yet reducedMotion is true. A missing
    // member is no problem, and text that is not an object yields the defaults and one problem.
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const PlayerSettings read = PlayerSettings::Parse(c.text, problems);
        EXPECT_EQ(read.colorBlind, c.colorBlind) << c.text;
        EXPECT_EQ(read.reducedMotion, c.reducedMotion) << c.text;
        EXPECT_EQ(problems.size(), c.problems) << c.text;
    }
    std::vector<std::string> problems;
    const PlayerSettings read = PlayerSettings::Parse(R"({"language":"de","future":{"x":1}})", problems);
    EXPECT_EQ(read.language, "de");
    // Parsed again before comparing, so the order of members and the spacing of the written text
    // do not matter.
    const auto written = engine::json::Parse(read.ToJson());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->at("future").at("x"), 1) << "a later version's member survives an older one's write";
    EXPECT_EQ(written->at("language"), "de");
}

class PlayerSettingsKept : public ::testing::Test {
  protected:
    void TearDown() override {
        PlayerSettings::Current() = PlayerSettings{};
        // This flag lives outside Current(), so resetting the settings alone would leave the
        // system's preference switched on for the next test.
        PlayerSettings::systemReducedMotion = false;
    }
    // Can be called twice in one test: the folder outlives the game, so the second call is a
    // relaunch on the files the first run left.
    void Start() {
        game = StartGame(folder.path(), 4);
        game->Wait(3.0);
        game->Settle();
    }
    // Parses a fresh dump on each call and returns a copy, so a value kept from earlier is a
    // snapshot that later play cannot change.
    engine::json::Value Settings() { return engine::json::Parse(game->Dump())->at("settings"); }
    engine::json::Value Analytics() { return engine::json::Parse(game->Dump())->at("analytics"); }

    // Declared before the game so that it is destroyed after it; the game never outlives its
    // folder.
    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(PlayerSettingsKept, ThroughARestartAndARelaunchAndOutOfTheSave) {
    WriteText(folder.path() / "saveData.json", R"({"tutorialComplete":true})");
    Start();
    EXPECT_EQ(Settings().at("colorBlind"), false);
    EXPECT_EQ(Settings().at("reducedMotion"), false);
    EXPECT_EQ(Settings().at("largeText"), false);
    EXPECT_TRUE(Settings().at("language").is_string()) << "the language the run reads";
    const auto analytics = Analytics();
    ASSERT_EQ(
        RunLines(*game, "click Settings\nwait 0.5\nclick ColorBlindToggle\nclick ReducedMotionToggle\n"), "");
    EXPECT_EQ(Settings().at("colorBlind"), true);
    EXPECT_EQ(Settings().at("reducedMotion"), true);
    EXPECT_EQ(Analytics(), analytics) << "the settings send no events";
    // Read while the game is still running, so the file must have been written by the toggles and
    // not on quitting.
    const auto file = ReadText(folder.path() / "settings.json");
    ASSERT_TRUE(file) << "written at once";
    EXPECT_EQ(engine::json::Parse(*file)->at("colorBlind"), true);

    ASSERT_EQ(RunLines(*game, "click Settings\nclick RestartMenu\nwait 0.5\nclick Restart\nwait 3\n"), "");
    EXPECT_EQ(Settings().at("colorBlind"), true) << "a Restart keeps them";
    EXPECT_EQ(Settings().at("reducedMotion"), true);

    game->Quit();
    // Assigning a new game in Start would destroy the old one only after the new one had been
    // built. Resetting first makes sure the two never share the folder.
    game.reset();
    const auto save = ReadText(folder.path() / "saveData.json");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->find("colorBlind"), std::string::npos) << "no part of the save";
    EXPECT_EQ(save->find("reducedMotion"), std::string::npos);
    Start();
    EXPECT_EQ(Settings().at("colorBlind"), true) << "a relaunch reads them back";
    EXPECT_EQ(Settings().at("reducedMotion"), true);
}

TEST_F(PlayerSettingsKept, ReducedMotionFollowsTheSystemUntilThePlayerChooses) {
    WriteText(folder.path() / "saveData.json", R"({"tutorialComplete":true})");
    // Set before the start, and with no settings.json in the folder, so the system's preference is
    // the only source for the value.
    PlayerSettings::systemReducedMotion = true;
    Start();
    EXPECT_EQ(Settings().at("reducedMotion"), true);
    ASSERT_EQ(RunLines(*game, "click Settings\nwait 0.5\nclick ReducedMotionToggle\n"), "");
    // The toggle turns the value in force, not the stored one. The system says true and nothing is
    // stored, so one press must give false; turning an unset choice treated as false would have
    // given true.
    EXPECT_EQ(Settings().at("reducedMotion"), false) << "the player's choice stands over the system's";
    EXPECT_EQ(engine::json::Parse(*ReadText(folder.path() / "settings.json"))->at("reducedMotion"), false);
}

TEST_F(PlayerSettingsKept, ReducedMotionShakesNothingAndHoldsTheHungerTintStill) {
    WriteText(folder.path() / "saveData.json", R"({"tutorialComplete":true})");
    WriteText(folder.path() / "settings.json", R"({"reducedMotion":true})");
    Start();
    // Asks for a full second of shaking. The 20 frames below cover only a third of that, so a
    // shake that did run would be caught in the middle.
    CameraShaker::CameraShake.Raise(1.0f);
    for (int i = 0; i < 20; ++i) {
        game->Frames(1);
        const auto camera = engine::json::Parse(game->Dump())->at("camera");
        EXPECT_EQ(camera.at("x"), 0);
        EXPECT_EQ(camera.at("y"), 0);
    }
    ASSERT_EQ(RunLines(*game, "key B\nwait 2\n"), "");
    const double tint = engine::json::Parse(game->Dump())->at("tint").get<double>();
    EXPECT_GT(tint, 0.3) << "the warning still shows";
    for (int i = 0; i < 60; ++i) {
        game->Frames(1);
        // Compared exactly on purpose: a pulsing tint sinks a little on every frame, so even one
        // step of it would break the equality.
        EXPECT_EQ(engine::json::Parse(game->Dump())->at("tint").get<double>(), tint) << "and does not pulse";
    }
}

}  // namespace
}  // namespace epochs::testing
