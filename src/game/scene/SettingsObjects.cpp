/*
 * Builds the settings menu with its two toggles, and the round button that opens it. The
 * SettingsButton component sits on the menu object and is given the icons and the panel it works
 * on, while the clicks of all three buttons lead back to it. The round button has no parent, so
 * the menu's scaling and sorting do not touch it.
 */
#include "game/scene/SettingsObjects.hpp"

#include "engine/Animator.hpp"
#include "engine/Drawing.hpp"
#include "game/presentation/SettingsButton.hpp"
#include "game/scene/UiPieces.hpp"

namespace epochs {

namespace {

using engine::Vec3;

// Over everything else: the menu is opened on purpose and closes with the next move.
constexpr int kMenuSorting = 50;
constexpr Vec3 kButtonAt{2.35f, -4.47f, 0.0f};
// Beside the button, in the strip below the skill hand, so that an open menu hides no skill card.
constexpr Vec3 kMenuAt{1.22f, -4.44f, 0.0f};
// The menu's right edge lies at 1.22 + 0.75 = 1.97 and the settings button's left edge at 2.35 -
// 0.22 = 2.13, which leaves 0.16 between them. Widening the menu eats into that gap.
constexpr Vec3 kMenuSize{1.5f, 0.66f, 0.0f};
constexpr Vec3 kToggleSize{0.5f, 0.5f, 0.0f};

// Both icons of a toggle lie on the same spot and fill its whole face; order 1 lifts them over the
// toggle's circle. SettingsButton gets one as the active and one as the inactive picture.
engine::GameObject& Icon(engine::World& world, const char* name, engine::GameObject& toggle,
                         const char* icon) {
    auto& object = ui::MakeBox(world, name, &toggle, {}, kToggleSize, ui::kClear);
    auto& look = *object.GetComponent<engine::Sprite>();
    look.icon = icon;
    look.iconSize = 0.72f;
    look.order = 1;
    return object;
}

engine::GameObject& Toggle(engine::World& world, const char* name, engine::GameObject& panel, float x,
                           std::function<void()> onClick) {
    auto& toggle = ui::MakeButton(world, name, &panel, {x, 0.0f, 0.0f}, kToggleSize, "", std::move(onClick),
                                  ui::kCounter);
    toggle.GetComponent<engine::Sprite>()->shape = engine::Sprite::Shape::Circle;
    return toggle;
}

engine::AnimationClip Scaling(float duration, engine::Keyframes keys, std::string_view endEvent = {}) {
    engine::AnimationClip clip;
    clip.duration = duration;
    clip.scale = std::move(keys);
    clip.endEvent = endEvent;
    return clip;
}

}  // namespace

void BuildSettingsObjects(engine::World& world) {
    // SettingsButton gets its fields well after it is added, so all of the wiring stays between
    // BeginBuild and EndBuild.
    world.BeginBuild();
    auto& menu = world.CreateObject("SettingsMenu");
    menu.setLocalPosition(kMenuAt);
    menu.AddComponent<engine::SortingGroup>().sortingOrder = kMenuSorting;
    auto& animator = menu.AddComponent<engine::Animator>();
    // Overshoots a little: from nothing to 1.08 at 0.18 s, then back to 1 at 0.25 s.
    animator.states[engine::PoolString(SettingsButton::kOpenState)] =
        Scaling(0.25f, {{0.0f, {}}, {0.18f, Vec3::One() * 1.08f}, {0.25f, Vec3::One()}});
    // Only the closing clip names an end event, which marks the moment the menu has shrunk to
    // nothing.
    animator.states[engine::PoolString(SettingsButton::kCloseState)] =
        Scaling(0.18f, {{0.0f, Vec3::One()}, {0.18f, {}}}, SettingsButton::kClosedEvent);
    auto& settings = menu.AddComponent<SettingsButton>();
    // The click handlers copy this reference and test it, so a press does nothing once the
    // component is gone.
    const engine::Ref<SettingsButton> target(&settings);

    auto& panel = ui::MakeBox(world, "SettingsPanel", &menu, {}, kMenuSize, ui::kPanel);
    ui::FramePanel(*panel.GetComponent<engine::Sprite>());
    // Has to follow FramePanel, which sets a radius of 0.28.
    panel.GetComponent<engine::Sprite>()->cornerRadius = 0.2f;
    auto& sound = Toggle(world, "SoundToggle", panel, -0.36f, [target] {
        if (target) target->SoundButtonClick();
    });
    settings.soundActive = &Icon(world, "SoundOn", sound, "sound");
    settings.soundInactive = &Icon(world, "SoundOff", sound, "soundOff");
    auto& vibration = Toggle(world, "VibrationToggle", panel, 0.36f, [target] {
        if (target) target->VibratButtonClick();
    });
    settings.vibratActive = &Icon(world, "VibrationOn", vibration, "vibration");
    settings.vibratInactive = &Icon(world, "VibrationOff", vibration, "vibrationOff");
    settings.menuContent = &panel;

    auto& button = ui::MakeButton(world, "Settings", nullptr, kButtonAt, {0.44f, 0.44f, 0.0f}, "", [target] {
        if (target) target->SettingsButtonClick();
    });
    auto& look = *button.GetComponent<engine::Sprite>();
    look.shape = engine::Sprite::Shape::Circle;
    look.icon = "settings";
    world.EndBuild();
}

}  // namespace epochs
