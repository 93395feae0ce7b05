#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/Drawing.hpp"
#include "game/presentation/CardLook.hpp"
#include "game/skills/SkillOpener.hpp"
#include "platform/render/Icons.hpp"
#include "platform/render/PictureProbe.hpp"
#include "platform/render/Screenshot.hpp"
#include "support/BoardScenario.hpp"

namespace epochs {
namespace {

using render::testing::PictureProbe;

int Brightness(engine::Color c) {
    return c.r + c.g + c.b;
}

// Screenshots of the real game scene, read back where the board's cells and cards stand.
class GameLook : public testing::BoardScenario {
  protected:
    PictureProbe Shoot(const std::string& name) {
        const std::filesystem::path file = folder.path() / (name + ".png");
        EXPECT_EQ(render::SaveScreenshot(world(), file, nullptr), "");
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
            EXPECT_NE(render::FindIcon(picture), nullptr) << button->name() << ": '" << picture << "'";
            std::string shown = title->GetComponent<engine::Sprite>()->text;
            std::erase(shown, ' ');
            EXPECT_EQ(shown, button->name());
        }
    }
    EXPECT_GT(buttons, 30);
}

}  // namespace
}  // namespace epochs
