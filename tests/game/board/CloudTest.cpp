// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.hpp"
#include "game/board/CloudRegions.hpp"
#include "game/board/CloudUnlocker.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/tutorial/FirstTutorialData.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

using Cell = std::pair<int, int>;

// Saves store the card type as a number, so the enum value is needed as an int.
constexpr int kBeast = static_cast<int>(CardType::beast);

// The region the game offers first, as the designer laid it out.
CloudRegion FirstRegion() {
    std::vector<std::string> problems;
    CloudRegions clouds = LoadCloudRegions(problems);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_FALSE(clouds.regions.empty());
    // Picks the lowest techCount, whatever the order in the data, and returns a copy because the
    // loaded regions end with this function.
    return *std::min_element(
        clouds.regions.begin(), clouds.regions.end(),
        [](const CloudRegion& a, const CloudRegion& b) { return a.techCount < b.techCount; });
}

// The level is fixed at 1; the caller chooses only the place and the kind.
std::string SavedCard(int x, int y, int kind) {
    return R"({"gridX":)" + std::to_string(x) + R"(,"gridY":)" + std::to_string(y) + R"(,"cardType":)" +
           std::to_string(kind) + R"(,"cardLevel":1})";
}

// A save at the given number of technologies taken, holding `cards` (or none, for the starting layout).
std::string Save(int upgrades, const std::vector<std::string>& cards = {}, const std::string& extra = "") {
    std::string list;
    // The comma goes before each card but the first, since JSON allows none at the end of a list.
    for (const std::string& card : cards) list += (list.empty() ? "" : ",") + card;
    // The extra text lands right behind the closing bracket of the card list, so it has to bring
    // its own leading comma, as the activeSkills case below does.
    return R"({"tutorialComplete":true,"activeUpgradeLevel":)" + std::to_string(upgrades) +
           R"(,"activeGridObjects":[)" + list + "]" + extra + "}";
}

engine::GameObject* CloudObject(headless::HeadlessGame& game, int cloudId) {
    // The cloud itself is named CloudRegion and its id; the control the player presses is a
    // separate object named Cloud and the id. The result is null once the region is gone.
    return game.world().Find("CloudRegion" + std::to_string(cloudId));
}

bool Unlockable(headless::HeadlessGame& game, int cloudId) {
    const engine::GameObject* cloud = CloudObject(game, cloudId);
    // False also when the cloud no longer exists, so a test that expects false here does not learn
    // whether the cloud still stands.
    return cloud != nullptr && cloud->GetComponent<CloudUnlocker>()->Unlockable();
}

bool HoldsCard(int x, int y) {
    const engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
    // A cloud also occupies its cells in the grid, so an entry alone does not mean a card; the
    // Resource component tells them apart.
    return entry != nullptr && entry->GetComponent<Resource>() != nullptr;
}

class CloudTest : public ::testing::Test {
  protected:
    void Start(const std::string& save) {
        // The save has to be in the folder before the game starts on it. The loop after that runs
        // frames until the board's scene is active, as the grid is not to be read earlier.
        WriteText(folder.path() / "saveData.json", save);
        game = StartGame(folder.path());
        while (game->world().activeScene() != 1) game->Frames(1);
    }

    // Declared before the game, so it is destroyed after it and the folder outlives the game that
    // uses it.
    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
    // Taken from the game's own region data, so the tests follow a change of layout or level
    // without being edited.
    const CloudRegion region = FirstRegion();
};

TEST_F(CloudTest, TheDesignedRegionsLeaveTheOpeningBoardFreeAndRiseInLevel) {
    std::vector<std::string> problems;
    const CloudRegions clouds = LoadCloudRegions(problems);
    EXPECT_TRUE(problems.empty());
    std::set<Cell> covered;
    // Starting at 1 makes the first region need a techCount of at least 2. That also keeps the
    // techCount - 2 used in other tests from going below zero.
    int lastLevel = 1;
    for (const CloudRegion& cloud : clouds.regions) {
        EXPECT_GT(cloud.techCount, lastLevel) << "each cloud opens later than the one before";
        lastLevel = cloud.techCount;
        covered.insert(cloud.cells.begin(), cloud.cells.end());
    }
    for (const auto& card : LoadFirstTutorialData().startingLayout)
        EXPECT_FALSE(covered.contains({card.x, card.y})) << card.x << "," << card.y;
    // The set counts a cell once even if two regions named it, so the difference is the number of
    // cells open from the start.
    EXPECT_GE(GridSystem::kColumns * GridSystem::kRows - static_cast<int>(covered.size()), 24)
        << "the opening board keeps room to play";
}

TEST_F(CloudTest, BadRegionsAreLeftOutWithAReason) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"regions":[{"cloudId":1,"techCount":0,"cells":[[0,0]]}]})", "techCount of 1 or more"},
        {R"({"regions":[{"cloudId":1,"techCount":2,"cells":[[6,0]]}]})", "off the board"},
        {R"({"regions":[{"cloudId":1,"techCount":2,"cells":[[0,0]]},{"cloudId":1,"techCount":3,"cells":[[1,0]]}]})",
         "used twice"},
        {R"({"regions":[{"cloudId":1,"techCount":2,"cells":[[0,0]]},{"cloudId":2,"techCount":3,"cells":[[0,0]]}]})",
         "already covered"},
        {"[1, 2", "cannot be read"},
    };
    for (const auto& [text, reason] : cases) {
        std::vector<std::string> problems;
        const CloudRegions clouds = ParseCloudRegions(text, problems);
        // Exactly one problem for each bad text. The test stops here otherwise, because the next
        // line reads the first entry.
        ASSERT_EQ(problems.size(), 1u) << text;
        EXPECT_NE(problems[0].find(reason), std::string::npos) << problems[0];
        // In the two cases with a pair of regions, the clash must cost at least one of them its
        // place.
        EXPECT_LE(clouds.regions.size(), 1u);
    }
}

TEST_F(CloudTest, ARegionIsUnlockableOnlyOnceItsLevelIsReachedAndThePlayerMayAct) {
    // The player's level is one more than the upgrades taken. For a region with techCount 5, a
    // save with 3 upgrades is at level 4, and the 4 set further down reaches it.
    Start(Save(region.techCount - 2));
    game->Wait(3.0);
    EXPECT_FALSE(Unlockable(*game, region.cloudId)) << "one level short";
    EXPECT_EQ(game->world().Find("Cloud" + std::to_string(region.cloudId)), nullptr) << "no control to press";

    // The level is reached while the technology panel holds the game.
    GameStates::gameState = GameStatesEnum::upgrade;
    GameDatas::gameDataReso().activeUpgradeLevel = region.techCount - 1;
    // Much longer than the 0.1 s delay tested below, so it is the open panel that holds the cloud
    // back and not the delay.
    game->Wait(2.0);
    EXPECT_FALSE(Unlockable(*game, region.cloudId)) << "not while the panel is open";

    GameStates::gameState = GameStatesEnum::game;
    // Stops one frame short of 0.1 s, so the check falls just before the delay ends; the two
    // frames after it carry the game past that point.
    game->Wait(0.1 - game->frameTime());
    EXPECT_FALSE(Unlockable(*game, region.cloudId)) << "0.1 s after the state returns to game, not before";
    game->Frames(2);
    EXPECT_TRUE(Unlockable(*game, region.cloudId));
    EXPECT_NE(game->world().Find("Cloud" + std::to_string(region.cloudId)), nullptr);

    const auto dump = engine::json::Parse(game->Dump());
    // The region with the lowest level is expected at the head of the dump's list, and its
    // techCount appears there under the name level.
    const auto& first = dump->at("clouds").front();
    EXPECT_EQ(first.at("id").get<std::int64_t>(), region.cloudId);
    EXPECT_EQ(first.at("level").get<std::int64_t>(), region.techCount);
    EXPECT_TRUE(first.at("unlockable").get<bool>());
    EXPECT_EQ(first.at("cells").size(), region.cells.size());
}

TEST_F(CloudTest, OpeningARegionReportsItAndFreesItsCellsOneCardPerRefill) {
    // Every open cell holds a beast, so the freed cells are the only empty ones and nothing merges.
    std::set<Cell> clouded;
    std::vector<std::string> problems;
    for (const CloudRegion& cloud : LoadCloudRegions(problems).regions)
        clouded.insert(cloud.cells.begin(), cloud.cells.end());
    std::vector<std::string> cards;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            if (!clouded.contains({x, y})) cards.push_back(SavedCard(x, y, kBeast));
        }
    }
    // One upgrade less than techCount is exactly the region's level, where the cloud still waits
    // for the player's click.
    Start(Save(region.techCount - 1, cards));
    game->Wait(2.0);
    ASSERT_TRUE(Unlockable(*game, region.cloudId));

    // Forgets the sounds of the start, so the single sound expected below can only come from the
    // click.
    game->audio.played.clear();
    ASSERT_EQ(RunLines(*game, "click Cloud" + std::to_string(region.cloudId)), "");
    ASSERT_EQ(game->audio.played.size(), 1u);
    EXPECT_EQ(game->audio.played[0].clip, "CardUp");
    EXPECT_NE(LogLine(*game, "LevelNumberComplete=" + std::to_string(region.cloudId)), "");
    const auto dumpAfterClick = engine::json::Parse(game->Dump());
    const auto& events = dumpAfterClick->at("analytics");
    // Earlier events may be in the list, so the two that belong to the opening are looked up from
    // its end, in the order they were sent.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].at("event").get<std::string>(), "levelComplete");
    EXPECT_EQ(events.back().at("event").get<std::string>(), "Level_Completed");
    EXPECT_EQ(events.back().at("parameters").at("value").get<double>(), region.cloudId);

    // Two frames before the delay ends the cloud must still stand. The three frames waited next
    // reach one frame beyond it, which pins the removal to the delay.
    game->Wait(CloudUnlocker::kDestroyDelay - 2 * game->frameTime());
    EXPECT_NE(CloudObject(*game, region.cloudId), nullptr) << "the cloud is still blowing away";
    game->Wait(3 * game->frameTime());
    EXPECT_EQ(CloudObject(*game, region.cloudId), nullptr);
    for (const auto& [x, y] : region.cells)
        EXPECT_FALSE(GridSystem::Instance->CellObject(x, y)) << x << "," << y;

    // The freed cells fill one card a refill. New cards may merge among themselves, so what is counted is
    // the cards brought in, and that the cards standing are all on the freed cells.
    const int counter = GameDatas::gameDataReso().resourceCounter;
    for (std::size_t filled = 1; filled <= region.cells.size(); ++filled) {
        // Asks for one card at a time, so the counter must rise by exactly one in each round:
        // after the third it is the starting value plus 3.
        GridSystem::EmptyGridControlAction.Raise(1);
        // The refill waits for an idle board, then takes 0.45 s, then pulses the busy flag.
        game->Wait(0.55);
        EXPECT_EQ(GameDatas::gameDataReso().resourceCounter, counter + static_cast<int>(filled));
        // Together with the wait above this gives each refill 1.5 s, so the busy flag has dropped
        // before the next request.
        game->Wait(0.95);
        const auto cardsOnRegion =
            std::count_if(region.cells.begin(), region.cells.end(),
                          [](const Cell& cell) { return HoldsCard(cell.first, cell.second); });
        // Only a lower bound holds here: three new cards that merge leave one, so the number
        // standing can be smaller than the number brought in.
        EXPECT_GE(static_cast<std::size_t>(cardsOnRegion), 1u);
    }
}

TEST_F(CloudTest, AtLoadARegionOpenedBeforeIsGoneWithoutASound) {
    // One card on one of the region's cells is enough to show that the region was open when the
    // game was saved.
    const std::string onItsCell = SavedCard(region.cells[0].first, region.cells[0].second, 0);
    struct Case {
        const char* name;
        std::string save;
        bool gone;
        // Read only for a cloud that is still there after loading; the cases that expect it gone
        // leave it at false.
        bool unlockableLater = false;
    };
    // With techCount 5, a save with 5 upgrades is past the level and the cloud is gone. With 4 it
    // stays and can be opened, unless a saved card stands on its cells. With 3 it stays locked,
    // however many skills are held.
    const std::vector<Case> cases = {
        {"more technologies than its level", Save(region.techCount), true},
        {"exactly its level waits to be opened again", Save(region.techCount - 1), false, true},
        {"the saved board already uses its cells", Save(region.techCount - 1, {onItsCell}), true},
        // The names taken also count the skill cards in hand; those are not levels.
        {"many skill cards, a lower level",
         Save(region.techCount - 2, {}, R"(,"activeSkills":["seed","a","b","c","d","e","f","g","h","i"])"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so no game loads what the one before it saved.
        TempFolder caseFolder;
        WriteText(caseFolder.path() / "saveData.json", c.save);
        auto run = StartGame(caseFolder.path());
        while (run->world().activeScene() != 1) run->Frames(1);
        run->Frames(1);
        EXPECT_EQ(CloudObject(*run, region.cloudId) == nullptr, c.gone);
        if (c.gone) {
            // Other sounds may play at the start; only the one that goes with opening a cloud is
            // ruled out.
            for (const auto& played : run->audio.played) EXPECT_NE(played.clip, "CardUp");
            const auto dump = engine::json::Parse(run->Dump());
            EXPECT_TRUE(dump->at("analytics").empty());
        } else {
            // Gives the delay before a cloud becomes unlockable time to pass, so a false here
            // means locked and not merely too early.
            run->Wait(2.0);
            EXPECT_EQ(Unlockable(*run, region.cloudId), c.unlockableLater);
        }
    }
}

TEST_F(CloudTest, AnOpenedRegionStaysOpenAfterARelaunchAndIsReportedOnce) {
    // Exactly at its level, nothing on its cells: neither the level nor the board tells it was opened.
    Start(Save(region.techCount - 1));
    game->Wait(2.0);
    ASSERT_TRUE(Unlockable(*game, region.cloudId));
    ASSERT_EQ(RunLines(*game, "click Cloud" + std::to_string(region.cloudId)), "");
    game->Wait(CloudUnlocker::kDestroyDelay + 0.5);
    ASSERT_EQ(CloudObject(*game, region.cloudId), nullptr);
    game->Quit();
    // The old game is destroyed before the next one starts on the same folder, as a real relaunch
    // would have it.
    game.reset();

    // The second round starts from a folder that a relaunched game has used, so the opened region
    // also has to survive being loaded and left again.
    for (int relaunch = 1; relaunch <= 2; ++relaunch) {
        SCOPED_TRACE("relaunch " + std::to_string(relaunch));
        game = StartGame(folder.path());
        while (game->world().activeScene() != 1) game->Frames(1);
        game->Frames(1);
        EXPECT_EQ(CloudObject(*game, region.cloudId), nullptr) << "the cloud is back over the board";
        // Leaves time for a late report, which a check right after loading would miss.
        game->Wait(3.0);
        EXPECT_TRUE(engine::json::Parse(game->Dump())->at("analytics").empty()) << "a second levelComplete";
        game->Quit();
        game.reset();
    }
    const auto saved = engine::json::Parse(*ReadText(folder.path() / "saveData.json"));
    // The whole list is compared, so an id added again by a relaunch would fail the test as much
    // as a lost one.
    EXPECT_EQ(saved->at("openedClouds"), engine::json::Parse("[" + std::to_string(region.cloudId) + "]"));
}

TEST_F(CloudTest, ACloudKeepsCardsOutOfItsCells) {
    // With no upgrades taken the player is below the level of each region, so the clouds are all
    // still closed.
    Start(Save(0));
    game->Wait(1.0);
    const auto [x, y] = region.cells[0];
    const engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
    // The cell must not read as empty: code that looks for a null entry to place a card then
    // passes over the clouded cells.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetComponent<Resource>(), nullptr) << "the cloud holds the cell";
    EXPECT_NE(entry->GetComponent<CloudUnlocker>(), nullptr);
}

}  // namespace
}  // namespace epochs::testing
