// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/skills/TechnologyData.hpp"

namespace epochs {
namespace {

// The designer data's traps: skill cards that the rules of their own time make useless or never worth
// their price. Each rule below is read from the technologies and the hand as they stand, era by era.

// What the technologies bought so far make of the rules: each kind's cap and minimum level, the
// printing press's discount, the food bonus of every food merge.
struct Rules {
    std::array<int, 3> caps{1, 1, 1};
    std::array<int, 3> minimum{1, 1, 1};
    int discount = 0;
    int foodBonus = 0;

    void Apply(const TechnologyEntry& entry) {
        if (entry.kind == TechnologyEntry::Kind::resource && IsResource(entry.resoType))
            caps[static_cast<std::size_t>(entry.resoType)] = entry.skillLevel;
        if (entry.kind != TechnologyEntry::Kind::other) return;
        switch (entry.otherUpgrade) {
            case OtherUpgrade::cropRotat:
                minimum[0] = entry.skillLevel + 1;
                break;
            case OtherUpgrade::steel:
                minimum[1] = entry.skillLevel + 1;
                break;
            case OtherUpgrade::market:
                minimum[2] = entry.skillLevel + 1;
                break;
            case OtherUpgrade::printing:
                discount = entry.skillLevel;
                break;
            case OtherUpgrade::spices:
                foodBonus = 1;
                break;
            case OtherUpgrade::biology:
                foodBonus = entry.skillLevel;
                break;
            default:
                break;
        }
    }
};

class SkillCardWorth : public ::testing::Test {
  protected:
    void SetUp() override {
        catalog = LoadTechnologies(problems);
        hand = LoadHandCards(problems);
        ASSERT_TRUE(problems.empty());
    }

    // The era whose technology grants the skill; the seed is held from the start.
    int EraOf(SkillName skill) const {
        if (skill == SkillName::seed) return 0;
        for (std::size_t era = 0; era < catalog.eras.size(); ++era) {
            for (const TechnologyEntry& entry : catalog.eras[era]) {
                if (entry.kind == TechnologyEntry::Kind::skill && entry.skillname == skill)
                    return static_cast<int>(era);
            }
        }
        return -1;
    }

    // The rules when an era begins: every technology of the eras before it is bought (an era ends only
    // with its last one), none of its own yet. With `ownEra`, every one of its own too.
    Rules RulesAt(int era, bool ownEra = false) const {
        Rules rules;
        for (int e = 0; e < era + (ownEra ? 1 : 0) && e < kEraCount; ++e) {
            for (const TechnologyEntry& entry : catalog.eras[static_cast<std::size_t>(e)]) rules.Apply(entry);
        }
        return rules;
    }

    int Price(SkillName skill, const Rules& rules) const {
        const auto card =
            std::find_if(hand.begin(), hand.end(), [&](const auto& c) { return c.skill == skill; });
        EXPECT_NE(card, hand.end()) << ToString(skill);
        return card == hand.end() ? 0 : std::max(0, card->cost - rules.discount);
    }

    std::vector<std::string> problems;
    TechnologyCatalog catalog;
    std::vector<HandCardEntry> hand;
};

// The level a card-making or level-raising card leaves its card at, by the skill table: the seed plants
// the food minimum, the fertilizer grows a level 3 food card (within the minimum and the cap), the
// level-up cards raise to 2, 3 and 4 (within the cap).
int MadeLevel(SkillName skill, const Rules& rules, CardType kind = CardType::food) {
    const auto k = static_cast<std::size_t>(kind);
    switch (skill) {
        case SkillName::seed:
            return rules.minimum[0];
        case SkillName::fertilizer:
            return std::clamp(3, rules.minimum[0], std::max(rules.minimum[0], rules.caps[0]));
        case SkillName::craft:
            return std::min(2, rules.caps[k]);
        case SkillName::currency:
            return std::min(3, rules.caps[k]);
        case SkillName::mechanization:
            return std::min(4, rules.caps[k]);
        default:
            return 0;
    }
}

TEST_F(SkillCardWorth, TheFertilizerGrowsAHigherCardThanTheSeedItReplaces) {
    const int era = EraOf(SkillName::fertilizer);
    ASSERT_GE(era, 0);
    for (const bool ownEra : {false, true}) {
        const Rules rules = RulesAt(era, ownEra);
        EXPECT_GT(MadeLevel(SkillName::fertilizer, rules), MadeLevel(SkillName::seed, rules))
            << "when the fertilizer is offered" << (ownEra ? ", its era's rules bought first" : "")
            << ", the seed already plants food cards of level " << rules.minimum[0];
    }
}

// Laid where its card completes a three, a card earns the three's merge: more than it costs, or nobody
// who counts would ever lay it.
TEST_F(SkillCardWorth, EveryCardThatMakesOrRaisesACardEarnsMoreThanItsPriceByTheThreeItCompletes) {
    for (const SkillName skill : {SkillName::seed, SkillName::fertilizer, SkillName::craft,
                                  SkillName::currency, SkillName::mechanization}) {
        const int era = EraOf(skill);
        ASSERT_GE(era, 0) << ToString(skill);
        const Rules rules = RulesAt(era);
        const int level = MadeLevel(skill, rules);
        const int earned = 3 * level + rules.foodBonus;
        EXPECT_GT(earned, Price(skill, rules))
            << ToString(skill) << " makes a level " << level << " card, whose three pays " << earned;
    }
}

// A level-up card raises only cards below its level; once every kind's new cards start at that level,
// it has nothing left to raise but the few older cards.
TEST_F(SkillCardWorth, EveryLevelUpCardFindsNewCardsBelowItsLevelForAsLongAsItIsHeld) {
    const std::vector<SkillName> chain{SkillName::craft, SkillName::currency, SkillName::mechanization};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const int from = EraOf(chain[i]);
        const int until = i + 1 < chain.size() ? EraOf(chain[i + 1]) : kEraCount - 1;
        ASSERT_GE(from, 0);
        for (int era = from; era <= until; ++era) {
            const Rules rules = RulesAt(era, true);
            bool anyBelow = false;
            for (const CardType kind : {CardType::food, CardType::industry, CardType::human})
                anyBelow |= rules.minimum[static_cast<std::size_t>(kind)] < MadeLevel(chain[i], rules, kind);
            EXPECT_TRUE(anyBelow) << ToString(chain[i]) << " in era " << era
                                  << ": every kind starts at its level";
        }
    }
}

}  // namespace
}  // namespace epochs
