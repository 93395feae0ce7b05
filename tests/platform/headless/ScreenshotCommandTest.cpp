// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/Drawing.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/sdl/painter/PictureProbe.hpp"
#include "platform/sdl/painter/Screenshot.hpp"

namespace epochs::headless {
namespace {

using sdl::testing::PictureFolder;
using sdl::testing::PictureProbe;

// Runs the screenshot command against a real headless game that is past its first two seconds,
// then reads the PNG back to check what was drawn. Each test gets its own game and its own folder,
// so pictures and saved data never mix between tests. A test changes the world, lets a frame run,
// shoots, and compares colours at world points or pixels.
class ScreenshotCommand : public ::testing::Test {
  protected:
    ScreenshotCommand() {
        HeadlessGame::Options options;
        // A fixed seed keeps the scene the same from run to run.
        options.seed = 3;
        options.dataDir = data.File("data");
        std::filesystem::create_directories(options.dataDir);
        game = std::make_unique<HeadlessGame>(options);
        game->Wait(2.1);
    }
    // Builds the command by hand rather than through ParseScript, so the parser's file name check
    // plays no part. The result is Execute's error text, empty when the picture was written.
    std::string Shoot(const std::filesystem::path& file) {
        ScriptCommand command{ScriptCommand::Kind::Screenshot, 1, {}, file.string()};
        std::ostringstream out;
        return game->Execute(command, out);
    }

    // Declared before the game, so it is destroyed after it: the game is gone before the folder it
    // was given.
    PictureFolder data;
    std::unique_ptr<HeadlessGame> game;
};

// The command draws the frame as it stands, with no display: a sprite placed into the running game
// shows in its colour where it stands, and the game scene itself leaves the picture far from blank.
TEST_F(ScreenshotCommand, DrawsTheCurrentFrameToAPicture) {
    // Shot before the marker exists, to show later that the marker's colour was not already at
    // that point.
    const std::filesystem::path before = data.File("before.png");
    ASSERT_EQ(Shoot(before), "");

    auto& marker = game->world().CreateObject("marker");
    marker.setPosition({-1.875f, 0.0f, 0.0f});
    auto& sprite = marker.AddComponent<engine::Sprite>();
    sprite.shape = engine::Sprite::Shape::Rectangle;
    sprite.color = {255, 0, 255, 255};
    sprite.size = {0.3f, 0.3f, 0.0f};
    auto& group = marker.AddComponent<engine::SortingGroup>();
    // A high order draws the marker over the scene, and its full alpha keeps the colour unmixed,
    // so the pixel can be compared exactly.
    group.sortingOrder = 1000;
    game->Frames(1);
    const std::filesystem::path after = data.File("after.png");
    ASSERT_EQ(Shoot(after), "");

    const PictureProbe first(before);
    const PictureProbe second(after);
    ASSERT_TRUE(first.loaded());
    ASSERT_TRUE(second.loaded());
    EXPECT_EQ(second.width(), sdl::kScreenshotWidth);
    EXPECT_EQ(second.height(), sdl::kScreenshotHeight);
    EXPECT_EQ(second.AtWorld({-1.875f, 0.0f, 0.0f}), sprite.color);
    EXPECT_NE(first.AtWorld({-1.875f, 0.0f, 0.0f}), sprite.color);

    // A pixel at the left edge, halfway down, stands for the background.
    const engine::Color background = first.At(2, first.height() / 2);
    int differing = 0;
    for (int y = 0; y < first.height(); y += 4) {
        for (int x = 0; x < first.width(); x += 4)
            differing += PictureProbe::Near(first.At(x, y), background, 4) ? 0 : 1;
    }
    // Every fourth pixel is sampled both ways, a sixteenth of the picture, and over a twentieth of
    // those must differ from the background. A 400 by 800 picture gives 20000 samples, of which
    // more than 1000 must differ.
    EXPECT_GT(differing, first.width() * first.height() / 16 / 20) << "the game scene drew next to nothing";
}

TEST_F(ScreenshotCommand, AnUnwritablePathIsAnErrorAndTheGameGoesOn) {
    // The parent folder is never created, so the save has to fail, and the message must name the
    // path.
    const std::filesystem::path file = data.File("no-such-folder") / "shot.png";
    const std::string error = Shoot(file);
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
    const double time = game->world().time();
    game->Frames(3);
    EXPECT_GT(game->world().time(), time);
}

}  // namespace
}  // namespace epochs::headless
