// SPDX-License-Identifier: MIT
#include "game/presentation/PresentationState.hpp"

#include "game/language/Catalogue.hpp"
#include "game/model/GameDatas.hpp"
#include "game/presentation/CameraShaker.hpp"
#include "game/presentation/DamageEffectManager.hpp"
#include "game/presentation/KeyboardPlay.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "game/presentation/SettingsButton.hpp"

namespace epochs {

namespace {

// The offset is the camera's position less the shaker's firstPos: a camera at x 0.3 with a
// firstPos of 0.1 reads 0.2. Without the camera or its shaker it is zero, as is the tint without
// its manager.
void ReadScreen(PresentationState& shown, const engine::World& world) {
    const engine::GameObject* camera = world.Find("Main Camera");
    const auto* shaker = camera != nullptr ? camera->GetComponent<CameraShaker>() : nullptr;
    const engine::Vec3 offset = shaker != nullptr ? camera->position() - shaker->firstPos : engine::Vec3{};
    shown.cameraX = offset.x;
    shown.cameraY = offset.y;
    const DamageEffectManager* damage = DamageEffectManager::Instance;
    shown.tint = damage != nullptr ? damage->effectMat.alpha : 0.0f;
}

void ReadSettings(PresentationState& shown, const engine::World& world) {
    const engine::GameObject* menu = world.Find("SettingsMenu");
    const auto* settings = menu != nullptr ? menu->GetComponent<SettingsButton>() : nullptr;
    shown.settingsOpen = settings != nullptr && settings->settingActive;
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    shown.sound = data.soundSetting;
    shown.vibration = data.vibrationSetting;
    // This is the language the texts are in now, which can differ from the one stored in
    // PlayerSettings while a choice is waiting.
    shown.language = Catalogue::Current().language();
    const PlayerSettings& player = PlayerSettings::Current();
    shown.colorBlind = player.colorBlind;
    // The resolved value is copied, so a player who has not chosen shows the system's preference.
    shown.reducedMotion = player.ReducedMotion();
    shown.largeText = player.largeText;
}

// Without a KeyboardPlay the cursor reads as its start cell, nothing is held and focus keeps its
// empty default, so readers need no separate case.
void ReadKeyboard(PresentationState& shown) {
    const KeyboardPlay* keys = KeyboardPlay::Instance;
    shown.cursorX = keys != nullptr ? keys->cursorX : KeyboardPlay::kStartColumn;
    shown.cursorY = keys != nullptr ? keys->cursorY : KeyboardPlay::kStartRow;
    shown.holding = keys != nullptr && keys->holding();
    if (keys != nullptr) shown.focus = keys->FocusName();
}

}  // namespace

PresentationState ReadPresentationState(const engine::World& world) {
    PresentationState shown;
    ReadScreen(shown, world);
    ReadSettings(shown, world);
    ReadKeyboard(shown);
    return shown;
}

}  // namespace epochs
