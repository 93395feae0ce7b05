// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/Animator.hpp"
#include "engine/Drawing.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameStates.hpp"
#include "game/presentation/CameraShaker.hpp"
#include "game/scene/EffectsData.hpp"
#include "platform/sdl/painter/PictureProbe.hpp"
#include "platform/sdl/painter/Screenshot.hpp"
#include "support/BoardScenario.hpp"

namespace epochs {
namespace {

using drawing::PixelPoint;
using drawing::View;
using sdl::testing::PictureProbe;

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
        EXPECT_EQ(sdl::SaveScreenshot(world(), file, nullptr), "");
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
    // The merge cell is still empty here. This baseline shows that the green counted later comes
    // from the effect.
    EXPECT_LT(Shoot("before").CountNear(merge, 0.35f, 0.35f, green, 20), 10);

    bool played = false;
    const engine::ScopedConnection watch(CollectEffectManager::EffectPlayAction,
                                         CollectEffectManager::EffectPlayAction.Subscribe(
                                             [&](CardType, int, engine::Vec3) { played = true; }));
    // Moves the third food card from (2,3) to (2,4), next to those at (0,4) and (1,4), which
    // completes the row of three.
    Run("drag 2 3 2 4");
    // Ends with the frame in which the effect is announced, so the picture is taken a fixed six
    // frames into it however long the merge took.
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

// Where a shown object's own sprite lies, in world units: its centre and half extents.
struct Box {
    engine::Vec3 centre;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    bool Overlaps(const Box& other) const {
        return std::abs(centre.x - other.centre.x) < halfWidth + other.halfWidth &&
               std::abs(centre.y - other.centre.y) < halfHeight + other.halfHeight;
    }
};
Box BoxOf(const engine::GameObject& object) {
    const engine::Sprite& sprite = *object.GetComponent<engine::Sprite>();
    const engine::Vec3 s = object.lossyScale();
    return {object.position(), sprite.size.x * s.x * 0.5f, sprite.size.y * s.y * 0.5f};
}
// The hunger tag rests at scale 0, hidden; its pulse scales it from 1 to its largest.
Box TagAt(const engine::GameObject& tag, float scale) {
    const engine::Sprite& sprite = *tag.GetComponent<engine::Sprite>();
    return {tag.position(), sprite.size.x * scale * 0.5f, sprite.size.y * scale * 0.5f};
}

TEST_F(EffectsLook, AtLowFoodASoftRedVignetteLiesUnderEveryCardAndTextAndGoesWithRecovery) {
    Place(0, 0, CardType::food);
    Place(5, 7, CardType::human);
    Settle();
    const PictureProbe calm = Shoot("calm");
    Counters(3);
    game->Wait(0.3);
    const PictureProbe hungry = Shoot("hungry");
    Run("key N");
    game->Wait(3.0);
    const PictureProbe fed = Shoot("fed");

    // Strongest at the screen's edge, fading inward in steps too small to see as a band.
    const int row = hungry.height() / 2;
    const auto red = [&](const PictureProbe& shot, int x) { return Redness(shot.At(x, row)); };
    const int edge = red(hungry, 0) - red(fed, 0);
    EXPECT_GT(edge, 100);
    int last = edge;
    for (int x = 1; x < 60; ++x) {
        const int here = red(hungry, x) - red(fed, x);
        EXPECT_LE(here, last + 2) << "at " << x;
        EXPECT_GE(here, last - edge / 5) << "no hard edge at " << x;
        last = here;
    }
    EXPECT_LT(last, 4) << "it has faded out before the board";
    EXPECT_EQ(fed.At(0, row), calm.At(0, row)) << "and it is gone once food is back";

    // Nothing the player reads is tinted: the counters, the level badge, the board and the hand are the
    // same pixels with the tint as without it. The hunger tag pulses, so its own place is left out.
    const engine::GameObject* tag = world().Find("HungerWarning");
    ASSERT_NE(tag, nullptr);
    const Box pulsing = TagAt(*tag, 1.12f);
    const View view = View::Fit(hungry.width(), hungry.height());
    for (const char* name : {"FoodCounter", "IndustryCounter", "HumanCounter", "LevelBadge",
                             "BoardBackground", "seedCard", "RestartMenu"}) {
        const engine::GameObject* object = world().Find(name);
        ASSERT_NE(object, nullptr) << name;
        const Box box = BoxOf(*object);
        // Inside the rounded corners, where the vignette may show around a box.
        const float inset = 0.14f;
        const PixelPoint a = view.ToScreen(
            {box.centre.x - box.halfWidth + inset, box.centre.y + box.halfHeight - inset, 0.0f});
        const PixelPoint b = view.ToScreen(
            {box.centre.x + box.halfWidth - inset, box.centre.y - box.halfHeight + inset, 0.0f});
        int differing = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                const engine::Vec3 at = view.ToWorld(static_cast<float>(x), static_cast<float>(y));
                if (pulsing.Overlaps({at, 0.0f, 0.0f})) continue;
                differing += hungry.At(x, y) == fed.At(x, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << name;
    }
}

// The hunger tag pulses up to 1.12 times its size; even then it keeps clear of the level badge and of
// the era's name.
TEST_F(EffectsLook, TheHungerTagKeepsClearOfTheLevelBadgeAndTheErasName) {
    const engine::GameObject* tag = world().Find("HungerWarning");
    ASSERT_NE(tag, nullptr);
    float largest = 0.0f;
    for (const engine::Keyframe& key : tag->GetComponent<engine::Animator>()->states.at("hungaryAnim").scale)
        largest = std::max(largest, key.value.x);
    EXPECT_GE(largest, 1.0f);
    // With a little air around it: a tag that touches the badge reads as lying over it.
    Box pulsing = TagAt(*tag, largest);
    pulsing.halfWidth += 0.05f;
    pulsing.halfHeight += 0.05f;
    for (const char* name : {"LevelBadge", "EraText"}) {
        const engine::GameObject* other = world().Find(name);
        ASSERT_NE(other, nullptr) << name;
        EXPECT_FALSE(pulsing.Overlaps(BoxOf(*other))) << name;
    }
}

TEST_F(EffectsLook, AfterAShakeTheViewIsBackExactlyAtRest) {
    Place(2, 2, CardType::food);
    Settle();
    const PictureProbe rest = Shoot("rest");
    CameraShaker::CameraShake.Raise(0.1f);
    // Two frames in, the view should be away from rest; the 0.3 seconds that follow give the shake
    // time to end.
    game->Frames(2);
    const PictureProbe shaking = Shoot("shaking");
    int moved = 0;
    int back = 0;
    game->Wait(0.3);
    const PictureProbe after = Shoot("after");
    // Samples every fourth pixel in both directions, one in sixteen, which is enough to see the
    // whole view shift.
    for (int y = 0; y < rest.height(); y += 4) {
        for (int x = 0; x < rest.width(); x += 4) {
            if (shaking.At(x, y) != rest.At(x, y)) ++moved;
            if (after.At(x, y) == rest.At(x, y)) ++back;
        }
    }
    EXPECT_GT(moved, 100) << "the board moved while the view shook";
    // The expected number is that of all samples: a picture of 400 by 800 has 100 * 200 = 20000,
    // and each must match the one at rest.
    EXPECT_EQ(back, (rest.width() / 4) * (rest.height() / 4)) << "every pixel where it was";
}

}  // namespace
}  // namespace epochs
