/*
 * Drives the settings menu from one flag, settingActive, which flips at the click and not when the
 * animation ends. Opening shows the content before its clip plays; closing leaves it shown until
 * the clip reports its end. The two toggles write straight to the shared game record and swap
 * their icon pair to match.
 */
#include "game/presentation/SettingsButton.hpp"

#include "engine/Animator.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {

namespace {
void ShowOne(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off,
             bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}
}  // namespace

void SettingsButton::Awake() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        const engine::Ref<SettingsButton> self(this);
        animator->onEvent = [self](std::string_view event) {
            // A menu opened again before the close event arrives has settingActive set, so its
            // content stays.
            if (self && event == kClosedEvent && !self->settingActive && self->menuContent)
                self->menuContent->SetActive(false);
        };
    }
    if (menuContent) menuContent->SetActive(settingActive);
    ShowIcons();
}

void SettingsButton::OnEnable() {
    Listen(SourceManager::NextRoundAction, [this] { SettingClose(); });
}

void SettingsButton::SettingsButtonClick() {
    // The flag still holds the old state here, so an open menu plays its close clip.
    Play(settingActive ? kCloseState : kOpenState);
    settingActive = !settingActive;
}

void SettingsButton::SettingClose() {
    // Without this test, a NextRoundAction that comes while the menu is closed would play the
    // close clip again.
    if (!settingActive) return;
    Play(kCloseState);
    settingActive = false;
}

void SettingsButton::SoundButtonClick() {
    bool& sound = GameDatas::gameDataReso().soundSetting;
    sound = !sound;
    ShowOne(soundActive, soundInactive, sound);
}

void SettingsButton::VibratButtonClick() {
    bool& vibration = GameDatas::gameDataReso().vibrationSetting;
    vibration = !vibration;
    ShowOne(vibratActive, vibratInactive, vibration);
}

void SettingsButton::Play(const std::string& state) {
    if (state == kOpenState && menuContent) menuContent->SetActive(true);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(state);
}

void SettingsButton::ShowIcons() {
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    ShowOne(soundActive, soundInactive, data.soundSetting);
    ShowOne(vibratActive, vibratInactive, data.vibrationSetting);
}

}  // namespace epochs
