// SPDX-License-Identifier: MIT
// The bot and the headless driver read the game through views, not its singletons. Here the views they
// read are held against what the game itself shows and does.
#include <gtest/gtest.h>

#include "engine/World.hpp"
#include "game/board/BoardState.hpp"
#include "game/economy/EconomyState.hpp"
#include "game/skills/SkillScenario.hpp"
#include "game/skills/SkillState.hpp"
#include "platform/headless/Settle.hpp"

namespace epochs::testing {
namespace {

using BotViews = SkillScenario;

// Each hand entry must agree with the skill state in name and order, and with the card's own data
// in price. Its press point must also hit that very card.
TEST_F(BotViews, TheHandViewListsTheShownCardsWithTheirPricesWhereAPressReachesThem) {
    for (const SkillName skill : {SkillName::spear, SkillName::wheel, SkillName::craft}) Hold(skill);
    Settle();
    const std::vector<HandCardState> hand = ReadHand();
    const SkillState skills = ReadSkillState();
    // Stops the test on a mismatch, since the loop indexes both lists with one counter.
    ASSERT_EQ(hand.size(), skills.hand.size());
    for (std::size_t i = 0; i < hand.size(); ++i) {
        SCOPED_TRACE(std::string(ToString(hand[i].name)));
        EXPECT_EQ(hand[i].name, skills.hand[i]);
        EXPECT_EQ(hand[i].cost, Card(hand[i].name).skillValue);
        // The topmost collider at the point is what counts: if a neighbouring card overlapped it
        // there, the parent would be a different card.
        const engine::GameObject* top = world().TopColliderAt(hand[i].at);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->parent(), hand[i].card);
    }
}

// Two food cards lie still until a third completes the row. The test then follows the merge and
// the count it starts until the player may act again.
TEST_F(BotViews, TheBoardWaitsForThePlayerOnlyOnceAMergeAndItsCountAreDone) {
    Place(0, 0, CardType::food);
    Place(1, 0, CardType::food);
    Settle();
    // Finishes any count still running, so the food read below is a steady starting value.
    Count();
    ASSERT_TRUE(headless::ReadyForPlayer());
    EXPECT_TRUE(ReadBoardActivity().atRest);
    EXPECT_FALSE(ReadEconomyActivity().counting);
    const int food = ReadEconomyCounters().food;
    Place(2, 0, CardType::food);
    game->Frames(1);
    EXPECT_FALSE(headless::ReadyForPlayer());
    bool counted = false;
    int frames = 0;
    // The limit turns a board that never gets ready into a failure instead of an endless loop.
    // Counting is sampled before each frame because it is over again by the time the loop ends.
    for (; frames < 600 && !headless::ReadyForPlayer(); ++frames) {
        counted = counted || ReadEconomyActivity().counting;
        game->Frames(1);
    }
    EXPECT_LT(frames, 600);
    EXPECT_TRUE(counted);
    EXPECT_FALSE(ReadEconomyActivity().counting);
    // Ready means done: the counters hold what the merge paid, and nothing more comes of waiting.
    const int paid = ReadEconomyCounters().food;
    EXPECT_GT(paid, food);
    // The counter view has caught up with the stored total, so no part of the payment is still to
    // be counted.
    EXPECT_EQ(paid, data().sourceFood);
    game->Wait(3.0);
    EXPECT_EQ(ReadEconomyCounters().food, paid);
    EXPECT_TRUE(headless::ReadyForPlayer());
}

// Food is gained here without touching the board, so the board stays at rest while the counter
// runs. Readiness therefore has to depend on both views, not on the board alone.
TEST_F(BotViews, ACountUnderWayKeepsTheBoardFromThePlayerAsAMergeDoes) {
    Count();
    ASSERT_TRUE(headless::ReadyForPlayer());
    const int food = ReadEconomyCounters().food;
    Gain(CardType::food, 25);
    game->Frames(1);
    EXPECT_TRUE(ReadBoardActivity().atRest);
    EXPECT_TRUE(ReadEconomyActivity().counting);
    EXPECT_FALSE(headless::ReadyForPlayer());
    // Leaves the loop on readiness or after 600 frames; the next check tells which.
    for (int frame = 0; frame < 600 && !headless::ReadyForPlayer(); ++frame) game->Frames(1);
    EXPECT_TRUE(headless::ReadyForPlayer());
    EXPECT_EQ(ReadEconomyCounters().food, food + 25);
}

// Before the panel opens the offer is empty and the screen is the game's; afterwards both must
// change.
TEST_F(BotViews, TheOfferViewIsThePanelsAndTheScreenSaysThePanelIsUp) {
    EXPECT_TRUE(ReadOffer().empty());
    EXPECT_EQ(ReadBoardActivity().screen, GameStatesEnum::game);
    OpenPanel();
    // The screen may take some frames to switch, so the test steps up to 120 of them and then
    // checks the result.
    for (int frame = 0; frame < 120 && ReadBoardActivity().screen != GameStatesEnum::upgrade; ++frame)
        game->Frames(1);
    EXPECT_EQ(ReadBoardActivity().screen, GameStatesEnum::upgrade);
    const std::vector<std::string> offer = ReadOffer();
    EXPECT_FALSE(offer.empty());
    EXPECT_EQ(offer, ReadSkillState().offer);
    // Whatever the draw, an offered technology has to belong to the era the counters show.
    const std::vector<std::string> era = ReadEraTechnologies(ReadEconomyCounters().era);
    for (const std::string& name : offer)
        EXPECT_NE(std::find(era.begin(), era.end(), name), era.end()) << name;
}

}  // namespace
}  // namespace epochs::testing
