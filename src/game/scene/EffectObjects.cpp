// SPDX-License-Identifier: MIT
#include "game/scene/EffectObjects.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Drawing.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/CollectInfos.hpp"
#include "game/presentation/AnimatedFade.hpp"
#include "game/presentation/CameraShaker.hpp"
#include "game/presentation/CursorController.hpp"
#include "game/presentation/DamageEffectManager.hpp"
#include "game/presentation/FpsManager.hpp"
#include "game/scene/EffectsData.hpp"

namespace epochs {

namespace {

using engine::Vec3;

// Above a lifted card, under the technology panel and everything drawn over the board.
constexpr int kEffectSorting = 19;
// Under everything else, the board's frame included: the vignette shows in the margins around the
// board, the counters and the hand, and covers no card and no text.
constexpr int kTintSorting = -110;
// The vignette's outermost frame has this size, in world units; the frames within it are measured
// inwards from it.
constexpr float kScreenWidth = 5.4f;
constexpr float kScreenHeight = 9.6f;
constexpr int kCursorSorting = 200;
constexpr engine::Color kEffectBacking{24, 28, 40, 200};

// Fills one gain effect each time its template is instantiated. The root keeps the sorting group
// and CollectInfos, while the child carries the sprite and the animator, so the flight moves the
// number and leaves the root where it was placed.
void BuildCollectEffect(engine::GameObject& root, engine::Color color, const EffectsData& data) {
    root.AddComponent<engine::SortingGroup>().sortingOrder = kEffectSorting;
    auto& number = root.world().CreateObject("Plus", &root);
    auto& look = number.AddComponent<engine::Sprite>();
    look.shape = engine::Sprite::Shape::RoundedRectangle;
    look.size = {0.62f, 0.34f, 0.0f};
    // Half of the height of 0.34, which rounds the ends fully into a pill.
    look.cornerRadius = 0.17f;
    look.color = kEffectBacking;
    look.textColor = color;
    look.textSize = data.effectTextSize;
    look.boldText = true;

    // The number pops, rises from the cell and fades; the clip's end hands the object back to its pool.
    auto& animator = number.AddComponent<engine::Animator>();
    engine::AnimationClip flight;
    flight.duration = data.effectTime;
    // The pop takes a fixed 0.24 seconds however long the flight is, while the rise below
    // stretches over the whole effectTime. A flight shorter than 0.24 seconds would end before the
    // number settles at full size.
    flight.scale = {{0.0f, Vec3::One() * 0.6f}, {0.12f, Vec3::One() * 1.12f}, {0.24f, Vec3::One()}};
    flight.offset = {{0.0f, {}}, {data.effectTime, {0.0f, data.effectRise, 0.0f}}};
    flight.endEvent = CollectInfos::kEndEvent;
    animator.states["CollectEffect"] = flight;
    animator.defaultState = "CollectEffect";

    // The clip keys scale and offset only, so fading is left to this component, which is given
    // both the sprite and the animator that times it.
    auto& fade = number.AddComponent<AnimatedFade>();
    fade.sprite = &look;
    fade.animator = &animator;
    fade.fadeFrom = data.effectFadeFrom;

    root.AddComponent<CollectInfos>().plusText = &look;
}

void BuildCamera(engine::World& world, const EffectsData& data) {
    auto& camera = world.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    auto& shaker = camera.AddComponent<CameraShaker>();
    shaker.curve = data.shakeCurve;
    shaker.force = data.shakeForce;
}

// The manager gets template ids, not objects. RegisterEffectTemplates has to have registered the
// same three ids before an effect is made from them.
void BuildCollectEffects(engine::World& world) {
    auto& manager = world.CreateObject("CollectEffectManager").AddComponent<CollectEffectManager>();
    manager.CollectEffectFood = engine::TemplateRef{kCollectEffectFoodTemplate};
    manager.CollectEffectIndustry = engine::TemplateRef{kCollectEffectIndustryTemplate};
    manager.CollectEffectHuman = engine::TemplateRef{kCollectEffectHumanTemplate};
}

// Nested frames, each a thin outline a step further in, make the vignette's fade out of the shapes every
// backend draws.
void BuildDamageTint(engine::World& world, const EffectsData& data) {
    auto& tint = world.CreateObject("DamageEffect");
    tint.AddComponent<engine::SortingGroup>().sortingOrder = kTintSorting;
    auto& damage = tint.AddComponent<DamageEffectManager>();
    damage.effectMat.edge = data.tintEdge;
    // The settings may hold 0 steps; at least one band keeps the division below defined.
    const int steps = std::max(data.tintSteps, 1);
    const float step = data.tintEdgeWidth / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        auto& band = world.CreateObject("TintBand", &tint);
        auto& frame = band.AddComponent<engine::Sprite>();
        frame.shape = engine::Sprite::Shape::Rectangle;
        // Doubled because a frame shrinks on both sides. With the defaults a step is 0.45 / 15 =
        // 0.03: band 1 is 0.06 smaller than the screen, at 5.34 by 9.54, and band 14 is 0.84
        // smaller. The outline is one step wide, so neighbouring bands meet without a gap.
        const float inset = 2.0f * step * static_cast<float>(i);
        frame.size = {kScreenWidth - inset, kScreenHeight - inset, 0.0f};
        frame.screenSpace = true;
        // Fill and outline both start fully transparent, so the screen shows no tint at first.
        frame.color = {255, 0, 0, 0};
        frame.outline = {255, 0, 0, 0};
        frame.outlineWidth = step;
        // The list runs from the outermost band inwards, an order that any fade across the bands
        // depends on.
        damage.effectMat.bands.emplace_back(&frame);
    }
}

// The pointer and the click's ripple are siblings under one sorted root, so either can be shown
// without the other. Both start hidden and are handed to CursorController.
void BuildCursor(engine::World& world) {
    auto& cursor = world.CreateObject("Cursor");
    cursor.AddComponent<engine::SortingGroup>().sortingOrder = kCursorSorting;
    auto& pointer = world.CreateObject("Pointer", &cursor);
    auto& ring = pointer.AddComponent<engine::Sprite>();
    ring.shape = engine::Sprite::Shape::Circle;
    ring.size = {0.24f, 0.24f, 0.0f};
    ring.color = {255, 255, 255, 60};
    ring.outline = {255, 255, 255, 235};
    ring.outlineWidth = 0.035f;
    // Where the pointer is on the glass: a shake of the view must not carry the pointer with it.
    ring.screenSpace = true;
    // A child of the pointer, so it moves and hides with the ring; its order of 1 draws it on top.
    auto& dot = world.CreateObject("Dot", &pointer).AddComponent<engine::Sprite>();
    dot.shape = engine::Sprite::Shape::Circle;
    dot.size = {0.06f, 0.06f, 0.0f};
    dot.color = {30, 30, 36, 255};
    dot.order = 1;
    dot.screenSpace = true;
    auto& press = world.CreateObject("ClickEffect", &cursor);
    auto& ripple = press.AddComponent<engine::Sprite>();
    ripple.shape = engine::Sprite::Shape::Circle;
    ripple.size = {0.4f, 0.4f, 0.0f};
    ripple.color = {246, 196, 84, 70};
    ripple.outline = {246, 196, 84, 220};
    ripple.outlineWidth = 0.03f;
    // Behind the ring and its dot, so a click does not cover the pointer.
    ripple.order = -1;
    ripple.screenSpace = true;
    press.SetActive(false);
    pointer.SetActive(false);
    auto& controller = cursor.AddComponent<CursorController>();
    controller.pointerImg = &pointer;
    controller.clickEffectImg = &press;
}

}  // namespace

// Registers one template per resource kind; the three share their build function and differ in id,
// name and number colour.
void RegisterEffectTemplates(engine::World& world) {
    // Not logged here. BuildEffectObjects loads the same settings and logs what it finds, so
    // logging here too would repeat each line.
    std::vector<std::string> problems;
    const EffectsData data = EffectsData::Load(problems);
    const struct {
        int id;
        const char* name;
        engine::Color color;
    } kinds[] = {{kCollectEffectFoodTemplate, "CollectEffectFood", data.foodColor},
                 {kCollectEffectIndustryTemplate, "CollectEffectIndustry", data.industryColor},
                 {kCollectEffectHumanTemplate, "CollectEffectHuman", data.humanColor}};
    for (const auto& kind : kinds) {
        const engine::Color color = kind.color;
        // Captures copies, because the template is used long after the loop variable and the
        // loaded settings have gone out of scope.
        world.RegisterTemplate(kind.id, kind.name, [color, data](engine::GameObject& root) {
            BuildCollectEffect(root, color, data);
        });
    }
}

// Works even when the settings cannot be read: Load then returns the defaults, the objects are
// built from those, and the log says so at the end.
void BuildEffectObjects(engine::World& world) {
    std::vector<std::string> problems;
    const EffectsData data = EffectsData::Load(problems);
    BuildCamera(world, data);
    BuildCollectEffects(world);
    BuildDamageTint(world, data);
    BuildCursor(world);
    auto& frames = world.CreateObject("FpsManager").AddComponent<FpsManager>();
    frames.targetFrame = data.targetFrame;
    frames.qualityLossRate = data.qualityLossRate;
    for (const std::string& problem : problems) world.LogLine(problem);
}

}  // namespace epochs
