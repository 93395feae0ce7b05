// SPDX-License-Identifier: MIT
#include "game/presentation/ControlWords.hpp"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/Drawing.hpp"
#include "engine/GameObject.hpp"
#include "game/language/Catalogue.hpp"
#include "game/model/GameDatas.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "game/skills/SkillActiveControl.hpp"

namespace epochs {

namespace {

// What is drawn, as a reader says it: colour tags left out, lines run together.
std::string Plain(std::string_view text) {
    // Copies what lies outside angle brackets and turns each line break into a space, so "Buy"
    // above "now" reads "Buy now". Text after an opening bracket that is never closed is dropped.
    std::string plain;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            plain += c == '\n' ? ' ' : c;
        }
    }
    const std::size_t first = plain.find_first_not_of(' ');
    // Text made only of tags and blanks comes back empty, which the callers take as nothing found,
    // so they go on looking.
    if (first == std::string::npos) return {};
    return plain.substr(first, plain.find_last_not_of(' ') - first + 1);
}

// The first text drawn on the control or within it, as the eye reads it.
std::string DrawnText(const engine::GameObject& object) {
    // A hidden object ends the search for everything below it, so text the player cannot see is
    // not spoken.
    if (!object.activeSelf()) return {};
    if (const auto* look = object.GetComponent<engine::Sprite>()) {
        if (std::string text = Plain(look->text); !text.empty()) return text;
    }
    // Depth first: an object's own text wins over its children's, and an earlier child's whole
    // subtree over a later child.
    for (const engine::GameObject* child : object.children()) {
        if (std::string text = DrawnText(*child); !text.empty()) return text;
    }
    return {};
}

// A settings row names its control by the label on its left, on the same line.
std::string RowLabel(const engine::GameObject& control) {
    const engine::GameObject* row = control.parent();
    if (row == nullptr) return {};
    for (const engine::GameObject* child : row->children()) {
        if (child == &control || child->name() != "Label") continue;
        // Both are children of the same row, so their local heights compare directly. The match is
        // exact: a label set even slightly higher or lower is not taken.
        if (child->localPosition().y != control.localPosition().y) continue;
        if (std::string text = DrawnText(*child); !text.empty()) return text;
    }
    return {};
}

// One key for the controls that differ only by a number ("Cloud3").
std::string_view Family(std::string_view name) {
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) != 0) name.remove_suffix(1);
    // Strips the whole run of digits at the end, so "Cloud12" gives "Cloud" too; digits elsewhere
    // in the name stay.
    return name;
}

}  // namespace

// The switches of the settings menu and where their state is kept.
std::optional<bool> ControlWords::SwitchState(std::string_view name) {
    const PlayerSettings& settings = PlayerSettings::Current();
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    const std::array<std::pair<std::string_view, bool>, 5> switches{{
        {"SoundToggle", data.soundSetting},
        {"VibrationToggle", data.vibrationSetting},
        {"ColorBlindToggle", settings.colorBlind},
        {"ReducedMotionToggle", settings.ReducedMotion()},
        {"LargeTextToggle", settings.largeText},
    }};
    for (const auto& [switchName, on] : switches) {
        if (switchName == name) return on;
    }
    // No value means the control is not a switch, which is different from a switch that is off;
    // Sentence relies on the difference.
    return std::nullopt;
}

// Tries the sources of a label from the most specific to the most general: skill card, technology
// choice, catalogue entry for the name's family, label in the same row, text drawn on the control,
// and last the object's name. The order matters, since a control can match several of them.
ControlWords ControlWords::Of(const engine::GameObject& control) {
    const Catalogue& texts = Catalogue::Current();
    const std::string& name = control.name();
    ControlWords words;
    // Found apart from the label, so a switch carries its state whichever branch below names it.
    words.on = SwitchState(name);
    if (const auto* card = control.GetComponent<SkillActiveControl>()) {
        const std::string skill(ToString(card->skillName));
        words.handCard = true;
        // A card with no catalogue entry is read by its skill's own name.
        words.label = texts.Find("card." + skill).value_or(skill);
    } else if (const auto title = texts.Find("technology." + name + ".title")) {
        const std::string what = texts.Find("technology." + name).value_or("");
        // A choice whose description is missing or empty is read by its title alone.
        words.label =
            what.empty() ? *title : Fill(texts.Text("spoken.choice"), {{"title", *title}, {"text", what}});
    } else if (const auto icon = texts.Find("spoken.control." + std::string(Family(name)))) {
        // "Cloud3" is looked up as "spoken.control.Cloud", so one entry serves the whole numbered
        // family.
        words.label = *icon;
    } else if (std::string row = RowLabel(control); !row.empty()) {
        words.label = std::move(row);
    } else if (std::string drawn = DrawnText(control); !drawn.empty()) {
        words.label = std::move(drawn);
    } else {
        words.label = name;
    }
    return words;
}

// Picks the sentence by what the control is: a hand card first, then a plain button when `on`
// holds no value. Past those two tests `on` has a value, so the last line may dereference it.
std::string ControlWords::Sentence() const {
    const Catalogue& texts = Catalogue::Current();
    if (handCard) return Fill(texts.Text("spoken.handCard"), {{"card", label}});
    if (!on) return Fill(texts.Text("spoken.button"), {{"label", label}});
    return Fill(texts.Text("spoken.switch"),
                {{"label", label}, {"state", texts.Text(*on ? "spoken.on" : "spoken.off")}});
}

}  // namespace epochs
