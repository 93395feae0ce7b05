// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/EconomyScenario.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/tutorial/GifTutorialManager.hpp"

namespace epochs::testing {
namespace {

// Buys technologies through the game's own panel and checks the price, the reports and the effect
// on the rules, the hand and the board. The base fixture fills the counters and collects the food
// amounts reported while a test runs. The table fixture built on it lays out a situation, puts the
// wanted technology on offer, presses it and checks twice, at once and about a second later,
// because some effects are delayed. A technology has to be on offer before it is pressed, so
// OpenPanel or OfferFirst comes before Buy in these tests.
class Purchase : public EconomyScenario {
  protected:
    void SetUp() override {
        EconomyScenario::SetUp();
        SetCounters(400, 40, 0);
        foodGains = engine::ScopedConnection(
            SourceManager::SourceUpdateAction,
            SourceManager::SourceUpdateAction.Subscribe([this](CardType kind, int v) {
                // Amounts are kept one by one instead of being summed, so a test can tell three
                // gains of 2 from a single gain of 6.
                if (kind == CardType::food) foodGainsSeen.push_back(v);
            }));
    }

    // Declared before the connection because members are destroyed in reverse order: the
    // connection goes first, while the vector its handler writes to still exists.
    std::vector<int> foodGainsSeen;
    engine::ScopedConnection foodGains;
};

TEST_F(Purchase, PaysTheThresholdRecordsReportsAndLogs) {
    SetCounters(40, 40, 5);
    OpenPanel();
    // Read after the panel is open, so that the difference checked below holds nothing but the
    // price of this purchase, 3 points.
    const int human = data().sourceHuman;
    Buy("Hunting");
    EXPECT_EQ(data().activeUpgradeLevel, 1);
    EXPECT_EQ(data().sourceHuman, human - 3);
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    EXPECT_TRUE(Holds("Hunting"));
    EXPECT_EQ(Played("Button"), 1u);
    EXPECT_EQ(data().sourceIndustry, 40) << "a technology costs no industry";
    // The counter already shows the next goal: the level is now 1, so the number after the slash
    // is upgradeLevels[1].
    EXPECT_EQ(Text("human"), std::to_string(human - 3) + "/" + std::to_string(data().upgradeLevels[1]));

    const engine::json::Value dump = Dump();
    const auto& events = dump.at("analytics");
    // One purchase sends exactly two events, and the indexes below rely on the publisher's being
    // the first.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at("service").get<std::string>(), "publisher");
    const engine::json::Value& powerUp = events[0].at("parameters");
    EXPECT_EQ(powerUp.at("missionId").get<std::string>(), "1");
    EXPECT_EQ(powerUp.at("missionType").get<std::string>(), "Tecnology");
    EXPECT_EQ(powerUp.at("missionAttempt").get<std::int64_t>(), 1);
    EXPECT_EQ(powerUp.at("powerUpName").get<std::string>(), "Hunting");
    EXPECT_EQ(events[1].at("service").get<std::string>(), "gameAnalytics");
    EXPECT_EQ(events[1].at("event").get<std::string>(), "TechUnlocked");
    EXPECT_EQ(events[1].at("parameters").at("value").get<std::string>(), "Order=1;TechName=Hunting;");
    const auto& log = game->log.lines;
    EXPECT_NE(std::find(log.begin(), log.end(), "Order=1;TechName=Hunting;"), log.end());
}

TEST_F(Purchase, TheTenthTechnologySendsOrderTen) {
    // Writing the level directly spares nine purchases; the one made here takes it from 9 to 10,
    // which is the order both services must receive.
    data().activeUpgradeLevel = 9;
    data().activeSkills.push_back("Hunting");
    OpenPanel();
    Buy("Farming");
    ASSERT_EQ(AnalyticsSink::Recorded().size(), 2u);
    // Parameters are read by position here, not by name, so a change in the order they are sent in
    // breaks this test even when the values are right.
    EXPECT_EQ(AnalyticsSink::Recorded()[0].parameters[0].second.get<std::string>(), "10");
    EXPECT_EQ(AnalyticsSink::Recorded()[1].parameters[0].second.get<std::string>(),
              "Order=10;TechName=Farming;");
}

TEST_F(Purchase, TheButtonShrinksAwayAndThePanelClosesOnTime) {
    OpenPanel();
    engine::GameObject* button = world().Find("Tools");
    Buy("Tools");
    // The scale is compared with an exact zero, so the shrinking has to be finished by 0.41
    // seconds, not merely close to its end.
    game->Wait(0.41);
    EXPECT_EQ(button->localScale(), engine::Vec3{});
    EXPECT_EQ(sources().newTechAnimator->currentState(), "NewTechClose");
}

// Each kind of technology and each rule change, bought from the real panel: `before` lays out what
// the effect acts on, `at0` is checked right after the press and `at1` once its delayed work is done.
struct Row {
    const char* name;
    // Each of the three functions may be left empty, written as {} in the tables, because Check
    // tests it before the call.
    std::function<void()> before;
    std::function<void()> at0;
    std::function<void()> at1;
};

class PurchaseTable : public Purchase {
  protected:
    // Rows checked in one test share one game, so what an earlier row bought stays in force unless
    // the next `before` resets it. The order is fixed: the layout settles before the offer is
    // made, and the purchase is finished before the next row begins.
    void Check(const Row& row) {
        SCOPED_TRACE(row.name);
        if (row.before) row.before();
        Settle();
        OfferFirst(row.name);
        Buy(row.name);
        if (row.at0) row.at0();
        // Delayed effects come one second after the press; the extra tenth puts `at1` safely past
        // them.
        game->Wait(1.1);
        if (row.at1) row.at1();
        FinishPurchase();
    }

    // Lets the panel hide and, when the purchase ended an era, the banner go.
    void FinishPurchase() {
        game->Wait(0.3);
        CloseHint();
        if (PanelShown("EraBanner")) Run("click EraBanner");
        game->Frames(2);
    }

    // An empty cell gives -1, so a comparison with an expected level fails with a message instead
    // of reading through a null card.
    int Level(int x, int y) { return CardAt(x, y) != nullptr ? CardAt(x, y)->cardLevel : -1; }
};

TEST_F(PurchaseTable, SkillTechnologiesPutTheirCardIntoTheHand) {
    const std::vector<std::pair<const char*, const char*>> skills = {
        {"Hunting", "spear"},
        {"Carts", "wheel"},
        {"Craftsmanship", "craft"},
        {"Temples", "religious"},
        {"Coinage", "currency"},
        {"Gunpowder", "gunpower"},
        {"Railways", "train"},
        {"Fertilizers", "fertilizer"},
        {"Shelters", "radioresistance"},
        {"AssemblyLines", "mechanization"},
        {"Aviation", "plane"},
        {"Rocketry", "rocket"},
    };
    for (const auto& [tech, skill] : skills) {
        // A lambda cannot capture a structured binding before C++20, hence the named copy; as a
        // std::string it can also be compared with the names in the hand.
        const std::string name = skill;
        Check({tech,
               [this] { data().activeSkills = {"seed"}; },
               [this, name] {
                   EXPECT_TRUE(Holds(name));
                   const auto hand = Hand();
                   EXPECT_NE(std::find(hand.begin(), hand.end(), name), hand.end());
               },
               {}});
        // A skill technology leaves two names behind: the card's, checked right after the press,
        // and its own, checked here.
        EXPECT_TRUE(Holds(tech));
    }
}

TEST_F(PurchaseTable, ResourceTechnologiesSetTheCap) {
    const std::vector<std::tuple<const char*, CardType, int>> caps = {
        {"Farming", CardType::food, 2},   {"Tools", CardType::industry, 2},
        {"Kinship", CardType::human, 2},  {"Workshops", CardType::industry, 5},
        {"Internet", CardType::human, 8},
    };
    for (const auto& [tech, kind, level] : caps) {
        const CardType capped = kind;
        const int expected = level;
        Check(
            {tech,
             [this] { data().foodMaxCardLevel = data().industryMaxCardLevel = data().humanMaxCardLevel = 9; },
             [this, capped, expected] {
                 const int cap = capped == CardType::food       ? data().foodMaxCardLevel
                                 : capped == CardType::industry ? data().industryMaxCardLevel
                                                                : data().humanMaxCardLevel;
                 EXPECT_EQ(cap, expected) << "set, not raised";
             },
             {}});
    }
}

TEST_F(PurchaseTable, RuleChanges) {
    // The rows run in this order on one game. Democracy's 3 is therefore the total with Diplomacy
    // already bought, not 1 + 3 = 4.
    const std::vector<Row> rows = {
        {"Diplomacy", {}, [this] { EXPECT_EQ(data().extraCulturePassive, 1); }, {}},
        {"Democracy", {}, [this] { EXPECT_EQ(data().extraCulturePassive, 3); }, {}},
        {"SpiceTrade", {}, [this] { EXPECT_EQ(data().extraFoodPassive, 1); }, {}},
        {"Medicine",
         [this] { data().extraFoodPassive = 1; },
         [this] { EXPECT_EQ(data().extraFoodPassive, 2) << "replaces the spices' bonus"; },
         {}},
        {"PrintingPress",
         {},
         [this] {
             EXPECT_EQ(data().skillCostReduce, 1);
             // Without this flag the loop would pass without checking anything if no seed card
             // were in play.
             bool seen = false;
             for (SkillCard* card : SkillCard::InPlay()) {
                 if (card->skillName != SkillName::seed) continue;
                 seen = true;
                 EXPECT_EQ(card->skillValue, 1);
                 EXPECT_EQ(card->valueText->text, "1");
             }
             EXPECT_TRUE(seen);
         },
         {}},
        {"Motorways",
         [this] {
             // Both cards are on the board before the purchase, so the checks cover cards already
             // in play as well as the default for new ones.
             Place(0, 0, CardType::food, 1);
             Place(3, 3, CardType::human, 1);
         },
         [this] {
             EXPECT_EQ(data().defaultMovement, 2);
             EXPECT_EQ(CardAt(0, 0)->movement, 2);
             EXPECT_EQ(CardAt(3, 3)->movement, 2);
         },
         {}},
    };
    for (const Row& row : rows) Check(row);
}

// The new movement overwrites the card's own, even a higher one: 3 becomes 2. No time passes
// between the purchase and the check, so the change must happen within the press.
TEST_F(PurchaseTable, MotorwaysEndsARaisedMovementAtOnce) {
    Place(2, 2, CardType::food, 1);
    Settle();
    // As a skill leaves a card for its next move.
    GridSystem::Instance->CellObject(2, 2)->GetComponent<Resource>()->gridObject->movement = 3;
    OfferFirst("Motorways");
    Buy("Motorways");
    EXPECT_EQ(CardAt(2, 2)->movement, 2);
}

TEST_F(PurchaseTable, LowerLevelsAreRaisedASecondLaterAndNewCardsStartAbove) {
    struct Case {
        const char* tech;
        CardType kind;
    };
    for (const Case& c : {Case{"CropRotation", CardType::food}, Case{"Markets", CardType::human},
                          Case{"SteelMills", CardType::industry}}) {
        SCOPED_TRACE(c.tech);
        ClearBoard();
        data().foodMaxCardLevel = data().industryMaxCardLevel = data().humanMaxCardLevel = 4;
        // The technology of the previous round raised one of these minimums, so all three go back
        // to 1; the caps of 4 leave room for a raise.
        data().minFoodResoLvl = data().minIndustryResoLvl = data().minHumanResoLvl = 1;
        // Levels 1, 2 and 3 lie below, around and above the raise. With a technology level of 1
        // they end as 2, 2 and 3; with 2, all three end at 3. The gaps keep them from being
        // neighbours.
        Place(0, 0, c.kind, 1);
        Place(2, 0, c.kind, 2);
        Place(4, 0, c.kind, 3);
        Place(0, 4, c.kind == CardType::food ? CardType::human : CardType::food, 1);
        Settle();
        // Remembered to compare identity later: a card replaced by a new one of level 3 would pass
        // the level check but not this one.
        const engine::GameObject* top = GridSystem::Instance->CellObject(4, 0);
        OfferFirst(c.tech);
        Buy(c.tech);
        // 0.95 and then 0.1 seconds put one check on each side of the one-second delay.
        game->Wait(0.95);
        EXPECT_EQ(Level(0, 0), 1) << "nothing moves before the second is up";
        game->Wait(0.1);
        const int level = TechnologyLevel(c.tech);
        ASSERT_LT(level, 3) << "the case wants a card above the technology's level";
        EXPECT_EQ(Level(0, 0), level + 1);
        EXPECT_EQ(Level(2, 0), std::max(2, level + 1));
        EXPECT_EQ(Level(4, 0), 3);
        EXPECT_EQ(GridSystem::Instance->CellObject(4, 0), top) << "a card above the level is left alone";
        EXPECT_EQ(Level(0, 4), 1) << "other kinds are left alone";
        const int minimum = c.kind == CardType::food       ? data().minFoodResoLvl
                            : c.kind == CardType::industry ? data().minIndustryResoLvl
                                                           : data().minHumanResoLvl;
        EXPECT_EQ(minimum, level + 1);
        // This loop does not go through Check, so it leaves time of its own for the purchase to
        // end before the next round clears the board.
        game->Wait(1.3);
    }
}

TEST_F(PurchaseTable, ElectricityTakesTheGunpowderAtOnceAndTheBeastsASecondLater) {
    SkillManager::Instance->SkillAdd(SkillName::gunpower);
    data().beastRate = 10.0f;
    Place(0, 0, CardType::beast);
    Place(2, 3, CardType::beast);
    Place(5, 7, CardType::beast);
    Settle();
    OfferFirst("Electricity");
    // Cleared after the offer is made, so that only gains from the purchase itself are counted.
    foodGainsSeen.clear();
    Buy("Electricity");
    EXPECT_FALSE(Holds("gunpower"));
    auto hand = Hand();
    EXPECT_EQ(std::find(hand.begin(), hand.end(), "gunpower"), hand.end());
    game->Wait(0.9);
    EXPECT_TRUE(foodGainsSeen.empty());
    const int food = data().sourceFood;
    game->Wait(0.2);
    EXPECT_EQ(foodGainsSeen, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(data().beastRate, 0.0f);
    // The gains are reported at the one-second mark, but the beasts still need time to leave; only
    // then are the empty board and the total, 3 times 2 = 6, checked.
    game->Wait(1.5);
    EXPECT_EQ(CardCount(), 0) << "every beast has played its exit";
    EXPECT_EQ(data().sourceFood, food + 6);
}

TEST_F(PurchaseTable, SpaceAgeWinsTheGameASecondLater) {
    OfferFirst("SpaceAge");
    const std::size_t cardUps = Played("CardUp");
    Buy("SpaceAge");
    // Other purchases go back to the game state at once; this one keeps the board locked during
    // the second before the win panel appears.
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
    game->Wait(0.9);
    EXPECT_FALSE(PanelShown("WinPanel"));
    game->Wait(0.2);
    EXPECT_TRUE(PanelShown("WinPanel"));
    EXPECT_GT(Played("CardUp"), cardUps);
    // A long wait, so that a late return to the game state, after the panel has opened, would be
    // caught too.
    game->Wait(2.0);
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade) << "the board stays locked";
}

TEST_F(PurchaseTable, AWonGameReopensOnItsWinPanel) {
    OfferFirst("SpaceAge");
    Buy("SpaceAge");
    game->Wait(1.2);
    Run("focus lost");
    // The old game has to be gone before the new one is built. Assignment alone would construct
    // the second while the first still lived, and the two would share static state such as the
    // Instance pointers.
    game.reset();
    // Given the same folder, the new game finds what the first one left there.
    game = std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{7, folder.path(), 60});
    game->Wait(2.2);
    EXPECT_TRUE(PanelShown("WinPanel")) << "not a board that can only be lost";
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
    Run("click Restart");
    game->Wait(1.0);
    EXPECT_FALSE(PanelShown("WinPanel"));
    EXPECT_EQ(data().activeUpgradeLevel, 0);
}

TEST_F(PurchaseTable, ASkillOpensItsHintHalfASecondLaterWhenHintsExist) {
    auto& hints = world().CreateObject("GifTutorialManager").AddComponent<GifTutorialManager>();
    auto& panel = world().CreateObject("SpearHint");
    panel.SetActive(false);
    hints.PanelOf(SkillName::spear) = &panel;
    OfferFirst("Hunting");
    Buy("Hunting");
    game->Wait(0.45);
    EXPECT_FALSE(panel.activeSelf());
    // The purchase first hands play back; the hint then takes it away again, so the state goes
    // from game to upgrade between 0.45 and 0.55 seconds.
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    game->Wait(0.1);
    EXPECT_TRUE(panel.activeSelf()) << "the spear technology opens its hint too";
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
}

}  // namespace
}  // namespace epochs::testing
