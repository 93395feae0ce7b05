#include "game/persistence/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/model/GameDataJson.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/ApplicationQuitOrPause.hpp"
#include "game/persistence/SaveFolder.hpp"

namespace epochs::testing {
namespace {

namespace fs = std::filesystem;

GameDatasScriptable Shipped() {
    return LoadAuthoredRecord("GameDatasReso");
}

class SaveSystemTest : public ::testing::Test {
  protected:
    fs::path Save() const { return folder.path() / "saveData.json"; }
    fs::path Aside(const char* suffix = "") const {
        return folder.path() / (std::string("saveData.json.bad") + suffix);
    }
    GameDatasScriptable& data() { return GameDatas::gameDataReso(); }

    TempFolder folder;
};

TEST_F(SaveSystemTest, FirstRunWritesTheShippedRecordAndChangesNothing) {
    auto game = StartGame(folder.path());
    game->Frames(1);
    EXPECT_EQ(ReadText(Save()), WriteGameData(Shipped()));
    EXPECT_EQ(data(), Shipped());
    EXPECT_EQ(LogLine(*game, "SaveSystem"), "");
}

TEST_F(SaveSystemTest, AnEarlierRunsFileIsReadAtStartAndOnlyReplacedOnFocusLoss) {
    const std::string earlier = R"({"resourceCounter":40,"sourceHuman":2,"tutorialComplete":true})";
    WriteText(Save(), earlier);
    auto game = StartGame(folder.path());
    game->Frames(1);
    EXPECT_EQ(data().resourceCounter, 40);
    EXPECT_EQ(data().sourceHuman, 2);
    EXPECT_TRUE(data().tutorialComplete);
    game->Wait(3.0);
    EXPECT_EQ(ReadText(Save()), earlier) << "no save during play";
}

TEST_F(SaveSystemTest, LosingFocusWritesOnceAndRegainingItWritesNothing) {
    auto game = StartGame(folder.path());
    game->Frames(1);
    data().sourceHuman = 5;
    game->world().SetFocus(false);
    const auto written = engine::json::Parse(*ReadText(Save()));
    EXPECT_EQ(written->at("sourceHuman"), engine::json::Value(5));

    fs::remove(Save());
    game->world().SetFocus(true);
    game->Frames(2);
    EXPECT_FALSE(fs::exists(Save()));
    game->Quit();
    EXPECT_TRUE(fs::exists(Save())) << "quitting is losing focus";
}

TEST_F(SaveSystemTest, TheSaveSurvivesTheSceneLoadAndStillSavesInTheGameScene) {
    auto game = StartGame(folder.path());
    game->Wait(2.1);
    ASSERT_NE(SaveSystem::instance, nullptr);
    data().sourceIndustry = 17;
    game->Quit();
    EXPECT_EQ(engine::json::Parse(*ReadText(Save()))->at("sourceIndustry"), engine::json::Value(17));
}

TEST_F(SaveSystemTest, AFileThatIsNoSaveIsKeptAsideAndTheGameGoesOn) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const std::string whole = WriteGameData(Shipped());
    const std::vector<Case> cases = {
        {"empty", "", "the file is empty"},
        {"truncated", whole.substr(0, 300), "it is not JSON"},
        {"not JSON", std::string("\x00\x01garbage", 9), "it is not JSON"},
        {"wrong type", R"({"activeGridObjects":"none"})", "\"activeGridObjects\" has the wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        WriteText(caseFolder.path() / "saveData.json", c.text);
        auto game = StartGame(caseFolder.path());
        game->Frames(1);

        const std::string line = LogLine(*game, "cannot be read as a save");
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_NE(line.find("kept it aside as saveData.json.bad"), std::string::npos) << line;
        EXPECT_EQ(ReadText(caseFolder.path() / "saveData.json.bad"), c.text) << "kept byte for byte";
        EXPECT_EQ(data(), Shipped()) << "the record as it was";

        game->Wait(2.1);
        EXPECT_EQ(game->world().activeScene(), 1) << "the game goes on";
        game->Quit();
        EXPECT_EQ(ReadText(caseFolder.path() / "saveData.json"), WriteGameData(data()));
        EXPECT_EQ(ReadText(caseFolder.path() / "saveData.json.bad"), c.text);
    }
}

TEST_F(SaveSystemTest, EveryDamagedFileIsKeptNotJustTheLatest) {
    for (const char* text : {"first damage", "second damage", "third damage"}) {
        WriteText(Save(), text);
        auto game = StartGame(folder.path());
        game->Frames(1);
    }
    EXPECT_EQ(ReadText(Aside()), "first damage");
    EXPECT_EQ(ReadText(Aside(".1")), "second damage");
    EXPECT_EQ(ReadText(Aside(".2")), "third damage");
}

TEST_F(SaveSystemTest, AMendedFileIsLoggedAndItsOriginalKeptAside) {
    const std::string hostile =
        R"({"sourceFood":30,"activeEra":12,"activeGridObjects":[{"gridX":40,"gridY":0,"cardType":0,"cardLevel":1}]})";
    WriteText(Save(), hostile);
    auto game = StartGame(folder.path());
    game->Frames(1);

    EXPECT_EQ(data().sourceFood, 30);
    EXPECT_EQ(data().activeEra, Eras::modernEra);
    EXPECT_TRUE(data().activeGridObjects.empty());
    EXPECT_NE(LogLine(*game, "activeEra 12 lies outside 0 to 6"), "");
    EXPECT_NE(LogLine(*game, "dropped 1 card not on the board"), "");
    EXPECT_NE(LogLine(*game, "kept the file as it was aside as saveData.json.bad"), "");
    EXPECT_EQ(ReadText(Aside()), hostile);
}

TEST_F(SaveSystemTest, AWriteThatFailsLeavesTheOldFileWholeAndTheGameGoingOn) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> breakFolder;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"the temporary file cannot be made",
         [](const fs::path& dir) { fs::create_directory(dir / "saveData.json.tmp"); }, "Is a directory"},
        {"the disk is full",
         [](const fs::path& dir) { fs::create_symlink("/dev/full", dir / "saveData.json.tmp"); },
         "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        const std::string old = R"({"sourceFood":8,"tutorialComplete":true})";
        WriteText(caseFolder.path() / "saveData.json", old);
        c.breakFolder(caseFolder.path());
        auto game = StartGame(caseFolder.path());
        ReachIdleGameScene(*game);
        data().sourceFood = 99;
        game->Quit();

        const std::string line = LogLine(*game, "cannot save the game");
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_NE(line.find("the game goes on in memory"), std::string::npos) << line;
        EXPECT_EQ(ReadText(caseFolder.path() / "saveData.json"), old);
        EXPECT_EQ(data().sourceFood, 99);
        game->Frames(5);
    }
}

TEST_F(SaveSystemTest, AFolderThatCannotBeMadeLeavesTheGameInMemory) {
    WriteText(folder.path() / "occupied", "a file where the folder should be");
    auto game = StartGame(folder.path() / "occupied" / "epochs");
    ReachIdleGameScene(*game);
    EXPECT_NE(LogLine(*game, "SaveSystem: cannot save the game (cannot write"), "");
    EXPECT_EQ(engine::json::Parse(game->Dump())->at("board").size(), 9u) << "the game goes on";
    const auto failures = [&] {
        return std::count_if(game->log.lines.begin(), game->log.lines.end(), [](const std::string& l) {
            return l.find("cannot save the game") != std::string::npos;
        });
    };
    const auto atStart = failures();
    game->Quit();
    EXPECT_EQ(failures(), atStart + 1);
}

TEST_F(SaveSystemTest, AWriteCutShortBeforeItsRenameLeavesTheOldFileToLoad) {
    const GameDatasScriptable before = [] {
        GameDatasScriptable r = LoadAuthoredRecord("GameDatasReso");
        r.sourceFood = 12;
        r.activeUpgradeLevel = 3;
        return r;
    }();
    const std::string old = WriteGameData(before);
    WriteText(Save(), old);
    // What a process killed in the middle of a save leaves: the new text half written beside the old.
    WriteText(folder.path() / "saveData.json.tmp", old.substr(0, old.size() / 2));

    auto game = StartGame(folder.path());
    game->Frames(1);
    EXPECT_EQ(data(), before);
    EXPECT_EQ(LogLine(*game, "SaveSystem"), "");
    data().sourceFood = 13;
    game->Quit();
    EXPECT_EQ(ReadText(Save()), WriteGameData(data()));
    EXPECT_FALSE(fs::exists(folder.path() / "saveData.json.tmp"));
}

TEST(ApplicationQuitOrPause, QuitActionsRunInTheOrderAddedAndCanBeRemoved) {
    std::vector<int> ran;
    const auto first = ApplicationQuitOrPause::Add([&] { ran.push_back(1); });
    const auto second = ApplicationQuitOrPause::Add([&] { ran.push_back(2); });
    ApplicationQuitOrPause::Add([&] { ran.push_back(3); });
    ApplicationQuitOrPause::InvokeQuitActions();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

    ApplicationQuitOrPause::Remove(second);
    ApplicationQuitOrPause::Remove(second);
    ApplicationQuitOrPause::Remove(987654);
    ran.clear();
    ApplicationQuitOrPause::InvokeQuitActions();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));

    ApplicationQuitOrPause::RemoveAll();
    ApplicationQuitOrPause::RemoveAll();
    ran.clear();
    ApplicationQuitOrPause::InvokeQuitActions();
    EXPECT_TRUE(ran.empty());
    ApplicationQuitOrPause::Remove(first);
}

}  // namespace
}  // namespace epochs::testing
