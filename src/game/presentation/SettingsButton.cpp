// SPDX-License-Identifier: MIT
#include "game/presentation/SettingsButton.hpp"

#include "engine/Animator.hpp"
#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/language/Catalogue.hpp"
#include "game/language/LanguageChoice.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/ApplicationQuitOrPause.hpp"
#include "game/persistence/SaveSettler.hpp"
#include "game/presentation/CardLook.hpp"
#include "game/presentation/KeyboardPlay.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "game/tutorial/LessonReplay.hpp"

namespace epochs {

namespace {
void ShowOne(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off,
             bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

constexpr float kKnobTravel = 0.14f;
// The letters of the menu's labels, as the scene makes them.
constexpr float kLabelLetters = 0.24f;

// The knob sits 0.14 right of its parent's centre when on and 0.14 left when off. The whole local
// position is set, so any height given to the knob in the scene is lost.
void PlaceKnob(const engine::Ref<engine::GameObject>& knob, bool isOn) {
    if (knob) knob->setLocalPosition({isOn ? kKnobTravel : -kKnobTravel, 0.0f, 0.0f});
}

// The cards on the board take the colours now in force.
void RedrawBoardCards() {
    if (GridSystem::Instance == nullptr) return;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
            const Resource* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
            if (card != nullptr && card->gridObject)
                DecorateCard(*entry, card->gridObject->cardType, card->gridObject->cardLevel);
        }
    }
}
}  // namespace

void SettingsButton::Awake() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        // The handler keeps a Ref and tests it before use instead of trusting a bare pointer. It
        // also checks settingActive, because the menu may be opened again before the closing clip
        // ends; its content must then stay shown.
        const engine::Ref<SettingsButton> self(this);
        animator->onEvent = [self](std::string_view event) {
            if (self && event == kClosedEvent && !self->settingActive && self->menuContent)
                self->menuContent->SetActive(false);
        };
    }
    // The request is used up here, so only the next scene opens with the menu standing open; later
    // ones follow settingActive as it was set up.
    if (reopenOnce) settingActive = true;
    reopenOnce = false;
    if (menuContent) menuContent->SetActive(settingActive);
    ShowIcons();
}

void SettingsButton::OnEnable() {
    Listen(SourceManager::NextRoundAction, [this] { SettingClose(); });
}

// The clip is picked from the state before the press, so Play has to come before the flip.
void SettingsButton::SettingsButtonClick() {
    Play(settingActive ? kCloseState : kOpenState);
    settingActive = !settingActive;
}

void SettingsButton::SettingClose() {
    // This runs on every next round; without the test a menu already closed would play its closing
    // clip each time.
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

void SettingsButton::ColorBlindButtonClick() {
    bool& on = PlayerSettings::Current().colorBlind;
    on = !on;
    // The flag is a reference into the settings in force, so it is already changed when the cards
    // are drawn again. Redrawing before the flip would leave them in the old colours.
    RedrawBoardCards();
    // The food counter's cost changes its colour with the palette.
    if (SourceManager::Instance != nullptr) SourceManager::Instance->SetData();
    ShowIcons();
    KeepPlayerSettings();
}

void SettingsButton::ReducedMotionButtonClick() {
    PlayerSettings& settings = PlayerSettings::Current();
    // The value in effect is flipped, not the stored one. With nothing stored and a system that
    // prefers reduced motion, the first press stores false, so a press always changes what the
    // player sees.
    settings.reducedMotion = !settings.ReducedMotion();
    ShowIcons();
    KeepPlayerSettings();
}

void SettingsButton::LargeTextButtonClick() {
    bool& on = PlayerSettings::Current().largeText;
    on = !on;
    ShowIcons();
    KeepPlayerSettings();
}

void SettingsButton::LanguageButtonClick() {
    PlayerSettings& settings = PlayerSettings::Current();
    // A stored code that is empty or unknown gives no language, and the step then starts from the
    // one in force.
    const Language now = LanguageFromCode(settings.language).value_or(Catalogue::Current().language());
    const auto at = static_cast<std::size_t>(now);
    // The enum's value serves as the index into kLanguages, so the two must keep the same order.
    // The remainder leads from the last language back to the first.
    settings.language = LanguageCode(kLanguages[(at + 1) % kLanguages.size()]);
    KeepPlayerSettings();
    if (LanguageChoice::namedForRun) {
        ShowLanguage();
        return;
    }
    // Only a note is left here. Several presses before the moves settle each step the stored
    // language on, and Update then rebuilds the scene once, in the last one chosen.
    due_ = Due::Language;
}

void SettingsButton::HowToPlayButtonClick() {
    due_ = Due::Lesson;
}

void SettingsButton::Update() {
    if (due_ == Due::Nothing || !MovesSettled()) return;
    const Due due = due_;
    // The request is cleared before it is carried out, so it runs once even though the work below
    // may replace the scene this component belongs to.
    due_ = Due::Nothing;
    if (due == Due::Lesson) {
        if (LessonReplay::Active()) {
            LessonReplay::End(world());
        } else {
            LessonReplay::Begin(world());
        }
        return;
    }
    std::vector<std::string> problems;
    LanguageChoice::ApplySetting(PlayerSettings::Current().language, problems);
    // What a loss of focus writes, and then what a relaunch reads: every text is made again, in the new
    // language, over the same game.
    ApplicationQuitOrPause::settleActions.Raise();
    ApplicationQuitOrPause::InvokeQuitActions();
    // The static flag outlives this component, while settingActive does not. It and the keyboard's
    // CarryOver must come before LoadScene, since the new menu's Awake reads the flag.
    reopenOnce = settingActive;
    if (KeyboardPlay::Instance != nullptr) KeyboardPlay::Instance->CarryOver();
    world().LoadScene(world().activeScene());
}

// A failed write is only logged: the choice stays in force for this run but is not in the file.
void SettingsButton::KeepPlayerSettings() {
    std::string error;
    if (!PlayerSettings::Save(world().services().dataFolder, &error)) world().LogLine("settings: " + error);
}

void SettingsButton::Play(const std::string& state) {
    // Opening shows the content before its clip starts. Closing leaves it shown here, and the
    // handler set in Awake hides it when the clip reports its end.
    if (state == kOpenState && menuContent) menuContent->SetActive(true);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(state);
}

void SettingsButton::ShowIcons() {
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    ShowOne(soundActive, soundInactive, data.soundSetting);
    ShowOne(vibratActive, vibratInactive, data.vibrationSetting);
    const PlayerSettings& settings = PlayerSettings::Current();
    PlaceKnob(colorBlindKnob, settings.colorBlind);
    PlaceKnob(reducedMotionKnob, settings.ReducedMotion());
    PlaceKnob(largeTextKnob, settings.largeText);
    ShowLanguage();
    if (auto* label = lessonLabel ? lessonLabel->GetComponent<engine::Sprite>() : nullptr)
        label->text =
            Catalogue::Current().Text(LessonReplay::Active() ? "settingBackToGame" : "settingHowToPlay");
}

// The chosen language differs from the one in force when a language named for the run holds it
// back, or while the change waits for moves to settle. The label then gets its second line, and
// its letters shrink from 0.24 to 0.18.
void SettingsButton::ShowLanguage() {
    const Catalogue& texts = Catalogue::Current();
    const Language chosen = LanguageFromCode(PlayerSettings::Current().language).value_or(texts.language());
    // Named in its own words: a player lost in the wrong language still finds theirs.
    std::string shown =
        Fill(texts.Text("settingLanguage"), {{"language", std::string(LanguageName(chosen))}});
    // On a line of its own, in smaller letters: the row is too narrow for the two in one line.
    if (chosen != texts.language()) shown += "\n" + texts.Text("settingLanguageLater");
    if (auto* label = languageLabel ? languageLabel->GetComponent<engine::Sprite>() : nullptr) {
        label->text = shown;
        label->textSize = chosen != texts.language() ? kLabelLetters * 0.75f : kLabelLetters;
    }
    if (auto* code = languageCode ? languageCode->GetComponent<engine::Sprite>() : nullptr) {
        std::string shown(LanguageCode(chosen).substr(0, 2));
        // The shift to capitals, "en" to "EN", works only for the plain letters a to z, so a
        // language code must begin with two of those.
        for (char& c : shown) c = static_cast<char>(c - 'a' + 'A');
        code->text = shown;
    }
}

}  // namespace epochs
