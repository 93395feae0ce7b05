// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/persistence/SaveFolder.hpp"
#include "game/skills/ReligiousFixer.hpp"
#include "game/skills/SkillScenario.hpp"

namespace epochs::testing {
namespace {

// Follows the wonder card's price and its place in the hand as wonders appear on the board.
// ReligiousFixer::SkillControl() recounts the wonders into the static activeRelig; the price is 30
// plus 15 for each one, and at four the card leaves the hand. Tests place wonders, let the board
// settle, ask for a recount and wait 0.25 s before reading the result. As the count is static, it
// belongs to no single game, so a restart has to clear it and a load has to rebuild it.
class WonderPricing : public SkillScenario {
  protected:
    // Needs the religious card in the hand, because Card() searches the active controls alone.
    // Call Hold(SkillName::religious) first.
    ReligiousFixer& Fixer() {
        return *Card(SkillName::religious).gameObject().GetComponent<ReligiousFixer>();
    }

    // The hand's entry of a skill in the dump.
    engine::json::Value Entry(const std::string& name) {
        const engine::json::Value dump = Dump();
        for (const auto& card : dump.at("skills")) {
            if (card.at("name") == name) return card;
        }
        ADD_FAILURE() << "no " << name << " in the dump's skills";
        return {};
    }

    std::vector<std::string> ShownHand() {
        std::vector<std::string> names;
        const engine::json::Value dump = Dump();
        for (const auto& card : dump.at("skills")) {
            // The dump also lists cards that are not shown, so they are filtered out here.
            if (card.at("shown").get<bool>()) names.push_back(card.at("name").get<std::string>());
        }
        return names;
    }
};

TEST_F(WonderPricing, ThePriceFollowsTheWondersStandingAndTheCardLeavesAtFour) {
    Hold(SkillName::religious);
    struct Case {
        int wonders;
        int price;
        bool shown;
    };
    const std::vector<Case> cases = {
        {0, 30, true}, {1, 45, true}, {2, 60, true}, {3, 75, true}, {4, 90, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wonders);
        // Removes the previous case's wonders so that the count starts from nothing.
        ClearBoard();
        for (int i = 0; i < c.wonders; ++i) Place(i, 0, CardType::wonders);
        Settle();
        Fixer().SkillControl();
        game->Wait(0.25);
        EXPECT_EQ(ReligiousFixer::activeRelig, c.wonders);
        EXPECT_EQ(Entry("religious").at("shown").get<bool>(), c.shown);
        // The price is still worked out for a hidden card: with four wonders it is 30 + 4 × 15 =
        // 90.
        EXPECT_EQ(Entry("religious").at("cost").get<int>(), c.price);
    }
}

TEST_F(WonderPricing, ThePriceIgnoresTheCostReduction) {
    data().skillCostReduce = 5;
    Hold(SkillName::religious);
    EXPECT_EQ(Card(SkillName::religious).skillValue, 25) << "lowered as it comes into play";
    Place(3, 3, CardType::wonders);
    Settle();
    Fixer().SkillControl();
    game->Wait(0.25);
    // A recount sets the price afresh from the number of wonders: 30 + 15 = 45, not 45 - 5 = 40.
    EXPECT_EQ(Card(SkillName::religious).skillValue, 45);
}

TEST_F(WonderPricing, EachUseRecountsSoTheNextWonderCostsMore) {
    SetCounters(20, 200, 0);
    Hold(SkillName::religious);
    game->Wait(0.25);
    Run("drag-hand religious 1 1");
    game->Wait(0.25);
    // The test does not call SkillControl() here; using the card brings about the recount by
    // itself.
    EXPECT_EQ(Card(SkillName::religious).skillValue, 45);
    Run("drag-hand religious 2 1");
    game->Wait(0.25);
    EXPECT_EQ(Card(SkillName::religious).skillValue, 60);
    Count();
    // Each use pays the price shown before its own recount: 30 for the first and 45 for the
    // second, leaving 125.
    EXPECT_EQ(data().sourceIndustry, 200 - 30 - 45);
    EXPECT_EQ(GridSystem::Instance->CellObject(1, 1)->name(), "wonders1");
    EXPECT_EQ(GridSystem::Instance->CellObject(2, 1)->name(), "wonders2");
}

TEST_F(WonderPricing, TheHandClosesUpWhenACardLeavesIt) {
    Hold(SkillName::spear);
    Hold(SkillName::wheel);
    Hold(SkillName::religious);
    game->Frames(1);
    ASSERT_EQ(ShownHand(), (std::vector<std::string>{"seed", "spear", "wheel", "religious"}));
    // Positions are copied before the row changes, to serve as the places the remaining cards must
    // move into.
    const engine::Vec3 spearPlace = Card(SkillName::spear).gameObject().position();
    const engine::Vec3 wheelPlace = Card(SkillName::wheel).gameObject().position();
    // The gunpowder replaces the spear and stands at the end of the row.
    Hold(SkillName::gunpower);
    EXPECT_EQ(ShownHand(), (std::vector<std::string>{"seed", "wheel", "religious", "gunpower"}));
    EXPECT_EQ(Card(SkillName::wheel).gameObject().position(), spearPlace);
    EXPECT_EQ(Card(SkillName::religious).gameObject().position(), wheelPlace);
    EXPECT_EQ(Card(SkillName::wheel).firstPos, spearPlace) << "it springs back to its new place";

    // Four wonders take the wonder card out; the gunpowder moves up.
    for (int i = 0; i < 4; ++i) Place(i, 0, CardType::wonders);
    Settle();
    Fixer().SkillControl();
    game->Wait(0.25);
    game->Frames(1);
    EXPECT_EQ(ShownHand(), (std::vector<std::string>{"seed", "wheel", "gunpower"}));
    // With the wonder card gone the row is seed, wheel, gunpowder, so the gunpowder stands third,
    // where the wheel stood at first.
    EXPECT_EQ(Card(SkillName::gunpower).gameObject().position(), wheelPlace);
}

// The free spear can stand beside the gunpowder that replaced it: a late game can hold every card of
// the row at once.
TEST(FullHand, StandsCloserAndSmallerButStaysOnScreen) {
    TempFolder folder;
    WriteText(folder.path() / "saveData.json",
              R"({"tutorialComplete":true,"activeSkills":["seed","spear","wheel","religious","craft",)"
              R"("currency","gunpower","train","fertilizer"]})");
    auto game = StartGame(folder.path());
    game->Wait(4.0);
    const auto dump = engine::json::Parse(game->Dump());
    std::vector<std::string> shown;
    for (const auto& card : dump->at("skills")) {
        if (card.at("shown").get<bool>()) shown.push_back(card.at("name").get<std::string>());
    }
    // Nine cards at full width would take 9 × 0.6 = 5.4, exactly the frame's 2 × 2.7, with no gap
    // left between them.
    ASSERT_EQ(shown.size(), 9u);
    constexpr float kFrameHalfWidth = 2.7f;
    constexpr float kCardWidth = 0.6f;
    // Starts at the left edge of the screen, so the first card is checked against that edge and
    // each later one against its neighbour's right side.
    float previous = -kFrameHalfWidth;
    for (const std::string& name : shown) {
        const engine::GameObject* card = game->world().Find(name + "Card");
        ASSERT_NE(card, nullptr) << name;
        // Half the width as drawn, including the scale inherited from parent objects.
        const float half = kCardWidth * 0.5f * card->lossyScale().x;
        EXPECT_GE(card->position().x - half, previous) << name << " overlaps its left neighbour or the edge";
        previous = card->position().x + half;
    }
    EXPECT_LE(previous, kFrameHalfWidth) << "the last card runs off the screen";
}

// A restarted game lays out fresh cards; the wonders of the game before must not count.
TEST_F(WonderPricing, ARestartForgetsTheWonderCount) {
    Hold(SkillName::religious);
    for (int i = 0; i < 3; ++i) Place(i, 0, CardType::wonders);
    Settle();
    Fixer().SkillControl();
    game->Wait(0.25);
    ASSERT_EQ(ReligiousFixer::activeRelig, 3);
    // Restarts from within the running game, so the static count is not cleared by building a new
    // one.
    Run("click RestartMenu\nclick Restart");
    game->Wait(1.0);
    EXPECT_EQ(ReligiousFixer::activeRelig, 0);
    ClearBoard();
    Settle();
    Hold(SkillName::religious);
    SetCounters(20, 100, 0);
    game->Wait(0.3);
    Run("drag-hand religious 2 2");
    Settle();
    // Three wonders stood before the restart. A count carried over would not have given the first
    // name again.
    EXPECT_EQ(GridSystem::Instance->CellObject(2, 2)->name(), "wonders1") << "the first wonder of the list";
}

// Provides just a folder, so the test can write the save before any game exists to read it.
class WonderPricingOnLoad : public ::testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(WonderPricingOnLoad, TwoSavedWondersMakeTheNextUseBuildTheThird) {
    // The temporary stream is closed at the end of this statement, so the save is complete on disk
    // before the game starts.
    std::ofstream(folder.path() / "saveData.json")
        << R"({"tutorialComplete":true,"sourceIndustry":100,"activeSkills":["seed","religious"],)"
           R"("activeGridObjects":[{"gridX":0,"gridY":0,"cardType":4,"cardLevel":1},)"
           R"({"gridX":5,"gridY":0,"cardType":4,"cardLevel":1}]})";
    headless::HeadlessGame::Options options;
    options.dataDir = folder.path();
    headless::HeadlessGame game(options);
    game.Wait(2.5);
    // Already 2 with no SkillControl() call from the test: the count is rebuilt from the saved
    // board.
    EXPECT_EQ(ReligiousFixer::activeRelig, 2);
    const auto script = headless::ParseScript("drag-hand religious 2 2\nwait 1");
    ASSERT_TRUE(script.ok()) << script.error;
    std::ostringstream out;
    // Execute() returns an empty string on success, so the assertion stops at the first command
    // that fails and prints its message.
    for (const auto& command : script.commands) ASSERT_EQ(game.Execute(command, out), "");
    const engine::GameObject* third = GridSystem::Instance->CellObject(2, 2);
    ASSERT_NE(third, nullptr);
    // Two wonders stand already, so the next use builds the third in the list.
    EXPECT_EQ(third->name(), "wonders3");
}

}  // namespace
}  // namespace epochs::testing
