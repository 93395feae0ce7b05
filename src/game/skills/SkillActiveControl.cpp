// SPDX-License-Identifier: MIT
#include "game/skills/SkillActiveControl.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {

// Looks up the skill's name among the recorded technology names, where a purchase adds its
// button's object name, and switches the object off when it is absent.
void SkillActiveControl::Start() {
    const auto& held = GameDatas::gameDataReso().activeSkills;
    if (std::find(held.begin(), held.end(), ToString(skillName)) == held.end()) gameObject().SetActive(false);
}

}  // namespace epochs
