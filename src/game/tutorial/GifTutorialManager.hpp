// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// The animated hints that teach each new skill: one panel per skill over a dark backdrop. While a
// hint is open the board takes no input.
class GifTutorialManager : public engine::Component {
  public:
    static inline GifTutorialManager* instance = nullptr;

    engine::Ref<engine::GameObject> spear, craft, currency, fertilizer, gunpower, mechanic, radio, religi,
        plane, rocket, train, wheel;
    engine::Ref<engine::GameObject> activePanel;
    engine::Ref<engine::GameObject> blackBg;

    // Opens the hint of a skill; the seed, which has no hint of its own, opens the spear's.
    void SkillActive(SkillName skillName);
    // Closes the open hint; the board is the player's again unless a new era's banner still shows.
    void SkillPanelClose();
    bool HintShown() const;
    // The skill whose hint panel is shown, if any (the spear's panel, which also serves the seed, reads
    // as the spear).
    std::optional<SkillName> ShownSkill();
    // The panel field that serves a skill.
    engine::Ref<engine::GameObject>& PanelOf(SkillName skillName);

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace epochs
