// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "game/skills/SkillScenario.hpp"

namespace epochs::testing {
namespace {

using SkillCardUse = SkillScenario;

// Plays the hand's cards as a player does, through script lines that press, carry and release
// them. A release over a cell leads to the sound, the reports and the effect, and the cost is
// taken only when the card has acted. Later tests cover the shortage, an occupied cell, a release
// off the board, the discount and the dimming.
TEST_F(SkillCardUse, TheSeedCarriedOntoAnEmptyCellPlantsAFoodCardAndPaysItsCost) {
    SetCounters(20, 10, 0);
    const SkillCard& seed = Card(SkillName::seed);
    const engine::Vec3 home = seed.gameObject().position();
    Run("drag-hand seed 3 1");
    ASSERT_NE(CardAt(3, 1), nullptr);
    EXPECT_EQ(CardAt(3, 1)->cardType, CardType::food);
    // The planted level follows the current food minimum, so the check holds whatever that minimum
    // is.
    EXPECT_EQ(CardAt(3, 1)->cardLevel, data().minFoodResoLvl);
    EXPECT_EQ(seed.gameObject().position(), home) << "the card springs back into the hand";
    Count();
    EXPECT_EQ(data().sourceIndustry, 10 - seed.skillValue);
    // The press plays the explanation's sound, the use its own.
    EXPECT_EQ(Sounds("Button"), 2);

    const auto& sent = AnalyticsSink::Recorded();
    // Needed before the subtraction below: the size is unsigned, and with fewer than two events
    // size() - 2 would wrap around to a huge index.
    ASSERT_GE(sent.size(), 2u);
    // Taken from the end, because other events may have been sent before the use.
    const AnalyticsEvent& mission = sent[sent.size() - 2];
    EXPECT_EQ(mission.service, AnalyticsSink::kPublisher);
    EXPECT_EQ(mission.event, "missionCompleted");
    const std::string stage = std::to_string(data().activeUpgradeLevel);
    // The whole list is compared, so names, values and their order all count.
    EXPECT_EQ(mission.parameters,
              (std::vector<std::pair<std::string, engine::json::Value>>{{"isTutorial", false},
                                                                        {"missionType", "SkillUsed"},
                                                                        {"missionName", "seed"},
                                                                        {"missionId", stage},
                                                                        {"userScore", 1}}));
    const AnalyticsEvent& custom = sent.back();
    EXPECT_EQ(custom.service, AnalyticsSink::kGameAnalytics);
    EXPECT_EQ(custom.event, "SkillUsed");
    EXPECT_EQ(custom.parameters.at(0).second.get<std::string>(), "Name=seed;Stage=" + stage + ";");
    const auto& log = game->log.lines;
    EXPECT_NE(std::find(log.begin(), log.end(), "seed"), log.end());
}

TEST_F(SkillCardUse, TheIndustryMustCoverTheCostAtTheMomentOfRelease) {
    struct Case {
        int industryBelowCost;
        bool used;
    };
    // Exactly the cost is enough and leaves 0; one less is refused and leaves everything in place.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.industryBelowCost);
        const int cost = Card(SkillName::seed).skillValue;
        SetCounters(20, cost - c.industryBelowCost, 0);
        // Reports add up over both rounds, so each round compares with its own starting count.
        const int reports = SkillUsedReports();
        Run("drag-hand seed 2 2");
        EXPECT_EQ(CardAt(2, 2) != nullptr, c.used);
        EXPECT_EQ(SkillUsedReports(), reports + (c.used ? 1 : 0));
        if (!c.used) {
            EXPECT_TRUE(sources().industryImageAnimator->IsPlaying("insufficientSource"))
                << "the industry counter shows its shortage";
        }
        Count();
        // The refused case is the one that starts a single point short, hence cost - 1 for the
        // untouched counter.
        EXPECT_EQ(data().sourceIndustry, c.used ? 0 : cost - 1);
        // The card planted in the first round would otherwise still occupy the cell that the
        // second round expects to be empty.
        ClearBoard();
        Settle();
    }
}

// A report and a sound tell only that the card was released over a cell, not that it acted: here
// both are there, while the human card stays and the industry remains 10.
TEST_F(SkillCardUse, ASeedOverACardPlaysItsSoundAndReportsButPaysNothing) {
    SetCounters(20, 10, 0);
    Place(1, 1, CardType::human);
    Settle();
    Run("drag-hand seed 1 1");
    EXPECT_EQ(CardAt(1, 1)->cardType, CardType::human);
    EXPECT_EQ(Sounds("Button"), 2);
    EXPECT_EQ(SkillUsedReports(), 1);
    Count();
    EXPECT_EQ(data().sourceIndustry, 10);
}

TEST_F(SkillCardUse, ACardReleasedOffTheBoardSpringsBackWithoutSoundOrReport) {
    SetCounters(20, 10, 0);
    const SkillCard& seed = Card(SkillName::seed);
    const engine::Vec3 home = seed.gameObject().position();
    // Halfway between the bottom row and the hand: more than 0.35 from every cell centre.
    Run("press-hand seed\nframes 1\nmove 0 -3.2\nframes 5\nrelease\nframes 1");
    EXPECT_EQ(seed.gameObject().position(), home);
    EXPECT_EQ(Sounds("Button"), 1) << "only the press's";
    EXPECT_EQ(SkillUsedReports(), 0);
    EXPECT_EQ(CardCount(), 0);
}

// A card missing from the hand does not stop the script; the message gives the script's own line
// number, counted from 1.
TEST_F(SkillCardUse, AHandCardThatIsNotShownIsLoggedAndTheScriptGoesOn) {
    Run("drag-hand rocket 1 1\nframes 1");
    const auto& log = game->log.lines;
    EXPECT_NE(std::find(log.begin(), log.end(), "script line 1: the rocket card is not shown in the hand"),
              log.end());
    EXPECT_EQ(CardCount(), 0);
}

// The reduction is taken from the card's own price, never from a price already lowered.
TEST_F(SkillCardUse, TheCostReductionIsTakenOnceHoweverOftenTheCardComesBack) {
    const int price = Card(SkillName::craft).baseValue;
    data().skillCostReduce = 2;
    SkillManager& hand = *SkillManager::Instance;
    // Each round takes the card out and puts it back with a discount of 2. A discount taken from
    // the last price would give price - 2, then price - 4, then price - 6.
    for (int round = 0; round < 3; ++round) {
        hand.SkillAdd(SkillName::craft);
        game->Frames(1);
        EXPECT_EQ(Card(SkillName::craft).skillValue, price - 2) << round;
        EXPECT_EQ(Card(SkillName::craft).valueText->text, std::to_string(price - 2));
        hand.SkillRemove(SkillName::craft);
        game->Frames(1);
    }
    // A discount 10 above the price would give -10 without the lower limit. The check follows
    // SkillAdd with no frame between, so the price is already worked out there.
    data().skillCostReduce = price + 10;
    hand.SkillAdd(SkillName::craft);
    EXPECT_EQ(Card(SkillName::craft).skillValue, 0) << "never below nothing";
}

TEST_F(SkillCardUse, TheDimOverlayFollowsTheIndustryFrameByFrame) {
    const SkillCard& seed = Card(SkillName::seed);
    // Makes a new dump on every call, so each check sees the current frame; it reads the first
    // entry of the hand, which has to be the seed.
    const auto dimmed = [this] { return Dump().at("skills").at(0).at("dimmed").get<bool>(); };
    SetCounters(20, seed.skillValue, 0);
    game->Frames(1);
    EXPECT_FALSE(dimmed()) << "exactly the cost is enough";
    // Written straight into the data, with no purchase or signal; one frame must be enough for the
    // overlay to notice, in both directions.
    data().sourceIndustry = seed.skillValue - 1;
    game->Frames(1);
    EXPECT_TRUE(dimmed());
    data().sourceIndustry = seed.skillValue;
    game->Frames(1);
    EXPECT_FALSE(dimmed());
}

}  // namespace
}  // namespace epochs::testing
