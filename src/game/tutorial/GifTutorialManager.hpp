// SPDX-License-Identifier: MIT
#pragma once

#include <array>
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

    engine::Ref<engine::GameObject> activePanel;
    engine::Ref<engine::GameObject> blackBg;

    // Opens the hint of a skill: its own panel or the one its hint data shows instead (the seed opens
    // the spear's). A skill whose hint has no panel opens nothing and leaves the board to the player.
    void SkillActive(SkillName skillName);
    // Closes the open hint; the board is the player's again unless a new era's banner still shows.
    void SkillPanelClose();
    bool HintShown() const;
    // The skill whose own panel is shown, if any (the spear's, when the seed opened it).
    std::optional<SkillName> ShownSkill();
    // The skill's own panel, which the scene sets; empty for a skill that shows another's.
    engine::Ref<engine::GameObject>& PanelOf(SkillName skillName);
    // The panel a skill's hint opens, if there is one.
    engine::GameObject* OpenedBy(SkillName skillName);

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    std::array<engine::Ref<engine::GameObject>, kSkillNameCount> panels_;
};

}  // namespace epochs
