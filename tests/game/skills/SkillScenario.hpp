// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/economy/EconomyScenario.hpp"
#include "game/skills/SkillActiveControl.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillManager.hpp"

namespace epochs::testing {

// The real game scene with an empty board, for using the cards of the skill hand.
class SkillScenario : public EconomyScenario {
  protected:
    // Puts a skill's card into the hand, as a purchase would.
    void Hold(SkillName skill) {
        if (skill == SkillName::spear) {
            SkillManager::SpearSkillAddAction.Raise();
        } else {
            SkillManager::Instance->SkillAdd(skill);
        }
        game->Frames(1);
    }

    SkillCard& Card(SkillName skill) {
        SkillCard* found = nullptr;
        for (const auto& control : SkillManager::Instance->activeControlList) {
            if (control->skillName == skill) found = control->gameObject().GetComponent<SkillCard>();
        }
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // Lets the counters finish counting.
    void Count() { game->Wait(2.0); }

    int Sounds(const std::string& clip) {
        int n = 0;
        for (const auto& played : game->audio.played) n += played.clip == clip ? 1 : 0;
        return n;
    }

    int SkillUsedReports() {
        int n = 0;
        for (const AnalyticsEvent& event : AnalyticsSink::Recorded()) n += event.event == "SkillUsed" ? 1 : 0;
        return n;
    }

    std::vector<std::pair<int, int>> Hints() {
        std::vector<std::pair<int, int>> cells;
        // Held by name: a loop over a member of the temporary dump would outlive it.
        const engine::json::Value dump = Dump();
        for (const auto& cell : dump.at("hints"))
            cells.emplace_back(cell.at(0).get<int>(), cell.at(1).get<int>());
        return cells;
    }
};

}  // namespace epochs::testing
