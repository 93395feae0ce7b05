#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Drawing.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameStates.hpp"
#include "game/presentation/CameraShaker.hpp"
#include "game/scene/EffectsData.hpp"
#include "platform/render/PictureProbe.hpp"
#include "platform/render/Screenshot.hpp"
#include "support/BoardScenario.hpp"

namespace epochs {
namespace {

using render::PixelPoint;
using render::View;
using render::testing::PictureProbe;

// Screenshots of the game scene while its effects play, read back where they should show.
class EffectsLook : public testing::BoardScenario {
  protected:
    void SetUp() override {
        BoardScenario::SetUp();
        ResourceSystem::Instance->beastRate = 0.0f;
        data().foodMaxCardLevel = 3;
        for (int& threshold : data().upgradeLevels) threshold = 1000000;
    }
    PictureProbe Shoot(const std::string& name) {
        const std::filesystem::path file = folder.path() / (name + ".png");
        EXPECT_EQ(render::SaveScreenshot(world(), file, nullptr), "");
        return PictureProbe(file);
    }
    static engine::Vec3 Cell(int x, int y) { return GridSystem::GridPosCalculator(x, y); }
    void Counters(int food) {
        data().sourceFood = food;
        SourceManager::Instance->DataUpdate();
        SourceManager::Instance->SetData();
        // A counting sequence ends, and with it the counters look at the food left.
        SourceManager::SourceUpdateAction.Raise(CardType::industry, 1);
        game->Wait(0.2);
    }
    static int Redness(engine::Color c) { return c.r - (c.g + c.b) / 2; }
};

TEST_F(EffectsLook, APlusNumberRisesFromTheMergeCellInTheKindsColour) {
    Place(0, 4, CardType::food);
    Place(1, 4, CardType::food);
    Place(2, 3, CardType::food);
    Settle();
    std::vector<std::string> problems;
    const engine::Color green = EffectsData::Load(problems).foodColor;
    const engine::Vec3 merge = Cell(2, 4);
    EXPECT_LT(Shoot("before").CountNear(merge, 0.35f, 0.35f, green, 20), 10);

    bool played = false;
    const engine::ScopedConnection watch(CollectEffectManager::EffectPlayAction,
                                         CollectEffectManager::EffectPlayAction.Subscribe(
                                             [&](CardType, int, engine::Vec3) { played = true; }));
    Run("drag 2 3 2 4");
    for (int frame = 0; frame < 240 && !played; ++frame) game->Frames(1);
    ASSERT_TRUE(played);
    game->Frames(6);
    const PictureProbe shot = Shoot("merged");
    EXPECT_GT(shot.CountNear(merge, 0.35f, 0.35f, green, 20), 60) << "the digits of \"+3\" over the cell";
    EXPECT_LT(shot.CountNear(Cell(4, 1), 0.35f, 0.35f, green, 20), 10) << "and only there";
}

TEST_F(EffectsLook, APlusNumberPassesUnderTheTechnologyPanel) {
    data().sourceHuman = data().upgradeLevels.front();
    SourceManager::Instance->DataUpdate();
    SourceManager::SourceUpdateAction.Raise(CardType::human, 1);
    game->Wait(1.5);
    ASSERT_EQ(GameStates::gameState, GameStatesEnum::upgrade) << "the panel is up";
    const PictureProbe panel = Shoot("panel");
    // One number inside the panel's frame, one beside the board's top row, outside the panel.
    const engine::Vec3 inside{-1.2f, 1.25f, 0.0f};
    const engine::Vec3 outside = Cell(5, 7);
    CollectEffectManager::EffectPlayAction.Raise(CardType::food, 12, inside);
    CollectEffectManager::EffectPlayAction.Raise(CardType::food, 12, outside);
    game->Frames(8);
    const PictureProbe numbers = Shoot("numbers");
    int changedInside = 0;
    int changedOutside = 0;
    const View view = View::Fit(panel.width(), panel.height());
    for (const auto& [at, changed] :
         {std::pair{inside, &changedInside}, std::pair{outside, &changedOutside}}) {
        const PixelPoint a = view.ToScreen({at.x - 0.4f, at.y + 0.3f, 0.0f});
        const PixelPoint b = view.ToScreen({at.x + 0.4f, at.y - 0.1f, 0.0f});
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                *changed += panel.At(x, y) == numbers.At(x, y) ? 0 : 1;
        }
    }
    EXPECT_GT(changedOutside, 60) << "the number shows where no panel covers it";
    EXPECT_EQ(changedInside, 0) << "the panel hides the number under it";
}

TEST_F(EffectsLook, TheRedTintLiesOverTheBoardAtLowFoodAndIsGoneAfterRecovery) {
    const PictureProbe calm = Shoot("calm");
    Counters(3);
    game->Wait(0.3);
    const PictureProbe hungry = Shoot("hungry");
    for (const engine::Vec3 at : {Cell(0, 0), Cell(3, 4), Cell(5, 7)})
        EXPECT_GT(Redness(hungry.AtWorld(at)), Redness(calm.AtWorld(at)) + 30);
    // The band along the screen's edges is stronger than the wash over the board.
    const engine::Color edge = hungry.At(4, hungry.height() / 2);
    EXPECT_GT(Redness(edge), Redness(hungry.AtWorld(Cell(3, 4))) + 60);

    Counters(30);
    game->Wait(3.0);
    const PictureProbe fed = Shoot("fed");
    for (const engine::Vec3 at : {Cell(0, 0), Cell(3, 4), Cell(5, 7)})
        EXPECT_EQ(fed.AtWorld(at), calm.AtWorld(at));
    EXPECT_EQ(fed.At(4, fed.height() / 2), calm.At(4, calm.height() / 2));
}

TEST_F(EffectsLook, AfterAShakeTheViewIsBackExactlyAtRest) {
    Place(2, 2, CardType::food);
    Settle();
    const PictureProbe rest = Shoot("rest");
    CameraShaker::CameraShake.Raise(0.1f);
    game->Frames(2);
    const PictureProbe shaking = Shoot("shaking");
    int moved = 0;
    int back = 0;
    game->Wait(0.3);
    const PictureProbe after = Shoot("after");
    for (int y = 0; y < rest.height(); y += 4) {
        for (int x = 0; x < rest.width(); x += 4) {
            if (shaking.At(x, y) != rest.At(x, y)) ++moved;
            if (after.At(x, y) == rest.At(x, y)) ++back;
        }
    }
    EXPECT_GT(moved, 100) << "the board moved while the view shook";
    EXPECT_EQ(back, (rest.width() / 4) * (rest.height() / 4)) << "every pixel where it was";
}

}  // namespace
}  // namespace epochs
