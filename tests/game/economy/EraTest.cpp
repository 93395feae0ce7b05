/*
 * Drives the change from one era to the next in a headless game and checks what it does to the
 * data, the header, the banner and the board. EraChange arms the change by holding all but one of
 * the ancient era's technologies with the panel open; a purchase or a card spawn then sets off a
 * delay of one second. Other tests call NewEraShower directly to reach later eras without that
 * delay. ReopenedArmed builds its own game from a save written in the armed state, where rising
 * human points start a longer delay. Waits come in pairs that bracket each moment, so changing a
 * delay in the game means moving both.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/economy/EconomyScenario.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/model/GameDataJson.hpp"

namespace epochs::testing {
namespace {

class EraChange : public EconomyScenario {
  protected:
    // Leaves Carts as the ancient era's one technology not yet held, so the panel has a single
    // offer. The check on eraComplete shows that the change is armed as soon as this last offer
    // appears, before anything is bought.
    void OpenWithOneLeft() {
        data().activeSkills = {"seed", "Hunting", "Farming", "Tools", "Kinship"};
        OpenPanel();
        ASSERT_EQ(Offer(), (std::vector<std::string>{"Carts"}));
        ASSERT_TRUE(data().eraComplete);
    }
};

TEST_F(EraChange, TheLastTechnologyTakenBringsTheNextEraASecondLater) {
    EXPECT_EQ(Text("era"), "Ancient Era");
    OpenWithOneLeft();
    Buy("Carts");
    // The era must still be the old one at 0.95 seconds and the new one by 1.05, which pins the
    // delay to one second.
    game->Wait(0.95);
    EXPECT_EQ(data().activeEra, Eras::ancientEra);
    game->Wait(0.1);
    EXPECT_EQ(data().activeEra, Eras::classicEra);
    EXPECT_EQ(data().foodExpensePerRound, 1);
    EXPECT_FALSE(data().eraComplete);
    EXPECT_EQ(Text("era"), "Classic Era");
    EXPECT_TRUE(PanelShown("EraBanner"));
    // The state stays at upgrade while the banner is up, and dismissing the banner brings it back
    // to game.
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
    Run("click EraBanner");
    game->Frames(1);
    EXPECT_FALSE(PanelShown("EraBanner"));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
}

TEST_F(EraChange, TheBannerHidesItselfWhenItsAnimationEnds) {
    OpenWithOneLeft();
    Buy("Carts");
    game->Wait(1.1);
    ASSERT_TRUE(PanelShown("EraBanner"));
    // By now 3.9 seconds have passed since the purchase, and 4.2 after the next wait. With the
    // change itself at about one second, the banner lasts roughly three.
    game->Wait(2.8);
    EXPECT_TRUE(PanelShown("EraBanner"));
    game->Wait(0.3);
    EXPECT_FALSE(PanelShown("EraBanner"));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
}

TEST_F(EraChange, ThePanelWorksInTheNewEra) {
    OpenWithOneLeft();
    Buy("Carts");
    game->Wait(1.1);
    Run("click EraBanner");
    // A gain of zero gives the panel a chance to open without adding points, so its staying closed
    // shows that the purchase spent them.
    Gain(CardType::human, 0);
    game->Frames(2);
    EXPECT_FALSE(PanelShown("TechPanel")) << "the points went to the last technology";
    OpenPanel();
    EXPECT_EQ(Offer(), (std::vector<std::string>{"Pottery", "Craftsmanship", "Masonry"}));
}

TEST_F(EraChange, ACardSpawnedWhileArmedAlsoBringsTheNextEra) {
    OpenWithOneLeft();
    // Asks for a card while Carts stays unbought, so the spawn alone has to set off the change.
    GridSystem::EmptyGridControlAction.Raise(1);
    // The counter leaves zero when the card arrives, and the one second is measured from that
    // frame. The cap of 120 frames makes a missing spawn fail at the check below instead of
    // looping for ever.
    for (int frame = 0; frame < 120 && data().resourceCounter == 0; ++frame) game->Frames(1);
    ASSERT_GT(data().resourceCounter, 0);
    game->Wait(0.95);
    EXPECT_EQ(data().activeEra, Eras::ancientEra);
    game->Wait(0.1);
    EXPECT_EQ(data().activeEra, Eras::classicEra);
}

TEST_F(EraChange, AnEraThatBeginsUnderAnOpenPanelTakesBackThePastErasOffer) {
    OpenWithOneLeft();
    // Kept so that the refused click further down can be shown to have cost nothing.
    const int human = data().sourceHuman;
    GridSystem::EmptyGridControlAction.Raise(1);
    for (int frame = 0; frame < 120 && data().resourceCounter == 0; ++frame) game->Frames(1);
    game->Wait(1.05);
    ASSERT_EQ(data().activeEra, Eras::classicEra);
    EXPECT_TRUE(Offer().empty());
    EXPECT_EQ(world().Find("Carts"), nullptr) << "no shown button buys the ancient era's technology";
    std::ostringstream out;
    // Execute returns an empty string when a command succeeds. It is called directly because this
    // click is expected to fail.
    EXPECT_NE(game->Execute(headless::ParseScript("click Carts").commands.front(), out), "");
    EXPECT_EQ(data().sourceHuman, human) << "nothing was paid";
    Run("click EraBanner");
    game->Frames(2);
    EXPECT_EQ(Offer(), (std::vector<std::string>{"Pottery", "Craftsmanship", "Masonry"}))
        << "the same points buy from the new era once the banner is gone";
    // A purchase from the refreshed offer has to work, and the withdrawn Carts must not slip into
    // the held skills with it.
    Buy("Pottery");
    EXPECT_TRUE(Holds("Pottery"));
    EXPECT_FALSE(Holds("Carts"));
}

TEST_F(EraChange, TheBannerNamesTheEraAsTheHeaderDoes) {
    // The ancient era has no banner because nothing changes into it, so the banner for era n sits
    // at index n - 1: classicEra, era 1, is banners[0].
    const auto banners = world().FindAll("EraBanner", true);
    ASSERT_EQ(banners.size(), static_cast<std::size_t>(kEraCount - 1));
    for (int era = 1; era < kEraCount; ++era) {
        const std::string name(NewEraShower::EraName(static_cast<Eras>(era)));
        EXPECT_EQ(banners[static_cast<std::size_t>(era - 1)]->GetComponent<engine::Sprite>()->text,
                  "The " + name + " begins");
    }
}

TEST_F(EraChange, EveryChangeSetsItsFoodCost) {
    // The list has to follow the order of the eras, since the loop below takes one step forward
    // per entry from the ancient era.
    const std::vector<std::pair<Eras, int>> costs = {{Eras::classicEra, 1},  {Eras::medievalEra, 2},
                                                     {Eras::discoverEra, 2}, {Eras::industrialEra, 3},
                                                     {Eras::warEra, 3},      {Eras::modernEra, 4}};
    const std::vector<std::string> names = {"Classic Era",    "Medieval Era", "Discover Era",
                                            "Industrial Era", "War Era",      "Modern Era"};
    for (std::size_t i = 0; i < costs.size(); ++i) {
        // Called directly, the change happens at once, with neither technologies nor the delay.
        // The return value tells whether there was a next era to show.
        ASSERT_TRUE(NewEraShower::Instance->NextEraShow());
        EXPECT_EQ(data().activeEra, costs[i].first);
        EXPECT_EQ(data().foodExpensePerRound, costs[i].second);
        EXPECT_EQ(Text("era"), names[i]);
        // Dismisses the banner before the next pass raises another.
        Run("click EraBanner");
    }
}

TEST_F(EraChange, TheWarBringsAWarBlockAtOnceAndCostsThreeFood) {
    data().activeEra = Eras::industrialEra;
    // SetUp zeroes the rate both in the saved data and in ResourceSystem, so both are raised again
    // here.
    data().beastRate = 10.0f;
    ResourceSystem::Instance->beastRate = 10.0f;
    SetCounters(40, 0, 0);
    NewEraShower::Instance->NextEraShow();
    EXPECT_EQ(data().foodExpensePerRound, 3);
    EXPECT_EQ(data().activeEra, Eras::warEra);
    game->Wait(1.5);
    // The board was empty before the change, so the one card on it must have come from the change
    // itself.
    ASSERT_EQ(CardCount(), 1) << "the immediate refill";
    bool warBlock = false;
    // The spawn may land in any cell, so the whole board is searched.
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y)
            warBlock |= CardAt(x, y) && CardAt(x, y)->cardType == CardType::warBlock;
    }
    EXPECT_TRUE(warBlock);
    Run("click EraBanner");
    SourceManager::NextRoundAction.Raise();
    // The round takes the war era's cost of 3 from the 40 set above, which leaves 37.
    game->Wait(0.35);
    EXPECT_EQ(data().sourceFood, 37) << "the next round costs the new era's food";
}

TEST_F(EraChange, OnAFullBoardTheNextSpawnIntoAnEmptyCellIsTheWarBlock) {
    // Food and industry alternate like a chessboard, so no two cards side by side are of the same
    // kind and nothing merges to free a cell.
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y)
            Place(x, y, (x + y) % 2 == 0 ? CardType::food : CardType::industry);
    }
    Settle();
    data().activeEra = Eras::industrialEra;
    data().beastRate = 10.0f;
    NewEraShower::Instance->NextEraShow();
    Run("click EraBanner");
    game->Wait(1.0);
    // The card is destroyed and the grid's own entry cleared as well, which makes (3, 3) the one
    // free cell for the spawn requested next.
    world().DestroyImmediate(*GridSystem::Instance->CellObject(3, 3));
    GridSystem::Instance->Cell(3, 3) = nullptr;
    GridSystem::EmptyGridControlAction.Raise(1);
    game->Wait(1.0);
    ASSERT_NE(CardAt(3, 3), nullptr);
    EXPECT_EQ(CardAt(3, 3)->cardType, CardType::warBlock);
}

TEST_F(EraChange, TheModernEraHasNoSuccessor) {
    data().activeEra = Eras::modernEra;
    data().foodExpensePerRound = 4;
    // The era was written straight into the data, so the header has to be refreshed by hand.
    NewEraShower::Instance->TextUpdate();
    const std::size_t cardUps = Played("CardUp");
    // Arms a change as in any other era; the spawn requested next would normally set it off.
    NewEraShower::Instance->NextEraWaiter();
    GridSystem::EmptyGridControlAction.Raise(1);
    game->Wait(2.0);
    // One more CardUp sound proves that the card did spawn, so the unchanged era below is not due
    // to a missing trigger.
    EXPECT_EQ(Played("CardUp"), cardUps + 1);
    EXPECT_EQ(data().activeEra, Eras::modernEra);
    EXPECT_EQ(data().foodExpensePerRound, 4);
    EXPECT_EQ(Text("era"), "Modern Era");
    EXPECT_TRUE(data().eraComplete);
    EXPECT_FALSE(PanelShown("EraBanner"));
    Gain(CardType::human, Threshold());
    game->Wait(3.0);
    EXPECT_FALSE(PanelShown("TechPanel")) << "the game has nothing more to offer";
}

TEST_F(EraChange, TheProgressBarCountsTheEraTechnologiesTaken) {
    // Each wait of a little over a second gives the bar time to catch up with data that the test
    // changes directly.
    game->Wait(1.05);
    EXPECT_FLOAT_EQ(static_cast<float>(Dump().at("eraProgress").get<double>()), 0.0f);
    data().activeSkills = {"seed", "Farming", "Carts"};
    game->Wait(1.05);
    // Two of the ancient era's five technologies are held, 2 / 5 = 0.4; the seed is a starting
    // skill and does not count.
    EXPECT_FLOAT_EQ(static_cast<float>(Dump().at("eraProgress").get<double>()), 0.4f);
    data().activeEra = Eras::modernEra;
    data().activeSkills = {"Genetics", "Medicine", "Robotics"};
    game->Wait(1.05);
    // All three names belong to the modern era, which has nine technologies, so the divisor
    // changes with the era.
    EXPECT_FLOAT_EQ(static_cast<float>(Dump().at("eraProgress").get<double>()), 3.0f / 9.0f);
}

TEST_F(EraChange, TheLevelPopsWhenATechnologyIsTaken) {
    EXPECT_EQ(Text("level"), "1");
    engine::GameObject& level = *world().Find("LevelText");
    OpenPanel();
    Buy("Farming");
    // The scale rises and falls within these frames, so the peak has to be sampled on every one of
    // them. Sampling can miss the exact top, hence the tolerance around 1.5.
    float largest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        game->Frames(1);
        largest = std::max(largest, level.localScale().x);
    }
    EXPECT_EQ(Text("level"), "2");
    EXPECT_NEAR(largest, 1.5f, 0.03f);
    game->Wait(0.4);
    EXPECT_FLOAT_EQ(level.localScale().x, 1.0f);
}

// A game left while an era change was armed starts again with the change waiting for the player.
class ReopenedArmed : public ::testing::Test {
  protected:
    // Writes a save with all five ancient technologies held and the change still armed, then
    // starts a game on it. The save must exist before the game is built, and the last check makes
    // sure that loading kept the flag.
    void Start(int human) {
        GameDatasScriptable saved = LoadAuthoredRecord("GameDatasReso");
        saved.tutorialComplete = true;
        saved.eraComplete = true;
        saved.activeSkills = {"seed", "Hunting", "Farming", "Tools", "Kinship", "Carts"};
        saved.activeUpgradeLevel = 5;
        saved.upgradeLevels[5] = 26;  // a third of it is 8, whatever the designer's list says
        saved.resourceCounter = 30;
        saved.sourceFood = 20;
        saved.sourceHuman = human;
        engine::DataFolder(folder.path()).Write("saveData.json", WriteGameData(saved));
        game =
            std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{7, folder.path(), 60});
        game->Wait(2.1);
        ASSERT_TRUE(GameDatas::gameDataReso().eraComplete);
    }
    Eras Era() { return GameDatas::gameDataReso().activeEra; }
    // This fixture does not derive from EconomyScenario, so it needs its own way to run a script
    // line. Any text returned by Execute is an error and fails the test.
    void Run(const std::string& line) {
        std::ostringstream out;
        for (const auto& command : headless::ParseScript(line).commands)
            ASSERT_EQ(game->Execute(command, out), "");
    }
    bool TechPanelShown() {
        const auto dump = engine::json::Parse(game->Dump());
        for (const auto& panel : dump->at("panels")) {
            if (panel.get<std::string>() == "TechPanel") return true;
        }
        return false;
    }

    // Declared before the game, so it is destroyed after it and the folder outlives the game that
    // uses it.
    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(ReopenedArmed, TheNextEraComesThreeSecondsAfterThePointsFirstRise) {
    Start(2);
    EXPECT_EQ(engine::json::Parse(game->Dump())->at("texts").at("era").get<std::string>(), "Ancient Era");
    game->Wait(5.0);
    EXPECT_EQ(Era(), Eras::ancientEra) << "waits for the player";
    // This makes 3 points, still well short of a third of the threshold, so any rise is enough to
    // start the three seconds.
    SourceManager::SourceUpdateAction.Raise(CardType::human, 1);
    game->Wait(2.95);
    EXPECT_EQ(Era(), Eras::ancientEra);
    game->Wait(0.1);
    EXPECT_EQ(Era(), Eras::classicEra);
    EXPECT_FALSE(GameDatas::gameDataReso().eraComplete);
}

TEST_F(ReopenedArmed, PointsAlreadyAtAThirdBringItThreeSecondsAfterTheStart) {
    Start(8);
    // Start has already waited 2.1 seconds; the three seconds run from about the end of that wait.
    game->Wait(2.9);
    EXPECT_EQ(Era(), Eras::ancientEra);
    game->Wait(0.2);
    EXPECT_EQ(Era(), Eras::classicEra);
    Run("click EraBanner");
    // Brings the points from 8 to exactly the threshold of 26, which opens the panel.
    SourceManager::SourceUpdateAction.Raise(CardType::human, 26 - 8);
    game->Wait(2.0);
    EXPECT_TRUE(TechPanelShown()) << "the technology panel works again";
}

}  // namespace
}  // namespace epochs::testing
