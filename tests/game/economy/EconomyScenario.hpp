// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/economy/SourceManager.hpp"
#include "game/model/GameStates.hpp"
#include "game/services/AnalyticsSink.hpp"
#include "game/skills/SkillOpener.hpp"
#include "game/skills/TechnologyData.hpp"
#include "game/tutorial/SkillHintData.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::testing {

// The real game scene with an empty board and no beasts, for the counters, the technology panel, the
// hand and the eras. Human points arrive as a merge would bring them, through SourceUpdateAction.
class EconomyScenario : public BoardScenario {
  protected:
    // The designer's level of a technology: a rule's cards up to it rise one above it.
    static int TechnologyLevel(const std::string& name) {
        std::vector<std::string> problems;
        for (const auto& era : LoadTechnologies(problems).eras) {
            for (const TechnologyEntry& entry : era) {
                if (entry.name == name) return entry.skillLevel;
            }
        }
        ADD_FAILURE() << "no technology " << name;
        return 0;
    }

    void SetUp() override {
        BoardScenario::SetUp();
        ResourceSystem::Instance->beastRate = 0.0f;
        data().beastRate = 0.0f;
        // The starting layout's scans keep the board busy one after another for a while.
        Settle();
    }

    SourceManager& sources() { return *SourceManager::Instance; }

    // Puts the counters where a test needs them, as a loaded game would have them.
    void SetCounters(int food, int industry, int human) {
        data().sourceFood = food;
        data().sourceIndustry = industry;
        data().sourceHuman = human;
        sources().DataUpdate();
        sources().SetData();
    }

    void Gain(CardType kind, int amount) { SourceManager::SourceUpdateAction.Raise(kind, amount); }

    int Threshold() { return data().upgradeLevels[static_cast<std::size_t>(data().activeUpgradeLevel)]; }

    std::vector<std::string> Strings(const char* key) {
        std::vector<std::string> out;
        const engine::json::Value dump = Dump();
        for (const auto& item : dump.at(key)) out.push_back(item.get<std::string>());
        return out;
    }
    std::string Text(const char* key) { return Dump().at("texts").at(key).get<std::string>(); }
    bool PanelShown(const std::string& name) {
        const auto panels = Strings("panels");
        return std::find(panels.begin(), panels.end(), name) != panels.end();
    }
    std::vector<std::string> Offer() { return Strings("offer"); }
    std::vector<std::string> Hand() { return Strings("hand"); }

    // Brings the human points up to the threshold and lets the panel open.
    void OpenPanel() {
        const int missing = std::max(0, Threshold() - data().sourceHuman);
        Gain(CardType::human, missing == 0 ? 0 : missing);
        for (int frame = 0; frame < 600 && !PanelShown("TechPanel"); ++frame) game->Frames(1);
        ASSERT_TRUE(PanelShown("TechPanel"));
    }

    // Opens the panel in the technology's era with every technology listed before it already bought,
    // so that it is the first one offered.
    void OfferFirst(const std::string& name) {
        const SkillOpener& panel = *SkillOpener::Instance;
        for (int era = 0; era < kEraCount; ++era) {
            const auto& list = panel.EraTechs(static_cast<Eras>(era));
            const auto it =
                std::find_if(list.begin(), list.end(), [&](const auto& b) { return b->name() == name; });
            if (it == list.end()) continue;
            data().activeEra = static_cast<Eras>(era);
            auto& held = data().activeSkills;
            for (const auto& button : list) std::erase(held, button->name());
            for (auto before = list.begin(); before != it; ++before) held.push_back((*before)->name());
            OpenPanel();
            ASSERT_FALSE(Offer().empty());
            ASSERT_EQ(Offer().front(), name);
            return;
        }
        FAIL() << "no technology named " << name;
    }

    void Buy(const std::string& name) { Run("click " + name); }

    bool HintShown() { return !Dump().find("hint")->is_null(); }
    // Closes a skill's hint as a player does: once its close control has appeared.
    void CloseHint() {
        if (!HintShown()) return;
        game->Wait(LoadSkillHintData(hintProblems).closeDelay);
        Run("click HintClose");
    }
    std::vector<std::string> hintProblems;

    bool Holds(const std::string& name) {
        const auto& held = data().activeSkills;
        return std::find(held.begin(), held.end(), name) != held.end();
    }

    std::size_t Played(const std::string& clip) {
        return static_cast<std::size_t>(std::count_if(game->audio.played.begin(), game->audio.played.end(),
                                                      [&](const auto& p) { return p.clip == clip; }));
    }
};

}  // namespace epochs::testing
