// SPDX-License-Identifier: MIT
#include "game/persistence/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/model/GameDataJson.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/ApplicationQuitOrPause.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

namespace fs = std::filesystem;

GameDatasScriptable Shipped() {
    return LoadAuthoredRecord("GameDatasReso");
}

// GoogleTest builds a new fixture for each test, so each gets its own folder. Tests that loop over
// cases make a further TempFolder for each case, so that files kept aside in one do not change the
// numbering in the next.
class SaveSystemTest : public ::testing::Test {
  protected:
    fs::path Save() const { return folder.path() / "saveData.json"; }
    // The first file kept aside has no number; later ones take a suffix such as ".1", giving
    // saveData.json.bad.1.
    fs::path Aside(const char* suffix = "") const {
        return folder.path() / (std::string("saveData.json.bad") + suffix);
    }
    // A reference to the record the running game plays and saves, so assigning through it changes
    // what the next save writes.
    GameDatasScriptable& data() { return GameDatas::gameDataReso(); }

    TempFolder folder;
};

TEST_F(SaveSystemTest, FirstRunWritesTheShippedRecordAndChangesNothing) {
    auto game = StartGame(folder.path());
    game->Frames(1);
    // A missing file reads as an empty optional, which never equals a string, so this also proves
    // that the file exists.
    EXPECT_EQ(ReadText(Save()), WriteGameData(Shipped()));
    EXPECT_EQ(data(), Shipped());
    EXPECT_EQ(LogLine(*game, "SaveSystem"), "");
}

TEST_F(SaveSystemTest, AnEarlierRunsFileIsReadAtStartAndOnlyReplacedOnFocusLoss) {
    // Only three members, unlike the full text the game writes, so any rewrite during play would
    // show as a difference.
    const std::string earlier = R"({"resourceCounter":40,"sourceHuman":2,"tutorialComplete":true})";
    WriteText(Save(), earlier);
    auto game = StartGame(folder.path());
    game->Frames(1);
    EXPECT_EQ(data().resourceCounter, 40);
    EXPECT_EQ(data().sourceHuman, 2);
    EXPECT_TRUE(data().tutorialComplete);
    // Long enough to pass the load of the game scene, where a save might otherwise slip in.
    game->Wait(3.0);
    EXPECT_EQ(ReadText(Save()), earlier) << "no save during play";
}

TEST_F(SaveSystemTest, LosingFocusWritesOnceAndRegainingItWritesNothing) {
    auto game = StartGame(folder.path());
    game->Frames(1);
    data().sourceHuman = 5;
    game->world().SetFocus(false);
    // The file is read straight after SetFocus(false) with no frame in between, so the save must
    // be complete when that call returns.
    const auto written = engine::json::Parse(*ReadText(Save()));
    EXPECT_EQ(written->at("sourceHuman"), engine::json::Value(5));

    // With the file gone, any write on regaining focus would bring it back and be noticed.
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
    // The instance is checked after the scene change: had it gone with the first scene, the quit
    // below would save nothing.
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
        // Another version's names: loaded, it would be a fresh game, and the next save would replace it.
        {"no member this game knows", R"({"TutorialComplete":true,"SourceFood":40,"ActiveEra":3})",
         "it holds no member this game knows"},
        {"an empty object", "{}", "it holds no member this game knows"},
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
        // Compared after a single frame, before play in the game scene can change the record.
        EXPECT_EQ(data(), Shipped()) << "the record as it was";

        game->Wait(2.1);
        EXPECT_EQ(game->world().activeScene(), 1) << "the game goes on";
        game->Quit();
        // The new save is compared with data() and not with Shipped(), because it must hold
        // whatever the game has changed by then.
        EXPECT_EQ(ReadText(caseFolder.path() / "saveData.json"), WriteGameData(data()));
        EXPECT_EQ(ReadText(caseFolder.path() / "saveData.json.bad"), c.text);
    }
}

TEST_F(SaveSystemTest, EveryDamagedFileIsKeptNotJustTheLatest) {
    // Each game is destroyed at the end of its pass, so the next start meets a new damaged file
    // and must find the next free name: none, then .1, then .2.
    for (const char* text : {"first damage", "second damage", "third damage"}) {
        WriteText(Save(), text);
        auto game = StartGame(folder.path());
        game->Frames(1);
    }
    EXPECT_EQ(ReadText(Aside()), "first damage");
    EXPECT_EQ(ReadText(Aside(".1")), "second damage");
    EXPECT_EQ(ReadText(Aside(".2")), "third damage");
}

TEST_F(SaveSystemTest, PastTheLastNumberTheKeptFilesAreNumberedAgainAndNoneIsOverwritten) {
    WriteText(Aside(".5"), "older");
    // No higher number is to be used after this one, so the kept files are renumbered from the
    // start in their old order: .5 becomes the bare name and .999999999 becomes .1. The new damage
    // then takes .2 and the one after it .3.
    WriteText(Aside(".999999999"), "old");
    for (const char* text : {"new damage", "newer damage"}) {
        WriteText(Save(), text);
        auto game = StartGame(folder.path());
        game->Frames(1);
    }
    EXPECT_EQ(ReadText(Aside()), "older");
    EXPECT_EQ(ReadText(Aside(".1")), "old");
    EXPECT_EQ(ReadText(Aside(".2")), "new damage");
    EXPECT_EQ(ReadText(Aside(".3")), "newer damage");
    EXPECT_FALSE(fs::exists(Aside(".999999999")));
}

TEST_F(SaveSystemTest, AMendedFileIsLoggedAndItsOriginalKeptAside) {
    // One good value, one out of range and one card off the board. Era 12 is brought down to 6,
    // which is modernEra, while the card at gridX 40 is dropped, not moved. The food value must
    // come through untouched.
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
    // The original must be kept byte for byte, because mending loses the dropped card for good.
    EXPECT_EQ(ReadText(Aside()), hostile);
}

// Files past this size cannot be written by this process (EFBIG), as on a full disk; root cannot be
// refused by permissions, but it is held to this.
class FileSizeLimit {
  public:
    // The limit holds for the whole process, so every file written while this object lives is
    // subject to it. Keep its scope tight.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, which
        // the game can then report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Copying the old limits keeps the hard limit as it was. Only the soft one is lowered,
        // because a process without privileges cannot raise a lowered hard limit again, and the
        // destructor could not restore it.
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        // The handler comes back after the limit: while the limit is still low, a write under the
        // default handler would end the process.
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit before_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SaveSystemTest, AWriteThatFailsLeavesTheOldFileWholeAndTheGameGoingOn) {
    const std::string old = R"({"sourceFood":8,"tutorialComplete":true})";
    WriteText(Save(), old);
    auto game = StartGame(folder.path());
    // With the board at rest, quitting has no moves to play out, so the 99 set below is still the
    // value in memory afterwards.
    ReachIdleGameScene(*game);
    data().sourceFood = 99;
    {
        // The old save is 40 bytes and fits under 64, while the full record does not. The inner
        // block lifts the limit again as soon as the quit is over.
        const FileSizeLimit full(64);
        game->Quit();
    }
    const std::string line = LogLine(*game, "cannot save the game");
    // This is the system's message for EFBIG, so the log must carry the real cause and not just
    // say that saving failed.
    EXPECT_NE(line.find("File too large"), std::string::npos) << line;
    EXPECT_NE(line.find("the game goes on in memory"), std::string::npos) << line;
    EXPECT_EQ(ReadText(Save()), old);
    EXPECT_EQ(data().sourceFood, 99);
    game->Frames(5);
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << "a failed write leaves nothing behind";
}

TEST_F(SaveSystemTest, NoTemporaryFileIsLeftWhenTheSaveAndItsPreviousAreOneFileNorOnAFullDisk) {
    // Counts by extension, so a leftover is found whatever its stem is.
    const auto temporaries = [&] {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            count += entry.path().extension() == ".tmp" ? 1 : 0;
        return count;
    };
    // A kill between keeping the previous save and renaming the new one leaves both names on one file.
    WriteText(Save(), R"({"sourceFood":8,"tutorialComplete":true})");
    // POSIX rename() succeeds without doing anything when both names are links to one file, so a
    // replacement that relies on rename alone can leave its source name behind. This sets up that
    // state.
    fs::create_hard_link(Save(), folder.path() / "saveData.json.prev");
    auto game = StartGame(folder.path());
    ReachIdleGameScene(*game);
    {
        const FileSizeLimit full(64);
        // Three tries in one run, because leftovers could pile up with each failed write.
        for (int attempt = 0; attempt < 3; ++attempt) {
            ASSERT_EQ(RunLines(*game, "key S"), "");
            EXPECT_EQ(temporaries(), 0) << "attempt " << attempt << " on a full disk";
        }
    }
    game->Quit();
    EXPECT_EQ(temporaries(), 0);
    // Once the limit is lifted, saving works again in the same run: earlier failures must not
    // switch it off.
    EXPECT_EQ(ReadText(Save()), WriteGameData(data()));
}

TEST_F(SaveSystemTest, AFolderThatCannotBeMadeLeavesTheGameInMemory) {
    WriteText(folder.path() / "occupied", "a file where the folder should be");
    // The parent is a regular file, so no folder can be created below it, whatever the
    // permissions.
    auto game = StartGame(folder.path() / "occupied" / "epochs");
    ReachIdleGameScene(*game);
    EXPECT_NE(LogLine(*game, "SaveSystem: cannot save the game (cannot write"), "");
    const auto dump = engine::json::Parse(game->Dump());
    EXPECT_TRUE(dump->at("lesson").at("active").get<bool>()) << "a fresh record goes on into the lesson";
    EXPECT_FALSE(dump->at("board").empty()) << "the lesson has laid out its first cards";
    const auto failures = [&] {
        return std::count_if(game->log.lines.begin(), game->log.lines.end(), [](const std::string& l) {
            return l.find("cannot save the game") != std::string::npos;
        });
    };
    // The start has already logged a failure, so the test counts from here and expects exactly one
    // more from the quit.
    const auto atStart = failures();
    game->Quit();
    EXPECT_EQ(failures(), atStart + 1);
}

TEST_F(SaveSystemTest, AWriteCutShortBeforeItsRenameLeavesTheOldFileToLoad) {
    const GameDatasScriptable before = [] {
        GameDatasScriptable r = LoadAuthoredRecord("GameDatasReso");
        // Two values away from the shipped ones, so that loading the old file can be told from
        // falling back to a fresh record.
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
    // The record comes from the old file, not from the half-written text, and the leftover is
    // removed at the start so that it cannot be taken for a save later.
    EXPECT_EQ(data(), before);
    EXPECT_NE(LogLine(*game, "SaveSystem: removed 1 unfinished temporary file"), "");
    data().sourceFood = 13;
    game->Quit();
    EXPECT_EQ(ReadText(Save()), WriteGameData(data()));
    EXPECT_FALSE(fs::exists(folder.path() / "saveData.json.tmp"));
}

// Unlike a damaged file, something that cannot be read is not moved aside: the game cannot tell
// whether it holds a good save, so it plays from a fresh record and stops saving for that run.
// Each case plants an obstacle and later checks that it is still exactly that.
TEST_F(SaveSystemTest, ASaveTheGameMayNotReadIsLeftAloneAndNeverOverwritten) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& save)> plant;
        std::function<bool(const fs::path& save)> unchanged;
    };
    const std::vector<Case> cases = {
        {"a folder under the name",
         [](const fs::path& save) {
             fs::create_directory(save);
             WriteText(save / "inside", "kept");
         },
         [](const fs::path& save) { return fs::is_directory(save) && ReadText(save / "inside") == "kept"; }},
        {"a link the system will not follow",
         [](const fs::path& save) { fs::create_symlink(save.filename(), save); },
         [](const fs::path& save) {
             // Both checks look at the link itself without following it, which here could not
             // succeed.
             return fs::is_symlink(save) && fs::read_symlink(save) == save.filename();
         }},
        // A FIFO would hold the start up for ever, waiting for a writer.
        {"a FIFO", [](const fs::path& save) { ::mkfifo(save.c_str(), 0644); },
         [](const fs::path& save) { return fs::is_fifo(fs::symlink_status(save)); }},
        {"a link to a FIFO",
         [](const fs::path& save) {
             ::mkfifo((save.string() + ".pipe").c_str(), 0644);
             // The relative target is looked up in the folder of the link, so the link reaches the
             // pipe made beside it.
             fs::create_symlink(save.filename().string() + ".pipe", save);
         },
         [](const fs::path& save) { return fs::is_symlink(save) && fs::is_fifo(fs::status(save)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        const fs::path save = caseFolder.path() / "saveData.json";
        c.plant(save);
        auto game = StartGame(caseFolder.path());
        ReachIdleGameScene(*game);
        game->Quit();

        const std::string line = LogLine(*game, "cannot read");
        EXPECT_NE(line.find("the file stays as it is"), std::string::npos) << line;
        EXPECT_NE(line.find("without being saved"), std::string::npos) << line;
        EXPECT_TRUE(c.unchanged(save));
        EXPECT_FALSE(fs::exists(caseFolder.path() / "saveData.json.bad"));
        EXPECT_EQ(LogLine(*game, "cannot save the game"), "") << "no write was even tried";
        const auto dump = engine::json::Parse(game->Dump());
        EXPECT_TRUE(dump->at("lesson").at("active").get<bool>()) << "the game goes on, from a fresh record";
        EXPECT_FALSE(dump->at("board").empty());
    }
}

TEST_F(SaveSystemTest, AMendedOrRecoveredRecordIsOnDiskAtOnceAndKeptAsideOnlyOnce) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& save)> plant;
        // The size stands in for the content, so that the three-gigabyte case need not be read
        // back.
        std::uintmax_t asideSize;
    };
    const std::string hostile = R"({"sourceFood":30,"activeEra":12,"tutorialComplete":true})";
    const std::vector<Case> cases = {
        {"a value to mend", [&](const fs::path& save) { WriteText(save, hostile); }, hostile.size()},
        {"not JSON", [](const fs::path& save) { WriteText(save, "garbage"); }, 7},
        {"three gigabytes",
         [](const fs::path& save) {
             WriteText(save, "");
             // Growing the empty file fills it with zero bytes, which file systems with sparse
             // files store in very little space. The ull suffix matters: 3 << 30 is 3221225472,
             // more than a 32-bit int holds.
             fs::resize_file(save, 3ull << 30);
         },
         3ull << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        const fs::path save = caseFolder.path() / "saveData.json";
        c.plant(save);
        {
            // No quit and no loss of focus in this block, so the good save found below must have
            // been written at the start.
            auto game = StartGame(caseFolder.path());
            game->Frames(1);
            // Before any loss of focus: a crash from here on finds the record the game is playing.
            EXPECT_EQ(ReadText(save), WriteGameData(data()));
            EXPECT_EQ(fs::file_size(caseFolder.path() / "saveData.json.bad"), c.asideSize);
        }
        auto again = StartGame(caseFolder.path());
        again->Frames(1);
        // Had the mended record stayed in memory only, this second start would mend the same file
        // again and keep a second copy aside.
        EXPECT_EQ(LogLine(*again, "SaveSystem"), "") << "the next start finds a good save";
        EXPECT_FALSE(fs::exists(caseFolder.path() / "saveData.json.bad.1"));
    }
}

TEST_F(SaveSystemTest, EachWriteKeepsTheSaveItReplacedAndADamagedSaveFallsBackOnIt) {
    WriteText(Save(), R"({"sourceFood":11,"tutorialComplete":true})");
    {
        auto game = StartGame(folder.path());
        ReachIdleGameScene(*game);
        data().sourceFood = 12;
        game->world().SetFocus(false);
        // The same bytes as planted, though the game would write a much longer text: the previous
        // save is the old file itself, not a rewritten record.
        EXPECT_EQ(ReadText(folder.path() / "saveData.json.prev"),
                  R"({"sourceFood":11,"tutorialComplete":true})");
        data().sourceFood = 13;
        // Focus was not regained in between, yet this call saves again. The save with 12 moves to
        // .prev and the one with 13 takes its place.
        game->world().SetFocus(false);
        EXPECT_EQ(engine::json::Parse(*ReadText(folder.path() / "saveData.json.prev"))->at("sourceFood"), 12);
    }
    // The newest save is cut off inside a member name, so the game must go back to 12 from .prev,
    // although 13 can still be made out in the text.
    WriteText(Save(), "{\"sourceFood\":13,\"tutori");
    auto game = StartGame(folder.path());
    game->Frames(1);
    EXPECT_NE(LogLine(*game, "kept it aside as saveData.json.bad"), "");
    EXPECT_NE(LogLine(*game, "loaded the previous save, saveData.json.prev"), "");
    EXPECT_EQ(data().sourceFood, 12);
    EXPECT_TRUE(data().tutorialComplete);
    EXPECT_EQ(ReadText(Aside()), "{\"sourceFood\":13,\"tutori");
    // The recovered record is written back at once, so the next start need not fall back again.
    EXPECT_EQ(ReadText(Save()), WriteGameData(data()));
}

TEST_F(SaveSystemTest, FilesKeptAsideAreBoundedAndTheOldestMakeRoom) {
    // Damage i goes to number i, with 0 as the bare name. The newest number checked below is 12,
    // so the literals fit a limit of 10: 13 files are made, 0 to 2 give way, and 3 to 12 stay.
    // Changing the limit means changing them as well.
    for (int i = 0; i < SaveSystem::KEPT_ASIDE_FILES + 3; ++i) {
        WriteText(Save(), "damage " + std::to_string(i));
        auto game = StartGame(folder.path());
        game->Frames(1);
    }
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        kept += entry.path().filename().string().starts_with("saveData.json.bad") ? 1 : 0;
    EXPECT_EQ(kept, SaveSystem::KEPT_ASIDE_FILES);
    EXPECT_FALSE(fs::exists(Aside()));
    EXPECT_FALSE(fs::exists(Aside(".2")));
    EXPECT_EQ(ReadText(Aside(".3")), "damage 3");
    EXPECT_EQ(ReadText(Aside(".12")), "damage 12") << "the newest is never overwritten";
}

// Negating -2147483648 would need 2147483648, one more than int can hold, and signed overflow is
// undefined in C++.
TEST_F(SaveSystemTest, NumbersAtTheEndsOfIntPlayWithoutOverflow) {
    // Each stopped the sanitizer build once: negating, spawning past, discounting from or counting on
    // from the end of int. Played here through a few rounds, merges and refills.
    const std::vector<std::string> files = {
        R"({"tutorialComplete":true,"resourceCounter":5,"foodExpensePerRound":-2147483648})",
        R"({"tutorialComplete":true,"resourceCounter":5,"sourceFood":-2147483648})",
        R"({"tutorialComplete":true,"resourceCounter":5,"skillCostReduce":-2147483648})",
        R"({"tutorialComplete":true,"resourceCounter":2147483647,"sourceHuman":2147483647})",
        R"({"tutorialComplete":true,"resourceCounter":5,"roundsPlayed":2147483647,"sourceIndustry":-2147483648})",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        TempFolder caseFolder;
        WriteText(caseFolder.path() / "saveData.json", file);
        auto game = StartGame(caseFolder.path());
        ReachIdleGameScene(*game);
        std::ostringstream out;
        for (const auto& command :
             headless::ParseScript("drag 2 5 2 4\nwait 2\ndrag 3 3 3 2\nwait 2\ndrag 0 0 0 1\nwait 3")
                 .commands)
            game->Execute(command, out);
        game->Quit();
        // In a plain build this only shows that play came to an end and left readable JSON. An
        // overflow itself is reported by a sanitizer build.
        EXPECT_TRUE(engine::json::Parse(*ReadText(caseFolder.path() / "saveData.json")));
    }
}

TEST(ApplicationQuitOrPause, QuitActionsRunInTheOrderAddedAndCanBeRemoved) {
    std::vector<int> ran;
    const auto first = ApplicationQuitOrPause::Add([&] { ran.push_back(1); });
    const auto second = ApplicationQuitOrPause::Add([&] { ran.push_back(2); });
    // The id is not kept, so this action can be taken off only by RemoveAll().
    ApplicationQuitOrPause::Add([&] { ran.push_back(3); });
    ApplicationQuitOrPause::InvokeQuitActions();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

    ApplicationQuitOrPause::Remove(second);
    // Removing an id twice, or one that was never given out, must do nothing and leave the other
    // actions in order.
    ApplicationQuitOrPause::Remove(second);
    ApplicationQuitOrPause::Remove(987654);
    ran.clear();
    ApplicationQuitOrPause::InvokeQuitActions();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));

    // The actions hold a reference to the local ran, so they must be gone before the test returns;
    // a later quit would otherwise write to a dead vector. Clearing an empty list is allowed too.
    ApplicationQuitOrPause::RemoveAll();
    ApplicationQuitOrPause::RemoveAll();
    ran.clear();
    ApplicationQuitOrPause::InvokeQuitActions();
    EXPECT_TRUE(ran.empty());
    // An id from before RemoveAll() must still be accepted, so an owner may remove its action
    // late.
    ApplicationQuitOrPause::Remove(first);
}

}  // namespace
}  // namespace epochs::testing
