// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <utility>

#include "engine/Collider.hpp"
#include "game/skills/SkillExplanation.hpp"
#include "game/skills/SkillPopup.hpp"
#include "game/skills/SkillScenario.hpp"
#include "game/skills/TechnologyData.hpp"
#include "game/tutorial/FirstTutorialData.hpp"
#include "game/tutorial/SkillHintData.hpp"

namespace epochs::testing {
namespace {

// Checks when the explanation of a hand card appears, where its bubble stands and what hides it,
// and then the texts themselves. The fixture notes the seed's resting position and builds the
// expected text from its current price; the tests play pointer scripts and read the popup through
// Dump() and SkillPopup::instance. A short press is explained on release, a still one after a
// tenth of a second, and dragging a held card away hides the text. The data tests at the end use
// no fixture and check how "{cost}" stands in for prices.
class SkillExplaining : public SkillScenario {
  protected:
    void SetUp() override {
        // Has to come first, since the lines below read the seed card from the hand that the base
        // class prepares.
        SkillScenario::SetUp();
        home = Card(SkillName::seed).gameObject().position();
        expected = "Plants a food card on an empty cell, for " +
                   std::to_string(Card(SkillName::seed).skillValue) + " industry.";
    }
    bool Shown() { return Dump().at("popup").at("shown").get<bool>(); }
    std::string Text() { return Dump().at("popup").at("text").get<std::string>(); }
    engine::Vec3 At() { return SkillPopup::instance->gameObject().position(); }
    // Measured from the card's resting place and not from the pointer, so successive moves do not
    // add up: 0.4 followed by 1.0 ends at 1.0.
    std::string Offset(float dx, float dy) {
        return std::to_string(home.x + dx) + " " + std::to_string(home.y + dy);
    }

    engine::Vec3 home;
    std::string expected;
};

TEST_F(SkillExplaining, ATapShowsTheTextAtTheReleasePointUntilTheNextPress) {
    const int sounds = Sounds("Button");
    Run("press-hand seed\nframes 1\nrelease\nframes 1");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), expected);
    // The popup takes x and y from the pointer and has z at 0, whatever the depth of the card.
    EXPECT_EQ(At(), (engine::Vec3{home.x, home.y, 0.0f}));
    // The one sound belongs to the press; showing the text on release adds none.
    EXPECT_EQ(Sounds("Button"), sounds + 1);
    Run("frames 30");
    EXPECT_TRUE(Shown()) << "it stays";
    Run("press 0 1\nframes 1");
    EXPECT_FALSE(Shown()) << "the next press anywhere hides it in the same frame";
    EXPECT_EQ(At(), SkillPopup::kParked);
    Run("release\nframes 1");
}

TEST_F(SkillExplaining, HoldingStillShowsItAfterATenthAndItFollowsSmallMoves) {
    // Five frames fall short of a tenth of a second, and the two that follow pass it.
    Run("press-hand seed\nframes 5");
    EXPECT_FALSE(Shown()) << "not yet a tenth of a second";
    Run("frames 2");
    EXPECT_TRUE(Shown());
    // About 0.14 from the press, near enough for the text to stay and move with the pointer.
    Run("move " + Offset(0.1f, 0.1f) + "\nframes 1");
    EXPECT_NEAR(At().x, home.x + 0.1f, 1e-5f);
    EXPECT_NEAR(At().y, home.y + 0.1f, 1e-5f);
    Run("release\nframes 1");
    EXPECT_TRUE(Shown());
}

TEST_F(SkillExplaining, DraggingAwayTakesItAwayAndTheReleaseShowsNothing) {
    Run("press-hand seed\nwait 0.2");
    EXPECT_TRUE(Shown());
    Run("move " + Offset(0.0f, 0.4f) + "\nframes 1");
    EXPECT_TRUE(Shown()) << "still within 0.5";
    Run("move " + Offset(0.0f, 1.0f) + "\nframes 1");
    EXPECT_FALSE(Shown());
    // By now the press has lasted too long to count as a tap, so the release does not bring the
    // text back, unlike the flick in the next test.
    Run("frames 3\nrelease\nframes 1");
    EXPECT_FALSE(Shown());
}

// A flick is still a tap for the explanation, and it is explained by the card it started on, wherever
// the pointer went: up the board, or out of the window towards its top-left corner, where the bubble
// used to follow it over the counters.
TEST_F(SkillExplaining, AFlickIsExplainedByItsCardWhereverThePointerWent) {
    for (const auto& [dx, dy] : {std::pair{0.0f, 2.0f}, std::pair{-9.0f, 12.0f}, std::pair{6.0f, -3.0f}}) {
        // Only three frames pass between press and release, so this still counts as a tap although
        // the pointer ends far from the card.
        Run("press-hand seed\nframes 1\nmove " + Offset(dx, dy) + "\nframes 2\nrelease\nframes 1");
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Text(), expected);
        EXPECT_EQ(At(), (engine::Vec3{home.x, home.y, 0.0f})) << dx << ", " << dy;
        // The bubble has a position of its own, apart from the popup's: the popup sits on the card
        // while the bubble is shifted above it and kept in the frame.
        const engine::Vec3 bubble = SkillPopup::instance->bubble->position();
        const engine::Vec3 size = SkillPopup::instance->bubbleSize;
        EXPECT_LE(std::abs(bubble.x - home.x), size.x / 2) << "over the card";
        EXPECT_GT(bubble.y, home.y) << "above it";
        // Looks at the bubble's lower edge, its centre minus half its height, so a tall bubble may
        // reach far up as long as it starts near the card.
        EXPECT_LT(bubble.y - size.y / 2, home.y + 0.9f) << "and close by";
        EXPECT_GE(bubble.x - size.x / 2, -2.7f);
        // Once the carried card is home again, a press anywhere closes the bubble.
        Run("wait 1\npress 0 1\nframes 1\nrelease\nframes 1");
        EXPECT_FALSE(Shown());
    }
}

TEST_F(SkillExplaining, NothingIsExplainedWhileTheBoardIsBusyOrAPanelIsOpen) {
    for (const bool busy : {true, false}) {
        SCOPED_TRACE(busy ? "busy board" : "panel open");
        const int sounds = Sounds("Button");
        GridSystem::MatchActive = busy;
        // One obstacle at a time: the busy pass keeps the normal game state, and the panel pass
        // has a free board.
        GameStates::gameState = busy ? GameStatesEnum::game : GameStatesEnum::upgrade;
        Run("press-hand seed\nframes 10\nrelease\nframes 1");
        EXPECT_FALSE(Shown());
        // Not even the sound of an accepted press is heard.
        EXPECT_EQ(Sounds("Button"), sounds);
    }
    GridSystem::MatchActive = false;
    GameStates::gameState = GameStatesEnum::game;
}

// The bubble must be readable wherever the finger is: it stays inside the portrait frame.
TEST_F(SkillExplaining, TheBubbleStaysInsideTheFrame) {
    // Opposite corners, each close to two edges of a frame that spans 2.7 to either side and 4.8
    // up and down. An unshifted bubble would stick out at the lower left in one pass and at the
    // upper right in the other.
    for (const engine::Vec3 at : {engine::Vec3{-2.6f, -4.7f, 0.0f}, engine::Vec3{2.6f, 4.7f, 0.0f}}) {
        SkillPopup::instance->PopUpUpdate(at, expected);
        const engine::GameObject* bubble = SkillPopup::instance->bubble.get();
        ASSERT_NE(bubble, nullptr);
        const engine::Vec3 size = SkillPopup::instance->bubbleSize;
        EXPECT_GE(bubble->position().x - size.x / 2, -2.7f);
        EXPECT_LE(bubble->position().x + size.x / 2, 2.7f);
        EXPECT_GE(bubble->position().y - size.y / 2, -4.8f);
        EXPECT_LE(bubble->position().y + size.y / 2, 4.8f);
    }
}

// The zero position means "nothing pending", so a press exactly at the origin explains nothing.
TEST_F(SkillExplaining, APressAtTheOriginExplainsNothing) {
    engine::GameObject& card = world().CreateObject("OriginCard");
    // Large enough for a press at exactly 0 0 to hit the card.
    card.AddComponent<engine::Collider>().size = {0.2f, 0.2f, 0.0f};
    card.AddComponent<SkillExplanation>().explanation = "at the origin";
    game->Frames(1);
    const int sounds = Sounds("Button");
    // Ten frames cover the explanation for holding still, and the release covers the one for a
    // tap; neither may appear.
    Run("press 0 0\nframes 10\nrelease\nframes 1");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Sounds("Button"), sounds + 1) << "the press itself was accepted";
}

TEST(SkillExplanationData, EveryHandCardExplainsItself) {
    std::vector<std::string> problems;
    const auto cards = LoadHandCards(problems);
    // The message after << is evaluated only on failure, when the list has an entry, so front() is
    // not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(cards.size(), static_cast<std::size_t>(kSkillNameCount));
    for (const auto& card : cards) {
        EXPECT_NE(card.explanation.find("{cost}"), std::string::npos)
            << ToString(card.skill) << ": says its price";
        EXPECT_LT(card.explanation.size(), 130u) << ToString(card.skill) << ": one or two short sentences";
    }
}

TEST(SkillExplanationData, APriceInATextIsThePriceOfTheCard) {
    struct Case {
        const char* text;
        int cost;
        const char* shown;
    };
    // Covers a text without the mark, one with several marks, and incomplete marks, which stay as
    // they are. Two adjacent marks at a price of 1 give "11" because the digits are simply joined.
    const Case cases[] = {
        {"for {cost} industry.", 2, "for 2 industry."},
        {"{cost}", 15, "15"},
        {"no price here", 4, "no price here"},
        {"{cost} now, {cost} later", 12, "12 now, 12 later"},
        {"{cost}{cost}", 1, "11"},
        {"{cos} and {cost", 3, "{cos} and {cost"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithCost(c.text, c.cost), c.shown) << c.text;
}

// A price written into a text goes stale as soon as the data, the printing press or a wonder changes it:
// the texts the player reads about cards and the lesson say "{cost}" instead.
TEST(SkillExplanationData, NoTextWritesAPriceOfItsOwn) {
    std::vector<std::string> problems;
    // Keeps the owner beside each text, so a failure names the card, hint or panel to correct.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& card : LoadHandCards(problems))
        texts.emplace_back(ToString(card.skill), card.explanation);
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    for (const auto* hint : {&lesson.foodMergeHint, &lesson.industryMergeHint, &lesson.seedSkillHint,
                             &lesson.humanMergeHint, &lesson.swapHint})
        texts.emplace_back("a lesson hint", hint->text);
    for (const auto* panel :
         {&lesson.foodPanel, &lesson.industryPanel, &lesson.humanPanel, &lesson.technologyPanel})
        texts.emplace_back(panel->title, panel->text);
    for (const auto& hint : LoadSkillHintData(problems).hints) texts.emplace_back(hint.title, hint.text);
    // A text that failed to load would be missing from the list and could not fail the search
    // below, so loading problems count as failures too.
    EXPECT_TRUE(problems.empty());
    // Finds "2 industry" but not "{cost} industry", where a brace and not a digit stands before
    // the space.
    const std::regex price("[0-9]+ industry");
    for (const auto& [whose, text] : texts)
        EXPECT_FALSE(std::regex_search(text, price)) << whose << ": " << text;
}

}  // namespace
}  // namespace epochs::testing
