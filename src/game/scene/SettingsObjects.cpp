// SPDX-License-Identifier: MIT
#include "game/scene/SettingsObjects.hpp"

#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Drawing.hpp"
#include "game/model/GameStates.hpp"
#include "game/presentation/SettingsButton.hpp"
#include "game/scene/UiPieces.hpp"
#include "game/scene/UiTexts.hpp"

namespace epochs {

namespace {

using engine::Vec3;

// Over everything else: the menu is opened on purpose and closes with the next move.
constexpr int kMenuSorting = 50;
constexpr Vec3 kButtonAt{2.35f, -4.47f, 0.0f};
// Above the button, right-aligned with the screen's edge; a row for each setting, its name on the left.
constexpr float kRowHeight = 0.54f;
// The panel's height, its position and RowY all follow from this count, but the row numbers passed
// in BuildSettingsObjects are written by hand: they run from 0 to kRows - 1, and a new row needs
// both.
constexpr int kRows = 8;
// The menu's foot stays where it is as rows come: the centre rises half a row for each.
constexpr Vec3 kMenuAt{1.08f, -2.72f + (kRows - 5) * kRowHeight * 0.5f, 0.0f};
// Eight rows of 0.54 plus 0.24 give a height of 4.56, so 0.12 is left above the first row and
// below the last. With the centre at -1.91 the foot lies at -4.19, the same as five rows centred
// at -2.72 would give.
constexpr Vec3 kMenuSize{3.1f, kRowHeight* kRows + 0.24f, 0.0f};
// The label spans -1.42 to 0.58 and the widest control, a switch at kToggleX, begins at 0.71,
// which leaves 0.13 between them. Widening either one eats into that gap.
constexpr float kLabelX = -0.42f;
constexpr Vec3 kLabelSize{2.0f, 0.44f, 0.0f};
constexpr float kToggleX = 1.04f;
constexpr Vec3 kToggleSize{0.46f, 0.46f, 0.0f};
constexpr Vec3 kSwitchSize{0.66f, 0.38f, 0.0f};
// In a track 0.38 high the knob keeps 0.04 free above and below. Centred it has 0.18 to each side,
// the furthest it can move before it leaves the track.
constexpr Vec3 kKnobSize{0.3f, 0.3f, 0.0f};

// Row 0 is at the top and the rows are centred on the panel: with eight rows, row 0 gives 3.5 *
// 0.54 = 1.89 and row 7 gives -1.89.
float RowY(int row) {
    return (static_cast<float>(kRows - 1) * 0.5f - static_cast<float>(row)) * kRowHeight;
}

// Covers the toggle with a clear box of the same size, and order 1 lifts the picture over the
// toggle's disc. Two icons on one toggle lie in exactly the same place, so a pair for on and off
// has to be shown one at a time.
engine::GameObject& Icon(engine::World& world, const char* name, engine::GameObject& toggle,
                         const char* icon) {
    auto& object = ui::MakeBox(world, name, &toggle, {}, kToggleSize, ui::kClear);
    auto& look = *object.GetComponent<engine::Sprite>();
    look.icon = icon;
    look.iconSize = 0.72f;
    look.order = 1;
    return object;
}

// Returns the label so that a caller can keep it: the language and lesson rows hand theirs to
// SettingsButton, while the other rows are done with it once the text is set.
engine::GameObject& Label(engine::World& world, engine::GameObject& panel, int row, const std::string& text) {
    auto& label = ui::MakeLabel(world, "Label", &panel, {kLabelX, RowY(row), 0.0f}, kLabelSize, text, 0.24f);
    auto& look = *label.GetComponent<engine::Sprite>();
    look.textAlign = engine::Sprite::Align::Left;
    look.fitText = true;
    return label;
}

// Takes the click handler and returns the button itself, which callers use as the parent for icons
// or write on directly. The circle relies on kToggleSize being square.
engine::GameObject& Toggle(engine::World& world, const char* name, engine::GameObject& panel, int row,
                           std::function<void()> onClick) {
    auto& toggle = ui::MakeButton(world, name, &panel, {kToggleX, RowY(row), 0.0f}, kToggleSize, "",
                                  std::move(onClick), ui::kCounter);
    toggle.GetComponent<engine::Sprite>()->shape = engine::Sprite::Shape::Circle;
    return toggle;
}

// A switch: the knob stands right when on, left when off (SettingsButton moves it), so that its state
// reads without its colour.
engine::GameObject& Switch(engine::World& world, const char* name, engine::GameObject& panel, int row,
                           std::function<void()> onClick) {
    auto& track = ui::MakeButton(world, name, &panel, {kToggleX, RowY(row), 0.0f}, kSwitchSize, "",
                                 std::move(onClick), ui::kCounter);
    auto& look = *track.GetComponent<engine::Sprite>();
    // Half the track's height as the radius, 0.19, turns both ends into half circles.
    look.cornerRadius = kSwitchSize.y * 0.5f;
    look.outline = ui::kPanelRim;
    look.outlineWidth = 0.025f;
    // The knob is returned instead of the track, since the knob is what SettingsButton moves; it
    // starts in the track's middle.
    auto& knob = ui::MakeBox(world, "Knob", &track, {}, kKnobSize, ui::kPaper);
    auto& dot = *knob.GetComponent<engine::Sprite>();
    dot.shape = engine::Sprite::Shape::Circle;
    dot.order = 1;
    return knob;
}

// Animates scale alone. The end event stays empty unless the caller names one, as only the closing
// clip does.
engine::AnimationClip Scaling(float duration, engine::Keyframes keys, std::string_view endEvent = {}) {
    engine::AnimationClip clip;
    clip.duration = duration;
    clip.scale = std::move(keys);
    clip.endEvent = endEvent;
    return clip;
}

}  // namespace

void BuildSettingsObjects(engine::World& world) {
    // Matched by EndBuild at the foot of this function. An early return added in between would
    // have to call EndBuild too.
    world.BeginBuild();
    auto& menu = world.CreateObject("SettingsMenu");
    menu.setLocalPosition(kMenuAt);
    menu.AddComponent<engine::SortingGroup>().sortingOrder = kMenuSorting;
    auto& animator = menu.AddComponent<engine::Animator>();
    // Grows from nothing to 1.08 at 0.18 s and settles at 1 by 0.25 s, the scale from which the
    // closing clip starts, so closing a fully open menu does not jump.
    animator.states[engine::PoolString(SettingsButton::kOpenState)] =
        Scaling(0.25f, {{0.0f, {}}, {0.18f, Vec3::One() * 1.08f}, {0.25f, Vec3::One()}});
    // The closing clip carries kClosedEvent, which marks the moment the menu has shrunk to
    // nothing.
    animator.states[engine::PoolString(SettingsButton::kCloseState)] =
        Scaling(0.18f, {{0.0f, Vec3::One()}, {0.18f, {}}}, SettingsButton::kClosedEvent);
    auto& settings = menu.AddComponent<SettingsButton>();
    // Each handler below captures this Ref by value and tests it before the call, so a click does
    // nothing when the component is no longer there.
    const engine::Ref<SettingsButton> target(&settings);

    // Collects what goes wrong while the texts load; it is logged in one go after the rows are
    // built.
    std::vector<std::string> problems;
    const UiTexts texts(problems);
    auto& panel = ui::MakeBox(world, "SettingsPanel", &menu, {}, kMenuSize, ui::kPanel);
    ui::FramePanel(*panel.GetComponent<engine::Sprite>());
    panel.GetComponent<engine::Sprite>()->cornerRadius = 0.2f;
    Label(world, panel, 0, texts.Get("settingSound"));
    auto& sound = Toggle(world, "SoundToggle", panel, 0, [target] {
        if (target) target->SoundButtonClick();
    });
    // Both pictures are handed over as objects, not as icon names, so SettingsButton can switch
    // between them without building anything.
    settings.soundActive = &Icon(world, "SoundOn", sound, "sound");
    settings.soundInactive = &Icon(world, "SoundOff", sound, "soundOff");
    Label(world, panel, 1, texts.Get("settingVibration"));
    auto& vibration = Toggle(world, "VibrationToggle", panel, 1, [target] {
        if (target) target->VibratButtonClick();
    });
    settings.vibratActive = &Icon(world, "VibrationOn", vibration, "vibration");
    settings.vibratInactive = &Icon(world, "VibrationOff", vibration, "vibrationOff");
    Label(world, panel, 2, texts.Get("settingColorBlind"));
    settings.colorBlindKnob = &Switch(world, "ColorBlindToggle", panel, 2, [target] {
        if (target) target->ColorBlindButtonClick();
    });
    Label(world, panel, 3, texts.Get("settingReducedMotion"));
    settings.reducedMotionKnob = &Switch(world, "ReducedMotionToggle", panel, 3, [target] {
        if (target) target->ReducedMotionButtonClick();
    });
    Label(world, panel, 4, texts.Get("settingLargeText"));
    settings.largeTextKnob = &Switch(world, "LargeTextToggle", panel, 4, [target] {
        if (target) target->LargeTextButtonClick();
    });
    settings.languageLabel = &Label(world, panel, 5, "");
    auto& language = Toggle(world, "LanguageToggle", panel, 5, [target] {
        if (target) target->LanguageButtonClick();
    });
    // The toggle's own sprite carries the language code, which is why languageCode below is the
    // button and not a child label. Only the style is set here; the text is left to
    // SettingsButton.
    auto& code = *language.GetComponent<engine::Sprite>();
    code.textSize = 0.2f;
    code.boldText = true;
    code.fitText = true;
    code.textColor = ui::kPaper;
    settings.languageCode = &language;
    settings.lessonLabel = &Label(world, panel, 6, "");
    auto& lesson = Toggle(world, "HowToPlay", panel, 6, [target] {
        if (target) target->HowToPlayButtonClick();
    });
    auto& mark = *lesson.GetComponent<engine::Sprite>();
    mark.text = "?";
    mark.textSize = 0.26f;
    mark.boldText = true;
    mark.textColor = ui::kPaper;
    Label(world, panel, 7, texts.Get("settingStatistics"));
    // The statistics screen comes up in the menu's place; never over the lesson, which drives the board.
    std::vector<engine::GameObject*> screens = world.FindAll("StatisticsPanel", true);
    // The search runs once, while the menu is built, so the statistics panel has to exist by then.
    // If none is found the Ref is null and the button does nothing; if there are several, the
    // first is used.
    const engine::Ref<engine::GameObject> screen(screens.empty() ? nullptr : screens.front());
    // The check comes before SettingClose, so during the tutorial, or without a screen, the click
    // leaves the menu open as it was.
    auto& statistics = Toggle(world, "StatisticsButton", panel, 7, [target, screen] {
        if (!screen || GameStates::gameState == GameStatesEnum::Tutorial) return;
        if (target) target->SettingClose();
        screen->SetActive(true);
    });
    Icon(world, "StatisticsIcon", statistics, "gameComplete");
    // The content is the panel, a child of the menu, so hiding it leaves alone the object that
    // carries the animator and SettingsButton.
    settings.menuContent = &panel;
    for (const std::string& problem : problems) world.LogLine(problem);

    // Made outside the menu, so the button that opens it neither scales nor disappears with it.
    ui::MakeRoundButton(world, "Settings", kButtonAt, "settings", [target] {
        if (target) target->SettingsButtonClick();
    });
    world.EndBuild();
}

}  // namespace epochs
