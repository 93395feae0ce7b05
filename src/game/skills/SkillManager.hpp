// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

class SkillActiveControl;

// The skill hand: shows a card when its skill is added, hides the card a successor replaces, and
// plays the technology panel's closing after a purchase.
class SkillManager : public engine::Component {
  public:
    static inline engine::Channel<> SpearSkillAddAction;
    static inline SkillManager* Instance = nullptr;

    engine::Ref<engine::Animator> newTechAnimator;
    std::vector<engine::Ref<SkillActiveControl>> activeControlList;

    void SkillAdd(SkillName skillName);
    void SkillRemove(SkillName skillName);
    void SpearSkillAdd();
    void NewTechPanelClose();
    engine::Co PanelClose();

    // The skill a newly added one replaces in the hand, if any.
    static std::optional<SkillName> Replaces(SkillName added);

    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

  private:
    void Hold(SkillName skillName);
    void ShowFirstCard(SkillName skillName, bool shown);
};

}  // namespace epochs
