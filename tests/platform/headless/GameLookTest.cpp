// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/Drawing.hpp"
#include "engine/Json.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/presentation/CardLook.hpp"
#include "game/skills/SkillOpener.hpp"
#include "platform/drawing/Icons.hpp"
#include "platform/sdl/painter/PictureProbe.hpp"
#include "platform/sdl/painter/Screenshot.hpp"
#include "support/BoardScenario.hpp"

namespace epochs {
namespace {

using sdl::testing::PictureProbe;

int Brightness(engine::Color c) {
    return c.r + c.g + c.b;
}

// Screenshots of the real game scene, read back where the board's cells and cards stand.
class GameLook : public testing::BoardScenario {
  protected:
    PictureProbe Shoot(const std::string& name) {
        const std::filesystem::path file = folder.path() / (name + ".png");
        EXPECT_EQ(sdl::SaveScreenshot(world(), file, nullptr), "");
        return PictureProbe(file);
    }
    static engine::Vec3 Cell(int x, int y) { return GridSystem::GridPosCalculator(x, y); }
};

TEST_F(GameLook, TheEmptyBoardShowsItsCellsAndACardShowsItsKindsColour) {
    Place(0, 4, CardType::food);
    Settle();
    const PictureProbe shot = Shoot("board");
    ASSERT_TRUE(shot.loaded());

    const engine::Color tile = shot.AtWorld(Cell(3, 1));
    const engine::Color background = engine::Camera().backgroundColor;
    // Between two cells lies the board's frame, not a tile.
    const engine::Color gap = shot.AtWorld((Cell(2, 1) + Cell(3, 1)) * 0.5f);
    EXPECT_FALSE(PictureProbe::Near(tile, background, 4));
    EXPECT_FALSE(PictureProbe::Near(tile, gap, 4));
    EXPECT_FALSE(PictureProbe::Near(gap, background, 2));
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            if (x == 0 && y == 4) continue;
            EXPECT_EQ(shot.AtWorld(Cell(x, y)), tile) << "cell " << x << ", " << y;
        }
    }
    // The card's face, beside its picture and away from its level badge.
    const engine::Color face = shot.AtWorld(Cell(0, 4) + engine::Vec3{0.22f, -0.22f, 0.0f});
    EXPECT_TRUE(PictureProbe::Near(face, CardColor(CardType::food, 1), 3))
        << int(face.r) << "," << int(face.g) << "," << int(face.b);
}

TEST_F(GameLook, ALiftedCardLeavesTheCellsInReachBrightAndDarkensTheRest) {
    Place(2, 3, CardType::human);
    Settle();
    const engine::Color tile = Shoot("resting").AtWorld(Cell(2, 2));
    Run("press-cell 2 3\nframes 5");
    const PictureProbe lifted = Shoot("lifted");
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{1, 3}, std::pair{3, 3}, std::pair{2, 4}})
        EXPECT_EQ(lifted.AtWorld(Cell(x, y)), tile) << "cell " << x << ", " << y;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{2, 5}, std::pair{5, 7}})
        EXPECT_LT(Brightness(lifted.AtWorld(Cell(x, y))), Brightness(tile) - 60) << "cell " << x << ", " << y;
}

TEST_F(GameLook, APanelDimsTheBoardAroundIt) {
    const engine::Color before = Shoot("open").AtWorld(Cell(0, 7));
    const auto panels = world().FindAll("LosePanel", true);
    ASSERT_EQ(panels.size(), 1u);
    panels[0]->SetActive(true);
    game->Frames(1);
    EXPECT_LT(Brightness(Shoot("lost").AtWorld(Cell(0, 7))), Brightness(before) - 40);
}

// Every technology the panel may offer shows a picture the renderer knows and its name as a player
// reads it.
TEST_F(GameLook, EveryTechnologyButtonShowsAKnownPictureAndItsName) {
    ASSERT_NE(SkillOpener::Instance, nullptr);
    int buttons = 0;
    for (int era = 0; era < kEraCount; ++era) {
        for (const auto& button : SkillOpener::Instance->EraTechs(static_cast<Eras>(era))) {
            ASSERT_TRUE(button);
            ++buttons;
            const engine::GameObject* icon = button->FindChild("Icon");
            const engine::GameObject* title = button->FindChild("Title");
            ASSERT_NE(icon, nullptr) << button->name();
            ASSERT_NE(title, nullptr) << button->name();
            const std::string& picture = icon->GetComponent<engine::Sprite>()->icon;
            EXPECT_NE(drawing::FindIcon(picture), nullptr) << button->name() << ": '" << picture << "'";
            std::string shown = title->GetComponent<engine::Sprite>()->text;
            std::erase(shown, ' ');
            EXPECT_EQ(shown, button->name());
        }
    }
    EXPECT_GT(buttons, 30);
}

// The widest figures a game can show stay inside their counters' text boxes: clear of the icons beside
// them and of the neighbouring counters, shrunk rather than cut.
TEST_F(GameLook, EveryCounterKeepsItsWidestFigureInsideItsBox) {
    SourceManager* sources = SourceManager::Instance;
    ASSERT_NE(sources, nullptr);
    GameDatasScriptable& data = GameDatas::gameDataReso();
    const auto show = [&](int food, int industry, int human, int technologies) {
        sources->sourceFood = food;
        sources->sourceIndustry = industry;
        sources->sourceHuman = human;
        data.activeUpgradeLevel = technologies;
        sources->SetData();
        game->Wait(1.1);  // the level badge refreshes itself once a second
    };
    const std::vector<std::string> texts{"FoodText", "IndustryText", "HumanText", "LevelText"};
    show(0, 0, 0, 0);
    const PictureProbe narrow = Shoot("narrow");
    data.foodExpensePerRound = 4;
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    show(kLowest, kLowest, kHighest, static_cast<int>(data.upgradeLevels.size()) - 1);
    const PictureProbe wide = Shoot("wide");
    EXPECT_EQ(world().Find("HumanText")->GetComponent<engine::Sprite>()->text,
              "2147483647/" + std::to_string(data.upgradeLevels.back()));

    const drawing::View view = drawing::View::Fit(wide.width(), wide.height());
    std::vector<std::pair<drawing::PixelPoint, drawing::PixelPoint>> boxes;
    for (const std::string& name : texts) {
        const engine::GameObject* text = world().Find(name);
        ASSERT_NE(text, nullptr) << name;
        const engine::Vec3 half = text->GetComponent<engine::Sprite>()->size * 0.5f;
        const engine::Vec3 at = text->position();
        boxes.emplace_back(view.ToScreen({at.x - half.x, at.y + half.y, 0.0f}),
                           view.ToScreen({at.x + half.x, at.y - half.y, 0.0f}));
    }
    const auto inBox = [&](int x, int y) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const auto& box) {
            return x >= box.first.x - 1 && x <= box.second.x + 1 && y >= box.first.y - 1 &&
                   y <= box.second.y + 1;
        });
    };
    // Everything the wide figures changed lies in the text boxes, and each box shows its figure.
    const int header = static_cast<int>(view.ToScreen(Cell(0, 0) + engine::Vec3{0.0f, 0.45f, 0.0f}).y);
    std::vector<int> changedIn(boxes.size(), 0);
    for (int y = 0; y < header; ++y) {
        for (int x = 0; x < wide.width(); ++x) {
            if (PictureProbe::Near(wide.At(x, y), narrow.At(x, y), 24)) continue;
            EXPECT_TRUE(inBox(x, y)) << "a figure reaches pixel " << x << ", " << y;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const auto& [a, b] = boxes[i];
                changedIn[i] += x >= a.x && x <= b.x && y >= a.y && y <= b.y;
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_GT(changedIn[i], 20) << texts[i];
}

}  // namespace
}  // namespace epochs

namespace epochs {
namespace {

using sdl::testing::PictureProbe;

// A game whose first two rows are still under clouds, the one over row 1's left half ready to open, with
// the same card under the clouds' edge and far from them: the clouds' puffs and the control that opens
// them may reach past their cells, but the card beside them looks as the one far away does, level badge
// and all.
TEST(CloudLook, ACardBesideACloudShowsAllOfItselfItsLevelBadgeIncluded) {
    testing::TempFolder folder;
    std::string cards;
    for (const auto& [x, y] : {std::pair{0, 2}, std::pair{1, 2}, std::pair{4, 2}, std::pair{1, 5}}) {
        const engine::Vec3 at = GridSystem::GridPosCalculator(x, y);
        cards += std::string(cards.empty() ? "" : ",") + R"({"gridX":)" + std::to_string(x) + R"(,"gridY":)" +
                 std::to_string(y) + R"(,"gridPos":{"x":)" + std::to_string(at.x) + R"(,"y":)" +
                 std::to_string(at.y) + R"(,"z":0},"cardType":1,"cardLevel":2})";
    }
    std::ofstream(folder.path() / "saveData.json")
        << R"({"tutorialComplete":true,"activeUpgradeLevel":13,"resourceCounter":60,"activeGridObjects":[)"
        << cards << "]}";
    headless::HeadlessGame::Options options;
    options.seed = 7;
    options.dataDir = folder.path();
    headless::HeadlessGame game(options);
    game.Wait(4.0);
    const auto dump = *engine::json::Parse(game.Dump());
    ASSERT_EQ(dump.at("clouds").size(), 3u) << "the top two rows are clouded";
    EXPECT_TRUE(dump.at("clouds")[0].at("unlockable").get<bool>()) << "and one may open";
    const std::filesystem::path file = folder.path() / "clouds.png";
    ASSERT_EQ(sdl::SaveScreenshot(game.world(), file, nullptr), "");
    const PictureProbe shot(file);
    const drawing::View view = drawing::View::Fit(shot.width(), shot.height());
    const drawing::PixelPoint far = view.ToScreen(GridSystem::GridPosCalculator(1, 5));
    // The card's face short of its rounded corners, and its level badge, which stands on the top-left one.
    const auto onCard = [&](int dx, int dy) {
        const float x = static_cast<float>(dx) / view.scale;
        const float y = -static_cast<float>(dy) / view.scale;
        const bool badge = (x + 0.225f) * (x + 0.225f) + (y - 0.225f) * (y - 0.225f) < 0.12f * 0.12f;
        const bool face =
            std::abs(x) < 0.33f && std::abs(y) < 0.33f && (std::abs(x) < 0.22f || std::abs(y) < 0.22f);
        return badge || face;
    };
    const int half = static_cast<int>(GridSystem::gridPadd * 0.5f * view.scale);
    for (const int column : {0, 1, 4}) {
        const drawing::PixelPoint near = view.ToScreen(GridSystem::GridPosCalculator(column, 2));
        int differing = 0;
        for (int dy = -half; dy < half; ++dy) {
            for (int dx = -half; dx < half; ++dx) {
                if (!onCard(dx, dy)) continue;
                const engine::Color a = shot.At(static_cast<int>(near.x) + dx, static_cast<int>(near.y) + dy);
                const engine::Color b = shot.At(static_cast<int>(far.x) + dx, static_cast<int>(far.y) + dy);
                differing += PictureProbe::Near(a, b, 2) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << "the card in column " << column;
    }
}

}  // namespace
}  // namespace epochs
