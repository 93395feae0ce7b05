// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// The settings menu: the button that opens and closes it, the sound and vibration toggles in it (kept
// in the game data), and the switches of the player's own settings (kept in PlayerSettings' file).
// Any move closes an open menu.
class SettingsButton : public engine::Component {
  public:
    static inline const std::string kOpenState = "Open";
    static inline const std::string kCloseState = "Close";
    // Reported by the "Close" clip when it ends.
    static inline const std::string kClosedEvent = "SettingsClosed";

    engine::Ref<engine::GameObject> soundActive;
    engine::Ref<engine::GameObject> soundInactive;
    engine::Ref<engine::GameObject> vibratActive;
    engine::Ref<engine::GameObject> vibratInactive;
    // The knobs of the switches, moved right while their setting is on.
    engine::Ref<engine::GameObject> colorBlindKnob;
    engine::Ref<engine::GameObject> reducedMotionKnob;
    engine::Ref<engine::GameObject> largeTextKnob;
    // What the menu holds: shown while it opens and is open, hidden once it has closed, so that a closed
    // menu's toggles cannot be pressed.
    engine::Ref<engine::GameObject> menuContent;
    bool settingActive = false;

    void SettingsButtonClick();
    void SoundButtonClick();
    void VibratButtonClick();
    void ColorBlindButtonClick();
    void ReducedMotionButtonClick();
    void LargeTextButtonClick();
    void SettingClose();

    void Awake() override;
    void OnEnable() override;

  private:
    void Play(const std::string& state);
    // The icons tell the stored settings from the start, not only after a first press.
    void ShowIcons();
    // Writes the player's settings at once: they are no part of the save that focus loss writes.
    void KeepPlayerSettings();
};

}  // namespace epochs
