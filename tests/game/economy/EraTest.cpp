// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/economy/EconomyScenario.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/economy/NextEraProgressBar.hpp"
#include "game/model/GameDataJson.hpp"
#include "game/skills/SkillOpener.hpp"

namespace epochs::testing {
namespace {

// Plays era changes on the headless game: offering an era's last technology arms the change, and
// taking it brings the next era and its banner about a second later. EraChange tests work on the
// live scene, set its data directly and then advance the clock in waits that bracket the delays.
// ReopenedArmed tests write a save first and let a new game load it, to check a change that was
// armed in an earlier session. Data, grid and managers are reached through statics, so a test acts
// on whichever game is running at that moment.
class EraChange : public EconomyScenario {
  protected:
    // Carts is the one ancient technology left out of the held list, so raising the human points
    // to the threshold opens a panel with that single offer. With the offer up, eraComplete is set
    // as well. Callers rely on both and only have to buy Carts to start the change.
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
    // The two waits bracket the delay: at 0.95 s the old era must still hold and at 1.05 s the new
    // one must be in place, so a change at about 1 s passes and one that is off by more than 0.05
    // s fails.
    game->Wait(0.95);
    EXPECT_EQ(data().activeEra, Eras::ancientEra);
    game->Wait(0.1);
    EXPECT_EQ(data().activeEra, Eras::classicEra);
    EXPECT_EQ(data().foodExpensePerRound, 1);
    EXPECT_FALSE(data().eraComplete);
    EXPECT_EQ(Text("era"), "Classic Era");
    EXPECT_TRUE(PanelShown("EraBanner"));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
    // Two things hold the board here, the banner and the hint of the skill just bought. Dismissing
    // one leaves the state at upgrade; it returns to game once the second is gone too.
    Run("click EraBanner");
    game->Frames(1);
    EXPECT_FALSE(PanelShown("EraBanner"));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade) << "the wheel's hint is still open";
    CloseHint();
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
}

// A person reads the panel for seconds while the move that opened it still brings its cards in: the
// era's last technology waits for them, and the era ends only once it is taken.
TEST_F(EraChange, TheLastTechnologyWaitsForAPlayerWhoReadsFiveSeconds) {
    OpenWithOneLeft();
    // Three cards one second apart and the two seconds below make up the five seconds of reading.
    // None of that may pass for taking the technology, so era, offer and armed flag are all
    // checked again before the purchase.
    for (int card = 0; card < 3; ++card) {
        GridSystem::EmptyGridControlAction.Raise(1);
        game->Wait(1.0);
    }
    ASSERT_GT(data().resourceCounter, 0) << "cards landed while the panel was up";
    game->Wait(2.0);
    EXPECT_EQ(data().activeEra, Eras::ancientEra);
    EXPECT_EQ(Offer(), (std::vector<std::string>{"Carts"}));
    EXPECT_TRUE(data().eraComplete);
    Buy("Carts");
    EXPECT_TRUE(Holds("Carts"));
    game->Wait(1.05);
    EXPECT_EQ(data().activeEra, Eras::classicEra);
    EXPECT_FALSE(data().eraComplete);
}

// The hint of the last technology's skill opens half a second before the banner: closed first, it must
// not hand the board back while the banner still shows.
TEST_F(EraChange, TheBoardStaysLockedUntilTheBannerIsGone) {
    SetCounters(20, 0, 0);
    Place(0, 7, CardType::food);
    Settle();
    OpenWithOneLeft();
    Buy("Carts");
    game->Wait(1.05);
    ASSERT_TRUE(PanelShown("EraBanner"));
    CloseHint();
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
    const int rounds = data().roundsPlayed;
    // The lone food card and 20 food make this a move the player could pay for, so if no round is
    // played the lock is the cause. The same drag is repeated once the banner is gone and must
    // then add exactly one round, which shows that the move itself was valid.
    Run("drag 0 7 1 7");
    game->Wait(0.5);
    EXPECT_EQ(data().roundsPlayed, rounds) << "no move under the banner";
    EXPECT_EQ(data().sourceFood, 20) << "nothing charged under the banner";
    Run("click EraBanner");
    game->Frames(1);
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    Run("drag 0 7 1 7");
    game->Wait(0.5);
    EXPECT_EQ(data().roundsPlayed, rounds + 1);
}

TEST_F(EraChange, TheBannerHidesItselfWhenItsAnimationEnds) {
    OpenWithOneLeft();
    Buy("Carts");
    game->Wait(1.1);
    ASSERT_TRUE(PanelShown("EraBanner"));
    // Counted from the purchase, the banner must still show at 1.1 + 2.8 = 3.9 s and be gone at
    // 4.2 s. With its start at about 1 s, that puts the length of its animation between 2.9 and
    // 3.2 s. Nobody clicks it here, so only the end of the animation can hide it.
    game->Wait(2.8);
    EXPECT_TRUE(PanelShown("EraBanner"));
    game->Wait(0.3);
    EXPECT_FALSE(PanelShown("EraBanner"));
    CloseHint();
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
}

TEST_F(EraChange, ThePanelWorksInTheNewEra) {
    OpenWithOneLeft();
    Buy("Carts");
    game->Wait(1.1);
    Run("click EraBanner");
    CloseHint();
    // A gain of 0 adds no points but still raises the update action, which gives the panel its
    // chance to open. It has to stay shut because buying Carts spent the points. OpenPanel then
    // adds just what is missing up to the new threshold.
    Gain(CardType::human, 0);
    game->Frames(2);
    EXPECT_FALSE(PanelShown("TechPanel")) << "the points went to the last technology";
    OpenPanel();
    EXPECT_EQ(Offer(), (std::vector<std::string>{"Pottery", "Craftsmanship", "Masonry"}));
}

// The developer's key moves to the next era at once, even under an open panel.
TEST_F(EraChange, AnEraThatBeginsUnderAnOpenPanelTakesBackThePastErasOffer) {
    OpenWithOneLeft();
    const int human = data().sourceHuman;
    Run("key T");
    ASSERT_EQ(data().activeEra, Eras::classicEra);
    game->Frames(1);
    EXPECT_TRUE(Offer().empty());
    EXPECT_EQ(world().Find("Carts"), nullptr) << "no shown button buys the ancient era's technology";
    std::ostringstream out;
    // Execute hands back an error text when a command fails and an empty string when it succeeds,
    // so a non-empty result is the refusal this test wants. The unchanged human points then
    // confirm that the stale offer could not be paid for.
    EXPECT_NE(game->Execute(headless::ParseScript("click Carts").commands.front(), out), "");
    EXPECT_EQ(data().sourceHuman, human) << "nothing was paid";
    EXPECT_FALSE(data().eraComplete) << "the change armed in the past era is over";
    Run("click EraBanner");
    game->Frames(2);
    EXPECT_EQ(Offer(), (std::vector<std::string>{"Pottery", "Craftsmanship", "Masonry"}))
        << "the same points buy from the new era once the banner is gone";
    Buy("Pottery");
    EXPECT_TRUE(Holds("Pottery"));
    EXPECT_FALSE(Holds("Carts"));
}

TEST_F(EraChange, TheBannerNamesTheEraAsTheHeaderDoes) {
    const auto banners = world().FindAll("EraBanner", true);
    // No change leads into the first era, so there is one banner fewer than there are eras, in era
    // order. The banner of era 1 therefore sits at index 0, which is why the loop starts at 1 and
    // subtracts 1.
    ASSERT_EQ(banners.size(), static_cast<std::size_t>(kEraCount - 1));
    for (int era = 1; era < kEraCount; ++era) {
        const std::string name(NewEraShower::EraName(static_cast<Eras>(era)));
        EXPECT_EQ(banners[static_cast<std::size_t>(era - 1)]->GetComponent<engine::Sprite>()->text,
                  "The " + name + " begins");
    }
}

TEST_F(EraChange, EveryChangeSetsItsFoodCost) {
    const std::vector<std::pair<Eras, int>> costs = {{Eras::classicEra, 1},  {Eras::medievalEra, 2},
                                                     {Eras::discoverEra, 2}, {Eras::industrialEra, 3},
                                                     {Eras::warEra, 3},      {Eras::modernEra, 4}};
    const std::vector<std::string> names = {"Classic Era",    "Medieval Era", "Discover Era",
                                            "Industrial Era", "War Era",      "Modern Era"};
    // Entry i of both lists describes era i + 1, because the game starts in the ancient era and
    // each NextEraShow moves on by one. Calling it directly skips the purchase and the one-second
    // wait. The banner is dismissed at the end of each pass, before the next change is asked for.
    for (std::size_t i = 0; i < costs.size(); ++i) {
        ASSERT_TRUE(NewEraShower::Instance->NextEraShow());
        EXPECT_EQ(data().activeEra, costs[i].first);
        EXPECT_EQ(data().foodExpensePerRound, costs[i].second);
        EXPECT_EQ(Text("era"), names[i]);
        Run("click EraBanner");
    }
}

TEST_F(EraChange, TheWarBringsAWarBlockAtOnceAndCostsThreeFood) {
    data().activeEra = Eras::industrialEra;
    // SetUp zeroed the beast rate in two places, the data and ResourceSystem, so both are raised
    // again here.
    data().beastRate = 10.0f;
    ResourceSystem::Instance->beastRate = 10.0f;
    // The change of era charges nothing by itself: of these 40 food, one round at the war era's
    // cost of 3 must leave 37 at the end.
    SetCounters(40, 0, 0);
    NewEraShower::Instance->NextEraShow();
    EXPECT_EQ(data().foodExpensePerRound, 3);
    EXPECT_EQ(data().activeEra, Eras::warEra);
    game->Wait(1.5);
    ASSERT_EQ(CardCount(), 1) << "the immediate refill";
    bool warBlock = false;
    // The test does not know which cell the refill picks, so it searches the whole grid. With a
    // single card on the board the other cells are empty, hence the null check before the type is
    // read.
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y)
            warBlock |= CardAt(x, y) && CardAt(x, y)->cardType == CardType::warBlock;
    }
    EXPECT_TRUE(warBlock);
    Run("click EraBanner");
    SourceManager::NextRoundAction.Raise();
    game->Wait(0.35);
    EXPECT_EQ(data().sourceFood, 37) << "the next round costs the new era's food";
}

TEST_F(EraChange, OnAFullBoardTheNextSpawnIntoAnEmptyCellIsTheWarBlock) {
    // A checkerboard: 0 0 has the even sum 0 and gets food, while its neighbours 0 1 and 1 0 have
    // the odd sum 1 and get industry. No card has a side neighbour of its own kind, so no group
    // forms and the board stays full.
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
    // Emptying a cell takes both steps, destroying the card's object and nulling the grid's own
    // entry for it. As this is then the only free cell, the spawn asked for by the raised action
    // has to land at 3 3.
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
    // Era and food cost were written straight into the data, so the header text is refreshed by
    // hand before it is compared below.
    NewEraShower::Instance->TextUpdate();
    for (const auto& button : SkillOpener::Instance->EraTechs(Eras::modernEra))
        data().activeSkills.push_back(button->name());
    const std::size_t cardUps = Played("CardUp");
    // The call still plays CardUp once, yet two seconds later era, cost and header are as before
    // and no banner shows. eraComplete stays true, and even a gain of a whole threshold opens no
    // panel afterwards.
    NewEraShower::Instance->NextEraWaiter();
    game->Wait(2.0);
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
    game->Wait(1.05);
    EXPECT_FLOAT_EQ(static_cast<float>(Dump().at("eraProgress").get<double>()), 0.0f);
    // seed is not one of the era's technologies and does not count: Farming and Carts are 2 of the
    // ancient era's 5, which gives 0.4. The modern case further down has 3 of 9.
    data().activeSkills = {"seed", "Farming", "Carts"};
    game->Wait(1.05);
    EXPECT_FLOAT_EQ(static_cast<float>(Dump().at("eraProgress").get<double>()), 0.4f);
    data().activeEra = Eras::modernEra;
    data().activeSkills = {"Genetics", "Medicine", "Robotics"};
    game->Wait(1.05);
    EXPECT_FLOAT_EQ(static_cast<float>(Dump().at("eraProgress").get<double>()), 3.0f / 9.0f);
}

TEST_F(EraChange, TheLevelPopsWhenATechnologyIsTaken) {
    EXPECT_EQ(Text("level"), "1");
    engine::GameObject& level = *world().Find("LevelText");
    OpenPanel();
    Buy("Farming");
    float largest = 0.0f;
    // The pop is short, so the scale is sampled after every frame and the largest value kept. A
    // sample can fall just beside the peak of 1.5, which the tolerance of 0.03 allows for.
    // Afterwards the scale must be back at exactly the resting size of 1.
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
    // Writes a save by hand and starts a game from it. Five technologies are bought when lastTaken
    // is set; otherwise Carts is still open. The human points decide the rest: 26 is the threshold
    // at level 5, and 8 is a third of it in whole numbers.
    void Start(int human, bool lastTaken = true) {
        GameDatasScriptable saved = LoadAuthoredRecord("GameDatasReso");
        saved.tutorialComplete = true;
        saved.eraComplete = true;
        saved.activeSkills = {"seed", "Hunting", "Farming", "Tools", "Kinship"};
        if (lastTaken) saved.activeSkills.push_back("Carts");
        saved.activeUpgradeLevel = 5;
        saved.upgradeLevels[5] = 26;  // a third of it is 8, whatever the designer's list says
        saved.resourceCounter = 30;
        saved.sourceFood = 20;
        saved.sourceHuman = human;
        engine::DataFolder(folder.path()).Write("saveData.json", WriteGameData(saved));
        game =
            std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{7, folder.path(), 60});
        game->Wait(2.1);
        // The save carries eraComplete as true in both cases. With Carts not yet taken the loaded
        // game must have dropped the flag, so an era cannot end while a technology of it is still
        // to be bought.
        ASSERT_EQ(GameDatas::gameDataReso().eraComplete, lastTaken);
    }
    Eras Era() { return GameDatas::gameDataReso().activeEra; }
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

    // Members are destroyed in reverse order, so the game goes first and the folder it saves into
    // outlives it. Keep folder declared above game.
    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(ReopenedArmed, TheNextEraComesThreeSecondsAfterThePointsFirstRise) {
    Start(2);
    EXPECT_EQ(engine::json::Parse(game->Dump())->at("texts").at("era").get<std::string>(), "Ancient Era");
    game->Wait(5.0);
    EXPECT_EQ(Era(), Eras::ancientEra) << "waits for the player";
    SourceManager::SourceUpdateAction.Raise(CardType::human, 1);
    game->Wait(2.95);
    EXPECT_EQ(Era(), Eras::ancientEra);
    game->Wait(0.1);
    EXPECT_EQ(Era(), Eras::classicEra);
    EXPECT_FALSE(GameDatas::gameDataReso().eraComplete);
}

// With 8 points the third is already reached and no gain is needed. The waits count from the end
// of Start, which has itself run 2.1 s. Once the era has changed, adding 26 - 8 = 18 points
// reaches the threshold and opens the panel for the new era.
TEST_F(ReopenedArmed, PointsAlreadyAtAThirdBringItThreeSecondsAfterTheStart) {
    Start(8);
    game->Wait(2.9);
    EXPECT_EQ(Era(), Eras::ancientEra);
    game->Wait(0.2);
    EXPECT_EQ(Era(), Eras::classicEra);
    Run("click EraBanner");
    SourceManager::SourceUpdateAction.Raise(CardType::human, 26 - 8);
    game->Wait(2.0);
    EXPECT_TRUE(TechPanelShown()) << "the technology panel works again";
}

// Left while the panel offered the era's last technology, the game offers it again: the era waits.
TEST_F(ReopenedArmed, TheLastTechnologyLeftOnOfferIsOfferedAgain) {
    Start(30, false);
    // The 30 saved human points are already past the threshold of 26, so a single food point is
    // enough of an update to bring the panel up.
    SourceManager::SourceUpdateAction.Raise(CardType::food, 1);
    game->Wait(1.0);
    ASSERT_TRUE(TechPanelShown());
    EXPECT_EQ(Era(), Eras::ancientEra);
    EXPECT_TRUE(GameDatas::gameDataReso().eraComplete) << "offering it arms the change again";
    game->Wait(5.0);
    Run("click Carts");
    game->Wait(1.05);
    EXPECT_EQ(Era(), Eras::classicEra);
    const auto& held = GameDatas::gameDataReso().activeSkills;
    EXPECT_NE(std::find(held.begin(), held.end(), "Carts"), held.end());
}

// The bar counts the era's own list: the seven lists differ in length, and a technology the designer
// adds to an era is one more step of its bar.
TEST_F(EraChange, TheBarFillsByTheShareOfTheErasListTaken) {
    NextEraProgressBar& bar = *NextEraProgressBar::Instance;
    SkillOpener& panel = *SkillOpener::Instance;
    for (const Eras era : {Eras::ancientEra, Eras::classicEra, Eras::modernEra}) {
        SCOPED_TRACE(std::string(ToString(era)));
        data().activeEra = era;
        data().activeSkills = {"seed"};
        const auto& list = panel.EraTechs(era);
        ASSERT_GE(list.size(), 2u);
        // ActiveSkillCalc gives the length of the era's list, not the number of technologies
        // taken. Fill is called directly, so unlike the test that reads the dump this one needs no
        // waiting.
        EXPECT_EQ(bar.ActiveSkillCalc(), static_cast<int>(list.size()));
        EXPECT_EQ(bar.Fill(), 0.0f);
        data().activeSkills.push_back(list.front()->name());
        EXPECT_FLOAT_EQ(bar.Fill(), 1.0f / static_cast<float>(list.size()));
    }
    data().activeEra = Eras::classicEra;
    data().activeSkills = {"seed"};
    // Festivals becomes the seventh entry of the classic list. The loop then holds all entries but
    // that one, so the bar must divide by the new length and read 6/7 rather than full.
    panel.classicEraTechs.push_back(&world().CreateObject("Festivals"));
    for (const auto& entry : panel.classicEraTechs) {
        if (entry->name() != "Festivals") data().activeSkills.push_back(entry->name());
    }
    EXPECT_EQ(bar.ActiveSkillCalc(), 7);
    EXPECT_FLOAT_EQ(bar.Fill(), 6.0f / 7.0f) << "one technology of the seven is still to take";
}

}  // namespace
}  // namespace epochs::testing
