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
    // The language row: its label names the language, its button carries the language's code.
    engine::Ref<engine::GameObject> languageLabel;
    engine::Ref<engine::GameObject> languageCode;
    // The "How to play" row's label, which reads "Back to my game" while the lesson is replayed.
    engine::Ref<engine::GameObject> lessonLabel;
    // What the menu holds: shown while it opens and is open, hidden once it has closed, so that a closed
    // menu's toggles cannot be pressed.
    engine::Ref<engine::GameObject> menuContent;
    bool settingActive = false;
    // Set while the game scene is built again in a newly chosen language: the menu it was chosen in
    // stands open in the new scene, so that the player sees what the choice did and may choose on.
    static inline bool reopenOnce = false;

    void SettingsButtonClick();
    void SoundButtonClick();
    void VibratButtonClick();
    void ColorBlindButtonClick();
    void ReducedMotionButtonClick();
    void LargeTextButtonClick();
    // The next of the game's languages, kept in the settings. Spoken at once: the game is saved as on
    // a loss of focus and its scene built again from the save, as a relaunch would. A language named
    // for the run (`--lang`) holds until the run ends; the label says the choice waits till then.
    void LanguageButtonClick();
    // Replays the lesson with the game put aside (LessonReplay); pressed during the lesson, goes back
    // to the game as it was.
    void HowToPlayButtonClick();
    void SettingClose();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool UpdateIsIdle() const override { return due_ == Due::Nothing; }

  private:
    void Play(const std::string& state);
    // The icons tell the stored settings from the start, not only after a first press.
    void ShowIcons();
    // Writes the player's settings at once: they are no part of the save that focus loss writes.
    void KeepPlayerSettings();
    void ShowLanguage();
    // A language chosen and the lesson asked for wait for the moves under way, so that the save they
    // rebuild from is settled.
    enum class Due { Nothing, Language, Lesson };
    Due due_ = Due::Nothing;
};

}  // namespace epochs
