// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/economy/SourceManager.hpp"
#include "game/language/Catalogue.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "platform/drawing/DrawList.hpp"
#include "platform/drawing/SpriteGeometry.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/sdl/painter/PictureProbe.hpp"
#include "platform/sdl/painter/ScreenPlay.hpp"
#include "platform/sdl/painter/Screenshot.hpp"
#include "platform/sdl/painter/TextPainter.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::sdl {
namespace {

// The game won: the last technology's panel, as its purchase opens it.
void ShowWin(headless::HeadlessGame& game) {
    if (SourceManager::Instance != nullptr && SourceManager::Instance->gameWinPanel)
        SourceManager::Instance->gameWinPanel->SetActive(true);
    game.Wait(1.0);
}

const std::vector<Screen> kScreens{
    {"technologies", "panel", "wait 4\ndrag 0 7 0 6\nwait 3"},
    {"lost", "lose", "wait 4\ndrag 0 7 1 7\nwait 3"},
    {"hint", "panel", "wait 4\ndrag 0 7 0 6\nwait 3\nclick Carts\nwait 3.25"},
    {"lesson", "", "wait 3.2"},
    {"lessonPanel", "", "wait 3.2\ndrag 1 4 1 5\nwait 4"},
    // The war era's banner, the longest era name in most languages.
    {"eraBanner", "game", "wait 4\nkey T\nwait 4\nkey T\nwait 4\nkey T\nwait 1"},
    {"won", "levels", "wait 4", ShowWin},
    // A card's explanation, the spear's, among the longest of the hand's.
    {"popup", "game", "wait 4\npress-hand spear\nframes 1\nrelease\nframes 2"},
    {"settings", "game", "wait 4\nclick Settings\nwait 0.5"},
    {"statistics", "lose", "wait 4\nclick Settings\nwait 1\nclick StatisticsButton\nwait 1"},
    {"dailyQuestion", "lose",
     "wait 4\nclick Settings\nwait 1\nclick StatisticsButton\nwait 1\nclick DailyGame\nwait 1"},
};

// A pixel's box, in whole pixels, grown by the soft edge a letter may have past its box.
struct Box {
    int left, top, right, bottom;
    bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Each language, in the usual letters and in larger text.
class LanguageScreens : public ::testing::TestWithParam<std::tuple<Language, bool>> {
  protected:
    void TearDown() override {
        Catalogue::Choose(Language::en);
        PlayerSettings::Current() = PlayerSettings{};
    }
    Language language() const { return std::get<0>(GetParam()); }
    bool largeText() const { return std::get<1>(GetParam()); }

    // Plays the screen in the language; draws it as it is into `shown` and without any text into
    // `bare`, and returns the boxes its texts are laid into.
    std::vector<Box> Play(const Screen& screen, const std::filesystem::path& shown,
                          const std::filesystem::path& bare) {
        Catalogue::Choose(language());
        epochs::testing::TempFolder folder;
        if (largeText()) epochs::testing::WriteText(folder.path() / "settings.json", R"({"largeText":true})");
        const auto played = PlayScreen(screen, folder.path());
        headless::HeadlessGame& game = *played;
        EXPECT_EQ(SaveScreenshot(game.world(), shown, nullptr), "");

        const drawing::View view = drawing::View::Fit(kScreenshotWidth, kScreenshotHeight);
        std::vector<Box> boxes;
        std::vector<engine::Sprite*> texts;
        for (const drawing::DrawItem& item : drawing::DescribeFrame(game.world()).items) {
            if (item.sprite->text.empty() || item.sprite->textColor.a == 0) continue;
            const drawing::PixelRect r = drawing::MeasureSprite(item, view).box;
            constexpr int kEdge = 2;
            boxes.push_back({static_cast<int>(r.x) - kEdge, static_cast<int>(r.y) - kEdge,
                             static_cast<int>(r.x + r.w) + 1 + kEdge,
                             static_cast<int>(r.y + r.h) + 1 + kEdge});
            texts.push_back(const_cast<engine::Sprite*>(item.sprite));
        }
        for (engine::Sprite* sprite : texts) sprite->text.clear();
        EXPECT_EQ(SaveScreenshot(game.world(), bare, nullptr), "");
        return boxes;
    }
};

// Every pixel that a text changes lies inside the box the text is laid into: nothing runs out of its
// panel, button or label, in any language.
TEST_P(LanguageScreens, EveryTextStaysInItsBox) {
    if (!std::filesystem::exists(TextPainter::kRegularFont)) GTEST_SKIP() << "no DejaVu font";
    testing::PictureFolder pictures;
    const std::string code = std::string(LanguageCode(language())) + (largeText() ? "-large" : "");
    for (const Screen& screen : kScreens) {
        const auto shown = pictures.File(code + "-" + screen.name + ".png");
        const auto bare = pictures.File(code + "-" + screen.name + "-bare.png");
        const std::vector<Box> boxes = Play(screen, shown, bare);
        const testing::PictureProbe withText(shown);
        const testing::PictureProbe without(bare);
        ASSERT_TRUE(withText.loaded() && without.loaded());
        int textPixels = 0;
        int outside = 0;
        std::string first;
        for (int y = 0; y < withText.height(); ++y) {
            for (int x = 0; x < withText.width(); ++x) {
                if (testing::PictureProbe::Near(withText.At(x, y), without.At(x, y), 24)) continue;
                ++textPixels;
                const bool inside =
                    std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.Holds(x, y); });
                if (!inside && outside++ == 0) first = std::to_string(x) + "," + std::to_string(y);
            }
        }
        EXPECT_GT(textPixels, 500) << code << " " << screen.name << ": the screen shows its texts";
        EXPECT_EQ(outside, 0) << code << " " << screen.name << ": " << outside
                              << " text pixels outside every box, the first at " << first;
        if (const char* keep = std::getenv("EPOCHS_KEEP_SCREENS"); keep != nullptr && *keep != '\0')
            std::filesystem::copy_file(shown, std::filesystem::path(keep) / shown.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, LanguageScreens,
                         ::testing::Combine(::testing::ValuesIn(kLanguages), ::testing::Bool()),
                         [](const auto& info) {
                             std::string name(LanguageCode(std::get<0>(info.param)));
                             std::erase(name, '-');
                             return name + (std::get<1>(info.param) ? "LargeText" : "");
                         });

}  // namespace
}  // namespace epochs::sdl
