// SPDX-License-Identifier: MIT
#include "platform/headless/SkillDump.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "game/model/GameDatas.hpp"
#include "game/skills/InactivePanel.hpp"
#include "game/skills/SkillActiveControl.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillHelper.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillPopup.hpp"

namespace epochs::headless {

namespace {

// Writes the keys "skills", "hints" and "popup" into the object the caller has open in the writer.
// WriteSkillState calls one helper for each, in that order, and the helpers read the live game
// objects through their static instances. Where an instance is missing its key is still written,
// as an empty array or as a popup that is not shown with empty text.
bool Held(SkillName skill) {
    const auto& held = GameDatas::gameDataReso().activeSkills;
    return std::find(held.begin(), held.end(), ToString(skill)) != held.end();
}

// The cards whose skill is held or which stand in the hand, in the hand's order.
void WriteSkills(engine::json::Writer& w) {
    w.Key("skills");
    w.BeginArray();
    if (SkillManager::Instance != nullptr) {
        for (const auto& control : SkillManager::Instance->activeControlList) {
            if (!control) continue;
            const engine::GameObject& card = control->gameObject();
            const bool shown = card.activeInHierarchy();
            // A card out of the hand is listed only while its skill is held, and then with "shown"
            // false.
            if (!shown && !Held(control->skillName)) continue;
            const auto* skill = card.GetComponent<SkillCard>();
            const auto* dim = card.GetComponentInChildren<InactivePanel>(true);
            w.BeginObject();
            w.Key("name");
            w.String(ToString(control->skillName));
            w.Key("cost");
            // A card without a SkillCard component is written with cost 0.
            w.Int(skill != nullptr ? skill->skillValue : 0);
            w.Key("dimmed");
            // A hidden card counts as not dimmed, whatever its panel says.
            w.Bool(shown && dim != nullptr && dim->Dimmed());
            w.Key("shown");
            w.Bool(shown);
            w.EndObject();
        }
    }
    w.EndArray();
}

void WriteHints(engine::json::Writer& w) {
    w.Key("hints");
    w.BeginArray();
    if (const SkillHelper* helper = SkillHelper::instance) {
        // Lit cells come out column by column, so [0, 5] stands before [1, 0].
        for (int x = 0; x < SkillHelper::kColumns; ++x) {
            for (int y = 0; y < SkillHelper::kRows; ++y) {
                if (!helper->Lit(x, y)) continue;
                w.BeginArray();
                w.Int(x);
                w.Int(y);
                w.EndArray();
            }
        }
    }
    w.EndArray();
}

void WritePopup(engine::json::Writer& w) {
    const SkillPopup* popup = SkillPopup::instance;
    const bool shown = popup != nullptr && popup->Shown();
    w.Key("popup");
    w.BeginObject();
    w.Key("shown");
    w.Bool(shown);
    w.Key("text");
    // Text left in a hidden popup is not written.
    w.String(shown && popup->exText ? popup->exText->text : std::string());
    w.EndObject();
}

}  // namespace

void WriteSkillState(engine::json::Writer& w, const engine::World&) {
    WriteSkills(w);
    WriteHints(w);
    WritePopup(w);
}

}  // namespace epochs::headless
