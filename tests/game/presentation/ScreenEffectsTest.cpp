// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Collider.hpp"
#include "engine/Drawing.hpp"
#include "game/model/GameStates.hpp"
#include "game/presentation/AnimPlay.hpp"
#include "game/presentation/CameraShaker.hpp"
#include "game/presentation/CursorController.hpp"
#include "game/presentation/DamageEffectManager.hpp"
#include "game/presentation/FpsManager.hpp"
#include "game/presentation/Invoker.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::testing {
namespace {

// The screen effects of the real game scene, on the fixed 60 frames a second.
class ScreenEffects : public BoardScenario {
  protected:
    // The manager is fetched from its static Instance on every call, so the tests act on the one
    // belonging to the running scene.
    DamageEffectManager& Tint() {
        EXPECT_NE(DamageEffectManager::Instance, nullptr);
        return *DamageEffectManager::Instance;
    }
    // The alpha runs from 0 to 1, while the pulse's limits are stated out of 255, hence the
    // divisions by 255 in the checks.
    float Drawn() { return Tint().effectMat.alpha; }
    engine::GameObject& Camera() {
        engine::GameObject* camera = world().Find("Main Camera");
        EXPECT_NE(camera, nullptr);
        return *camera;
    }
    // The shaker's own stored rest position is the reference, so the tests hold wherever the scene
    // places the camera.
    engine::Vec3 Rest() { return Camera().GetComponent<CameraShaker>()->firstPos; }
};

TEST_F(ScreenEffects, TheTintStartsFullThenPulsesBetween200And120) {
    Tint().GetDamage();
    game->Frames(1);
    EXPECT_EQ(Drawn(), 1.0f) << "drawn at full strength first";
    std::vector<int> restarts;
    float previous = Drawn();
    for (int frame = 1; frame <= 420; ++frame) {
        game->Frames(1);
        const float a = Drawn();
        // Within one pulse the tint only sinks, so any rise marks a restart. It must jump straight
        // to 200 and never be drawn below 120 first.
        if (a > previous) {
            EXPECT_FLOAT_EQ(a, 200.0f / 255.0f) << "frame " << frame;
            restarts.push_back(frame);
        }
        EXPECT_GE(a, 120.0f / 255.0f) << "frame " << frame;
        previous = a;
    }
    // From 255 it sinks toward 100 by a 60th of the gap a frame, so it passes 120 after about two
    // seconds; from 200 the same fall takes about 1.6 s.
    ASSERT_GE(restarts.size(), 2u);
    // The gap to 100 starts at 155 and keeps 59/60 of itself each frame. After 122 frames it is
    // 19.9, just past the 20 that stands for 120, and the restart shows one frame later.
    EXPECT_NEAR(restarts[0], 123, 2);
    // From 200 the gap starts at 100 and needs 96 frames to fall below 20, plus one for the
    // restart.
    EXPECT_NEAR(restarts[1] - restarts[0], 97, 2);
}

TEST_F(ScreenEffects, AfterEndDamageTheTintFadesByFourFrameTimesAFrameToNothing) {
    Tint().GetDamage();
    game->Frames(30);
    Tint().EndDamage();
    // Lets the held pulse hand over to the fade before the ratio between frames is measured.
    game->Frames(2);
    float previous = Drawn();
    for (int frame = 0; frame < 10; ++frame) {
        game->Frames(1);
        // Each frame keeps 1 - 4/60 = 0.933 of the tint, so ten frames roughly halve it.
        EXPECT_NEAR(Drawn(), previous * (1.0f - 4.0f / 60.0f), 1e-5f);
        previous = Drawn();
    }
    game->Wait(2.0);
    EXPECT_LT(Drawn(), 0.005f);
    game->Wait(1.0);
    // A fall by a fixed share does not reach zero by itself in this time, so the exact 0.0 checks
    // that the tint counts as off and not merely as faint.
    EXPECT_EQ(Dump().at("tint").get<double>(), 0.0) << "faded out means off";
}

TEST_F(ScreenEffects, DamageAgainWhileHeldRestartsThePulseFromFull) {
    Tint().GetDamage();
    game->Frames(60);
    // After 60 frames the tint has sunk to about 157 of 255. Only a restart from the beginning
    // gives 1.0 on the next frame; an ordinary pulse restart would give 200.
    Tint().GetDamage();
    game->Frames(1);
    EXPECT_EQ(Drawn(), 1.0f);
}

TEST_F(ScreenEffects, TwoShakesInQuickSuccessionBothEndAtRest) {
    const engine::Vec3 rest = Rest();
    EXPECT_EQ(Camera().position(), rest);
    CameraShaker::CameraShake.Raise(0.1f);
    // Checked before any frame has run: raising the event displaces the camera at once.
    EXPECT_NE(Camera().position(), rest) << "the first displaced frame uses the advanced time";
    game->Frames(2);
    // Comes while the first shake still has about four of its six frames to go. The end of the
    // first must not cut the second short, nor leave the camera off its place.
    CameraShaker::CameraShake.Raise(0.3f);
    int displaced = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game->Frames(1);
        if (Camera().position() != rest) ++displaced;
        const engine::Vec3 away = Camera().position() - rest;
        EXPECT_LE(std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z), 0.2f);
    }
    // 0.3 s is 18 frames, and the first displacement already happened inside Raise, which leaves
    // 17 to count.
    EXPECT_NEAR(displaced, 17, 2) << "the newer request's 0.3 s, less the frames already run";
    EXPECT_EQ(Camera().position(), rest);
    const auto camera = Dump().at("camera");
    EXPECT_EQ(camera.at("x").get<double>(), 0.0);
    EXPECT_EQ(camera.at("y").get<double>(), 0.0);
}

TEST_F(ScreenEffects, AClickInvokerActsOnlyInPlayAndOnlyOnce) {
    int runs = 0;
    auto& stone = world().CreateObject("Stone");
    stone.setPosition({2.0f, -4.3f, 0.0f});
    auto& box = stone.AddComponent<engine::Collider>();
    box.size = {0.5f, 0.5f, 0.0f};
    box.order = 500;
    // The actions add 1 and 10, so the sum tells what ran: 11 is both once, 1 or 10 only one of
    // them, 22 both twice.
    stone.AddComponent<ClickInvoker>().clickEvent = {[&runs] { ++runs; }, [&runs] { runs += 10; }};
    // The reference turns false when its object is destroyed, so the test can ask whether the
    // stone is still there without touching freed memory.
    const engine::Ref<engine::GameObject> watched(&stone);

    for (GameStatesEnum state : {GameStatesEnum::upgrade, GameStatesEnum::Tutorial}) {
        GameStates::gameState = state;
        Run("tap 2 -4.3");
        EXPECT_EQ(runs, 0) << "state " << static_cast<int>(state);
        EXPECT_TRUE(watched);
    }
    GameStates::gameState = GameStatesEnum::game;
    Run("tap 2 -4.3");
    EXPECT_EQ(runs, 11) << "every bound action, once";
    EXPECT_FALSE(watched) << "it removes itself";
    Run("tap 2 -4.3");
    EXPECT_EQ(runs, 11);
}

TEST_F(ScreenEffects, AnInvokerRunsItsActionsWhenAskedAndToleratesNone) {
    auto& holder = world().CreateObject("Invoker");
    auto& invoker = holder.AddComponent<Invoker>();
    // With no actions bound yet this must simply return.
    invoker.InvokeRun();
    std::vector<int> order;
    invoker.eventt = {[&order] { order.push_back(1); }, [&order] { order.push_back(2); }};
    invoker.InvokeRun();
    invoker.InvokeRun();
    // The actions run in the order they were bound and stay bound afterwards, unlike those of the
    // click invoker, which is gone after one use.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(ScreenEffects, TheSceneSetsTheFrameRateAndATenthLessResolution) {
    EXPECT_EQ(game->screen.targetFrameRate, 60);
    EXPECT_EQ(game->screen.resolutionWidth, 981);  // 1080 / 1.1, cut toward zero
    EXPECT_EQ(game->screen.resolutionHeight, 1745);
    EXPECT_FALSE(game->screen.resolutionFullScreen);
}

TEST_F(ScreenEffects, AFrameRateManagerLimitsItsLossAndShowsTheSmoothedFrameTime) {
    auto& holder = world().CreateObject("Frames");
    auto& shown = holder.AddComponent<engine::Sprite>();
    auto& frames = holder.AddComponent<FpsManager>();
    // Above the limit on purpose: the 30 is cut to 15, and the resolution below is divided by 1.15
    // and not by 1.30.
    frames.qualityLossRate = 30.0f;
    frames.targetFrame = 30;
    frames.text = &shown;
    game->Frames(1);
    EXPECT_EQ(frames.qualityLossRate, 15.0f);
    EXPECT_EQ(game->screen.targetFrameRate, 30);
    EXPECT_EQ(game->screen.resolutionWidth, 939);  // 1080 / 1.15
    EXPECT_EQ(game->screen.resolutionHeight, 1669);
    // This manager gets no text to write to and must run all the same.
    auto& silent = world().CreateObject("SilentFrames").AddComponent<FpsManager>();
    game->Frames(1);
    EXPECT_FLOAT_EQ(silent.deltaTime, 0.1f / 60.0f) << "a tenth of the way to the frame time";
    game->Frames(300);
    // Each frame closes a tenth of the remaining gap, so after 300 more frames the start from zero
    // no longer shows.
    EXPECT_NEAR(silent.deltaTime, 1.0f / 60.0f, 1e-6f);
    EXPECT_EQ(shown.text, "16.7 ms \n(60 fps)");
}

TEST_F(ScreenEffects, AnAnimPlayStartsItsStateAtItsSpeedEachTimeItIsShown) {
    auto& holder = world().CreateObject("Idler");
    auto& animator = holder.AddComponent<engine::Animator>();
    engine::AnimationClip clip;
    clip.duration = 1.0f;
    clip.loop = true;
    animator.states["Idle_A"] = clip;
    animator.states["Other"] = clip;
    // A different default, so that Idle_A can only come from the component under test.
    animator.defaultState = "Other";
    holder.SetActive(false);
    // Added while the object is inactive, so that its work happens on SetActive(true), when the
    // animator's states are already filled in.
    holder.AddComponent<AnimPlay>();
    holder.SetActive(true);
    EXPECT_EQ(animator.currentState(), "Idle_A");
    EXPECT_FLOAT_EQ(animator.speed, 0.6f);
    game->Frames(30);
    EXPECT_NEAR(animator.stateTime(), 0.3f, 1e-4f) << "half a second at 0.6";
    holder.SetActive(false);
    holder.SetActive(true);
    // The state had reached 0.3, so zero here means it was started afresh and not resumed.
    EXPECT_EQ(animator.stateTime(), 0.0f);
}

TEST_F(ScreenEffects, ThePointerPictureFollowsTheMouseDipsWhileHeldAndStaysAwayFromTouch) {
    engine::GameObject* cursor = world().Find("Cursor");
    ASSERT_NE(cursor, nullptr);
    const auto* controller = cursor->GetComponent<CursorController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(game->screen.systemPointerShown);
    const engine::Vec3 at{2.1f, -4.2f, 0.0f};
    engine::Input& input = world().input();

    game->Frames(1);
    EXPECT_FALSE(controller->pointerImg->activeSelf()) << "no mouse yet";

    input.SetPointerDevice(engine::PointerDevice::Mouse);
    input.MovePointer(at);
    game->Frames(1);
    EXPECT_EQ(cursor->position(), at);
    EXPECT_TRUE(controller->pointerImg->activeSelf());
    EXPECT_FALSE(controller->clickEffectImg->activeSelf());
    EXPECT_EQ(cursor->localScale(), controller->firstScale);

    input.PressPointer(at);
    game->Frames(1);
    EXPECT_TRUE(controller->clickEffectImg->activeSelf());
    // Scaled from the stored first scale. Releasing must bring back exactly that value, so
    // repeated clicks cannot shrink the picture step by step.
    EXPECT_EQ(cursor->localScale(), controller->firstScale * 0.9f);
    input.ReleasePointer();
    game->Frames(1);
    EXPECT_FALSE(controller->clickEffectImg->activeSelf());
    EXPECT_EQ(cursor->localScale(), controller->firstScale);

    input.SetPointerDevice(engine::PointerDevice::Touch);
    input.PressPointer(at);
    game->Frames(1);
    // The mouse had made the picture visible just before, so the change to touch has to hide it
    // actively, even during a press.
    EXPECT_FALSE(controller->pointerImg->activeSelf());
    EXPECT_FALSE(controller->clickEffectImg->activeSelf());
    input.ReleasePointer();
    game->Frames(1);
}

}  // namespace
}  // namespace epochs::testing
