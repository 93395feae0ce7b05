// SPDX-License-Identifier: MIT
#include "game/scene/StartScreen.hpp"

#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "game/scene/UiPieces.hpp"
#include "game/scene/UiTexts.hpp"

namespace epochs {

namespace {

using engine::Vec3;

// Builds the start screen from plain objects: a row of age medals, the game's name and tagline,
// and three pulsing dots over a loading text. The dots run on looping clips that differ only in
// when they swell, so the wave needs no code after the build. Problems from loading the texts are
// collected first and logged at the end.
constexpr int kDots = 3;
constexpr float kDotPitch = 0.26f;
constexpr float kDotCycle = 1.2f;
constexpr float kDotStagger = 0.2f;
constexpr float kLoadingY = -2.6f;

// A dot that swells and settles once a cycle, a little after the dot before it.
engine::AnimationClip Breathing(int index) {
    // The third dot, index 2, starts to swell at 0.4 s, is largest at 0.6 s and is back at 0.8 s,
    // then rests until the cycle ends at 1.2 s.
    const float start = kDotStagger * static_cast<float>(index);
    engine::AnimationClip clip;
    clip.duration = kDotCycle;
    clip.loop = true;
    // First and last keys share the scale 0.6, so the loop closes without a jump. Key times must
    // not run backwards: start + 0.4 has to stay within kDotCycle, which holds up to index 4.
    clip.scale = {{0.0f, Vec3::One() * 0.6f},
                  {start, Vec3::One() * 0.6f},
                  {start + 0.2f, Vec3::One()},
                  {start + 0.4f, Vec3::One() * 0.6f},
                  {kDotCycle, Vec3::One() * 0.6f}};
    return clip;
}

void BuildMedals(engine::World& world) {
    for (std::size_t i = 0; i < kAgeMedals.size(); ++i) {
        // 1.5 is the middle of the indexes 0 to 3, so the medals stand at -1.35, -0.45, 0.45 and
        // 1.35, with 0.18 between discs 0.72 wide. Another number of medals needs another middle.
        const float x = 0.9f * (static_cast<float>(i) - 1.5f);
        auto& medal = *ui::MakeBox(world, "Medal", nullptr, {x, 1.55f, 0.0f}, {kMedalSide, kMedalSide, 0.0f},
                                   kAgeMedals[i].color)
                           .GetComponent<engine::Sprite>();
        medal.shape = engine::Sprite::Shape::Circle;
        medal.outline = ui::kPanelRim;
        medal.outlineWidth = kMedalRim;
        medal.icon = kAgeMedals[i].icon;
        medal.iconSize = kMedalPicture;
    }
}

}  // namespace

void BuildStartScreen(engine::World& world) {
    std::vector<std::string> problems;
    const UiTexts texts(problems);
    BuildMedals(world);
    auto& name = *ui::MakeLabel(world, "GameName", nullptr, {0.0f, 0.45f, 0.0f}, {5.0f, 1.1f, 0.0f},
                                texts.Get("gameName"), 0.95f, ui::kTitle)
                      .GetComponent<engine::Sprite>();
    name.boldText = true;
    ui::MakeLabel(world, "Tagline", nullptr, {0.0f, -0.35f, 0.0f}, {5.0f, 0.4f, 0.0f}, texts.Get("tagline"),
                  0.22f, ui::kPaper);

    // Parent of the dots and the loading text, so kLoadingY moves them together.
    auto& loading = world.CreateObject("Loading");
    loading.setLocalPosition({0.0f, kLoadingY, 0.0f});
    for (int i = 0; i < kDots; ++i) {
        // Subtracting 1 centres three dots, at -0.26, 0 and 0.26; it has to change along with
        // kDots.
        auto& dot = ui::MakeBox(world, "LoadingDot", &loading,
                                {kDotPitch * (static_cast<float>(i) - 1.0f), 0.0f, 0.0f},
                                {0.14f, 0.14f, 0.0f}, {250, 248, 240, 150});
        dot.GetComponent<engine::Sprite>()->shape = engine::Sprite::Shape::Circle;
        auto& animator = dot.AddComponent<engine::Animator>();
        animator.states["Loading"] = Breathing(i);
        animator.defaultState = "Loading";
    }
    ui::MakeLabel(world, "LoadingText", &loading, {0.0f, -0.32f, 0.0f}, {3.0f, 0.3f, 0.0f},
                  texts.Get("loading"), 0.18f, {250, 248, 240, 120});
    for (const std::string& problem : problems) world.LogLine(problem);
}

}  // namespace epochs
