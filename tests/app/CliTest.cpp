// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include <sys/wait.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Cli.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Json.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::app {
namespace {

// Checks the command line from the words typed to what a run prints and leaves on disk. Some tests
// look only at the parsed command, some resolve folders from environment variables, and the rest
// call `RunEpochs` with string streams in place of the console, so that exit status, output and
// error text can be checked apart. Tests that play a game give it a temporary folder, so no save
// passes from one test to another. The statuses expected are 0 for a run that went through and 2
// for a refused command line, script or folder.
TEST(CliTest, ParsesHeadlessOptions) {
    const auto parsed = ParseCommandLine({"run", "--headless", "--seed", "42", "--data-dir", "/tmp/x",
                                          "--fps", "30", "--script", "-", "--dump", "out.json"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.command.mode, Command::Mode::Headless);
    EXPECT_EQ(parsed.command.seed, 42u);
    EXPECT_EQ(parsed.command.dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(parsed.command.fps, 30);
    EXPECT_EQ(parsed.command.script, "-");
    EXPECT_EQ(parsed.command.dump, "out.json");
}

TEST(CliTest, RejectsBadArgumentsClearly) {
    // Each row is a command line with one mistake and the whole message it must give. The seed's
    // upper limit is the largest 64-bit unsigned number, and -1 must be refused rather than
    // wrapped round to it. The date 2027-02-30 has the right shape but is no day of the calendar,
    // so checking the shape alone would let it through.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"fly"}, "unknown command 'fly'"},
        {{"run", "--speed"}, "unknown option '--speed'"},
        {{"run", "--headless", "--seed"}, "option --seed needs a value"},
        {{"run", "--headless", "--seed", "-1"},
         "--seed takes a whole number from 0 to 18446744073709551615, got '-1'"},
        {{"run", "--headless", "--fps", "0"}, "--fps takes a whole number from 1 to 1000, got '0'"},
        {{"run", "--script", "a.txt"}, "--fps, --script, --dump and --interactive go with --headless"},
        {{"run", "--headless", "--lang", "it"}, "--lang takes en, de, fr, es or pt-BR, got 'it'"},
        {{"run", "--lang"}, "option --lang needs a value"},
        {{"run", "--headless", "--date", "2027-02-30"},
         "--date takes a date as YYYY-MM-DD from the year 2000 on, got '2027-02-30'"},
        {{"run", "--headless", "--developer"},
         "--developer is for the window; a headless script always has the shortcut keys"},
    };
    // The whole text is compared, so a change of wording in the parser has to be made in the table
    // too.
    for (const auto& [args, error] : cases) EXPECT_EQ(ParseCommandLine(args).error, error);
}

TEST(CliTest, TheDateNamesTheDailyGamesDay) {
    EXPECT_FALSE(ParseCommandLine({"run", "--headless"}).command.today);
    // The day is kept as one number, year * 10000 + month * 100 + day: 2027-01-04 gives 20270000 +
    // 100 + 4 = 20270104.
    EXPECT_EQ(ParseCommandLine({"run", "--headless", "--date", "2027-01-04"}).command.today, 20270104);
    EXPECT_EQ(ParseCommandLine({"--date=2030-12-31"}).command.today, 20301231) << "the window takes it too";
}

TEST(CliTest, TheLanguageIsTheCommandLinesOverTheSystems) {
    EXPECT_FALSE(ParseCommandLine({"run", "--headless"}).command.language);
    // The same flag once for the window and once for a headless run: both must carry it into the
    // command.
    for (const auto& line : std::vector<std::vector<std::string>>{{"--lang", "pt-BR"},
                                                                  {"run", "--headless", "--lang", "pt-BR"}}) {
        const auto parsed = ParseCommandLine(line);
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.command.language, Language::ptBR);
        // The flag has to settle the language by itself, so this holds whatever locale the machine
        // running the test has.
        EXPECT_EQ(RunLanguage(parsed.command), Language::ptBR);
    }
}

TEST(CliTest, TheDumpNamesTheLanguageTheRunReads) {
    for (const auto& [given, code] :
         std::vector<std::pair<std::string, std::string>>{{"de", "de"}, {"pt-BR", "pt-BR"}, {"en", "en"}}) {
        // A new folder for each language, so that a setting saved by the round before cannot
        // decide the result.
        epochs::testing::TempFolder folder;
        std::istringstream in("wait 3\ndump\n");
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunEpochs({"run", "--headless", "--lang", given, "--data-dir", folder.path().string(),
                             "--script", "-"},
                            in, out, err),
                  0)
            << err.str();
        // No --dump is given, so the dump goes to standard output. All of that output is parsed,
        // so one stray line printed beside the dump would fail the test.
        const auto dump = engine::json::Parse(out.str());
        ASSERT_TRUE(dump) << out.str();
        EXPECT_EQ(dump->at("settings").at("language").get<std::string>(), code);
    }
}

// The flag is off unless given, with or without the word `run`. Its refusal beside --headless is a
// row of the table of bad arguments.
TEST(CliTest, OnlyTheDeveloperFlagGivesTheWindowTheShortcutKeys) {
    EXPECT_FALSE(ParseCommandLine({}).command.developer);
    EXPECT_FALSE(ParseCommandLine({"run", "--seed", "3"}).command.developer);
    const auto parsed = ParseCommandLine({"run", "--developer"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.command.mode, Command::Mode::Window);
    EXPECT_TRUE(parsed.command.developer);
}

TEST(CliTest, TheWindowsOptionsNeedNoRunWord) {
    // The same options without and with the word `run`; both lines must give the same command.
    const std::vector<std::vector<std::string>> lines{{"--data-dir", "/tmp/x", "--seed", "5"},
                                                      {"run", "--data-dir", "/tmp/x", "--seed", "5"}};
    for (const auto& args : lines) {
        const auto parsed = ParseCommandLine(args);
        ASSERT_EQ(parsed.error, "") << args.front();
        EXPECT_EQ(parsed.command.mode, Command::Mode::Window);
        EXPECT_EQ(parsed.command.dataDir, std::filesystem::path("/tmp/x"));
        EXPECT_EQ(parsed.command.seed, 5u);
        EXPECT_FALSE(parsed.command.verbose);
    }
    EXPECT_TRUE(ParseCommandLine({"--verbose"}).command.verbose);
    EXPECT_EQ(ParseCommandLine({"--fly"}).error, "unknown option '--fly'");
    // A first word without dashes is read as a command, so forgetting them gives the command's
    // error and not the option's.
    EXPECT_EQ(ParseCommandLine({"data-dir"}).error, "unknown command 'data-dir'");
}

TEST(CliTest, DataFolderComesFromTheFlagThenTheEnvironment) {
    // A folder given by flag is taken as it stands, with no `epochs` added and whatever the
    // environment holds.
    EXPECT_EQ(ResolveDataDir(std::filesystem::path("/given")), "/given");
    ::setenv("EPOCHS_DATA_DIR", "/from/env", 1);
    // The game's own variable names the folder itself, while the XDG and HOME bases below get a
    // path ending in `epochs` added. Each variable is removed before the next is set, so the
    // answer can only come from the one being tested.
    EXPECT_EQ(ResolveDataDir(std::nullopt), "/from/env");
    ::unsetenv("EPOCHS_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(ResolveDataDir(std::nullopt), "/xdg/epochs");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(ResolveDataDir(std::nullopt), "/home/player/.local/share/epochs");
}

TEST(CliTest, EachFolderFollowsItsBaseAndAHandPlacedSaveKeepsItsLogBesideIt) {
    // The session running the tests may have these set, and any one of them would change the
    // defaults expected below.
    for (const char* name :
         {"EPOCHS_DATA_DIR", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
        ::unsetenv(name);
    ::setenv("HOME", "/home/player", 1);
    const Folders usual = ResolveFolders(std::nullopt);
    EXPECT_EQ(usual.data, "/home/player/.local/share/epochs");
    EXPECT_EQ(usual.state, "/home/player/.local/state/epochs");
    EXPECT_EQ(usual.cache, "/home/player/.cache/epochs");
    EXPECT_EQ(usual.config, "/home/player/.config/epochs");

    ::setenv("XDG_STATE_HOME", "/xdg/state", 1);
    ::setenv("XDG_CACHE_HOME", "/xdg/cache", 1);
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: to be ignored
    const Folders based = ResolveFolders(std::nullopt);
    EXPECT_EQ(based.state, "/xdg/state/epochs");
    EXPECT_EQ(based.cache, "/xdg/cache/epochs");
    // The relative value counts as not set: the folder falls back to the one under HOME and is not
    // resolved against the working directory.
    EXPECT_EQ(based.config, "/home/player/.config/epochs");

    // A folder chosen by hand takes the state along with the data, even though XDG_STATE_HOME is
    // still set.
    const Folders given = ResolveFolders(std::filesystem::path("/tmp/another-game"));
    EXPECT_EQ(given.data, "/tmp/another-game");
    EXPECT_EQ(given.state, "/tmp/another-game") << "two games on two folders never share a log";
    // The cache does not follow the chosen folder; it stays under its own base.
    EXPECT_EQ(given.cache, "/xdg/cache/epochs");
    ::setenv("EPOCHS_DATA_DIR", "/from/env", 1);
    // Naming the folder by variable counts as choosing it by hand, so the state goes there too.
    EXPECT_EQ(ResolveFolders(std::nullopt).state, "/from/env");
    // The environment belongs to the whole process, so these must not be left for tests that run
    // later in it.
    for (const char* name : {"EPOCHS_DATA_DIR", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
        ::unsetenv(name);
}

TEST(CliTest, AnOptionsValueMayFollowAnEqualsSign) {
    const auto spaced =
        ParseCommandLine({"run", "--headless", "--seed", "7", "--fps", "30", "--script", "-"});
    const auto joined = ParseCommandLine({"run", "--headless", "--seed=7", "--fps=30", "--script=-"});
    ASSERT_EQ(joined.error, "");
    EXPECT_EQ(joined.command.seed, spaced.command.seed);
    EXPECT_EQ(joined.command.fps, 30);
    EXPECT_EQ(joined.command.script, "-");
    // Only the first equals sign parts the option from its value; the second one belongs to the
    // path.
    EXPECT_EQ(ParseCommandLine({"--data-dir=/tmp/a=b"}).command.dataDir, std::filesystem::path("/tmp/a=b"));
    EXPECT_EQ(ParseCommandLine({"run", "--headless", "--dump", "--x=y"}).command.dump, "--x=y")
        << "the word after an option is its value, whatever it looks like";
    // Nothing after the sign is still a value, an empty one. It therefore fails as a number and
    // does not give the "needs a value" error.
    EXPECT_EQ(ParseCommandLine({"--seed="}).error,
              "--seed takes a whole number from 0 to 18446744073709551615, got ''");
    EXPECT_EQ(ParseCommandLine({"--verbose=yes"}).error, "option --verbose takes no value");
}

// What one call of `RunEpochs` leaves: the exit status and the two streams, kept apart so that a
// test can require one of them to be empty.
struct Ran {
    int status;
    std::string out;
    std::string err;
};

// Runs the program inside the test process with an empty standard input. It adds no data folder,
// so it suits arguments that end in a help text, a version or an error; a test that plays a game
// passes its own folder.
Ran Epochs(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunEpochs(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(CliTest, EveryCommandHasItsHelpAndTheVersionHasItsShortOption) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--help"}, "Usage: epochs [COMMAND]"},
        {{"-h"}, "Usage: epochs [COMMAND]"},
        {{"run", "--help"}, "Usage: epochs [run]"},
        {{"run", "--headless", "--seed=3", "-h"}, "Usage: epochs [run]"},
        {{"--data-dir", "/tmp/x", "--help"}, "Usage: epochs [run]"},
        {{"bot", "--help"}, "Usage: epochs bot"},
        {{"bot", "--games=3", "-h"}, "Usage: epochs bot"},
        {{"replay", "-h"}, "Usage: epochs replay"},
        {{"replay", "game.replay", "--help"}, "Usage: epochs replay"},
    };
    for (const auto& [args, start] : cases) {
        const Ran ran = Epochs(args);
        EXPECT_EQ(ran.status, 0) << args.back();
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // exactly when the output begins with `start`. The rest of the help text may change
        // freely.
        EXPECT_EQ(ran.out.rfind(start, 0), 0u) << ran.out;
        EXPECT_EQ(ran.err, "");
    }
    for (const char* version : {"-V", "--version"}) {
        const std::string said = Epochs({version}).out;
        // The pattern must match the whole output: the name, three numbers with dots and a single
        // line end, with nothing before or after.
        EXPECT_TRUE(std::regex_match(said, std::regex(R"(epochs \d+\.\d+\.\d+\n)"))) << said;
    }
    // Had -h been read as a request for help, the status would be 0.
    EXPECT_EQ(Epochs({"run", "--dump", "-h"}).status, 2) << "a value that looks like -h is still the value";
}

TEST(CliTest, AMistakeSaysTheOneThingWrongAndPointsToTheHelp) {
    // The last line of each message points to the help of the command that was typed, and to the
    // general help where the command itself is unknown. The `bot` and `replay` rows have wordings
    // of their own, such as a seed message without the range that `run` gives.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"run", "--speed"},
         "epochs: unknown option '--speed'\nTry 'epochs run --help' for more information.\n"},
        {{"fly"}, "epochs: unknown command 'fly'\nTry 'epochs --help' for more information.\n"},
        {{"bot", "--seed=x"},
         "epochs: --seed takes a whole number, got 'x'\nTry 'epochs bot --help' for more information.\n"},
        {{"bot", "--seed"},
         "epochs: option --seed needs a value\nTry 'epochs bot --help' for more information.\n"},
        {{"replay", "--dump"},
         "epochs: --dump needs a file\nTry 'epochs replay --help' for more information.\n"},
        {{"replay", "--fast=1"},
         "epochs: option --fast takes no value\nTry 'epochs replay --help' for more information.\n"},
    };
    for (const auto& [args, said] : cases) {
        const Ran ran = Epochs(args);
        EXPECT_EQ(ran.status, 2) << said;
        EXPECT_EQ(ran.err, said);
        // Mistakes go to the error stream alone, so a program reading the output never takes a
        // message for a result.
        EXPECT_EQ(ran.out, "");
    }
}

TEST(CliTest, AHeadlessRunOnAFolderThatCannotBeWrittenSaysSoOnceAndPlaysOn) {
    epochs::testing::TempFolder folder;
    // A regular file stands where a parent folder would be needed, so making the folder fails for
    // every user. Taking away write permission would not stop a test run as root.
    const auto blocked = folder.path() / "file";
    std::ofstream(blocked) << "not a folder";
    std::istringstream in("wait 1\ndump\n");
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunEpochs(
        {"run", "--headless", "--data-dir", (blocked / "game").string(), "--script", "-"}, in, out, err);
    EXPECT_EQ(status, 0) << err.str();
    const std::string said = err.str();
    EXPECT_NE(said.find("cannot make the folder " + (blocked / "game").string()), std::string::npos) << said;
    EXPECT_NE(said.find("the game goes on without saving"), std::string::npos) << said;
    // One line end means one message: the failure is not told again at each later attempt to save.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // A folder that cannot be made must not be reported as one that another game holds.
    EXPECT_EQ(said.find("another running game"), std::string::npos) << said;
    EXPECT_TRUE(engine::json::Parse(out.str())) << "the game played: " << out.str();
}

TEST(CliTest, HeadlessWaitAndDumpShowsTheRecordAndTheStateLines) {
    epochs::testing::TempFolder folder;
    std::istringstream in("wait 5\ndump\n");
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        RunEpochs({"run", "--headless", "--data-dir", folder.path().string(), "--script", "-"}, in, out, err);
    ASSERT_EQ(status, 0) << err.str();
    const auto dump = engine::json::Parse(out.str());
    ASSERT_TRUE(dump) << out.str();
    EXPECT_EQ(dump->at("scene").get<std::string>(), "game");
    EXPECT_TRUE(dump->at("gameData").at("upgradeLevels").is_array());
    std::vector<std::string> stateLines;
    // The log holds other lines too, so the state lines are picked out by their prefix. They come
    // about two seconds apart, so a wait of 5 seconds sees two of them, and the next would fall
    // after the end.
    for (const auto& line : dump->at("log")) {
        if (line.get<std::string>().rfind("GameState ", 0) == 0)
            stateLines.push_back(line.get<std::string>());
    }
    EXPECT_EQ(stateLines.size(), 2u) << "at about 2 s and 4 s";
}

TEST(CliTest, AHeadlessRunWithoutAScriptSaysWhatRan) {
    epochs::testing::TempFolder folder;
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunEpochs({"run", "--headless", "--data-dir", folder.path().string()}, in, out, err), 0);
    // The notice goes to the error stream; the output stays empty because no dump was asked for.
    EXPECT_EQ(out.str(), "");
    const std::string said = err.str();
    EXPECT_EQ(said.find("epochs: headless run without a script: 0 frames"), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line";
}

TEST(CliTest, AClickOnANameNotShownListsTheNamesThatAre) {
    epochs::testing::TempFolder folder;
    std::istringstream in("wait 2.5\nclick Restart\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(
        RunEpochs({"run", "--headless", "--data-dir", folder.path().string(), "--script", "-"}, in, out, err),
        2);
    EXPECT_NE(err.str().find("line 2: no shown control named 'Restart' (shown now: "), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("RestartMenu"), std::string::npos) << err.str();
}

TEST(CliTest, BadScriptLineStopsBeforeAnythingIsWritten) {
    epochs::testing::TempFolder folder;
    // The first line is good and the second is not. The script therefore has to be read to its end
    // before its first line is played, or the wait would already have started a game.
    std::istringstream in("wait 1\nfly away\n");
    std::ostringstream out;
    std::ostringstream err;
    // The dump would land inside the data folder, so the one check that the folder is empty covers
    // both the save and the dump.
    const auto dumpPath = folder.path() / "dump.json";
    const int status = RunEpochs({"run", "--headless", "--data-dir", folder.path().string(), "--script", "-",
                                  "--dump", dumpPath.string()},
                                 in, out, err);
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.str().find("line 2: unknown command 'fly'"), std::string::npos) << err.str();
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "nothing written";
}

TEST(CliTest, SameSeedAndScriptGiveTheSameGame) {
    const auto run = [] {
        // Each call has its own folder; sharing one would start the second game from the save of
        // the first.
        epochs::testing::TempFolder folder;
        std::istringstream in("wait 3\ndrag 2 3 2 4\nwait 2\ndrag 3 3 3 2\nwait 2\ndump\n");
        std::ostringstream out;
        std::ostringstream err;
        RunEpochs({"run", "--headless", "--seed", "9", "--data-dir", folder.path().string(), "--script", "-"},
                  in, out, err);
        return out.str();
    };
    EXPECT_EQ(run(), run());
}

TEST(CliTest, AScriptIsARegularFileOrStandardInputOfBoundedSize) {
    epochs::testing::TempFolder folder;
    struct Case {
        const char* name;
        std::string script;
        std::string input;
        const char* message;
    };
    // The device has to be refused by its kind, since reading it to the end would never finish.
    // The last row sends 17 MiB, which is 17825792 bytes, against a limit of 16 MiB, which is
    // 16777216.
    const std::vector<Case> cases = {
        {"a folder", folder.path().string(), "", "it is a folder, not a regular file"},
        {"a device that never ends", "/dev/zero", "", "it is a character device, not a regular file"},
        {"a missing file", (folder.path() / "none.txt").string(), "", "No such file"},
        {"standard input past the limit", "-", std::string(17 * 1024 * 1024, '\n'),
         "longer than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.input);
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunEpochs(
            {"run", "--headless", "--data-dir", (folder.path() / "data").string(), "--script", c.script}, in,
            out, err);
        EXPECT_EQ(status, 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // A short message shows that the refused input is not echoed back.
        EXPECT_LT(err.str().size(), 300u);
    }
    // The last line, `wait 1` with its line end, is 7 bytes long, so 16777216 - 7 empty lines
    // before it make exactly the limit. Empty lines must be accepted for this script to run.
    std::istringstream in(std::string(16 * 1024 * 1024 - 7, '\n') + "wait 1\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(
        RunEpochs({"run", "--headless", "--data-dir", (folder.path() / "data").string(), "--script", "-"}, in,
                  out, err),
        0)
        << "exactly the limit is a script: " << err.str();
}

TEST(CliTest, TheInteractiveDriverRefusesAnOverlongLineAndGoesOn) {
    epochs::testing::TempFolder folder;
    // The long line starts as a well-formed command, so its length alone is the reason to refuse
    // it. The `dump` after it shows that the rest of the long line is dropped and reading resumes
    // at the next one.
    std::istringstream in("frames 1 " + std::string(200'000, '1') + "\ndump\n");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(
        RunEpochs({"run", "--headless", "--interactive", "--data-dir", folder.path().string()}, in, out, err),
        0)
        << err.str();
    std::istringstream lines(out.str());
    std::string first;
    std::string second;
    std::getline(lines, first);
    std::getline(lines, second);
    const auto refused = engine::json::Parse(first);
    ASSERT_TRUE(refused) << first.substr(0, 200);
    EXPECT_EQ(refused->at("error"), "longer than 4096 characters");
    // The reply must not quote the line, which is some 200000 characters long.
    EXPECT_LT(first.size(), 200u);
    // A reply that does not parse is replaced by a default value, so the check never reads an
    // empty optional.
    EXPECT_TRUE(engine::json::Parse(second).value_or(engine::json::Value()).contains("frame"));
}

TEST(CliTest, AHeadlessRunOnAFolderAnotherGameHoldsIsRefused) {
    epochs::testing::TempFolder folder;
    const auto save = folder.path() / "saveData.json";
    { std::ofstream(save) << R"({"sourceFood":7,"tutorialComplete":true})"; }
    std::string error;
    // The test itself takes the lock first, so the run below meets a holder in its own process;
    // the lock has to keep out a second game there as well.
    auto held = engine::FolderLock::Acquire(folder.path(), &error);
    ASSERT_TRUE(held) << error;
    const auto runOnFolder = [&] {
        std::istringstream in("wait 1\n");
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunEpochs(
            {"run", "--headless", "--data-dir", folder.path().string(), "--script", "-"}, in, out, err);
        return std::pair{status, err.str()};
    };
    const auto [status, message] = runOnFolder();
    EXPECT_EQ(status, 2);
    EXPECT_NE(message.find("is in use by another running game"), std::string::npos) << message;
    // Another process is held off the same way.
    const auto script = folder.path() / "wait.txt";
    // The stream is a temporary that closes at the end of this statement, so the script is fully
    // written before the other process opens it.
    std::ofstream(script) << "wait 1\n";
    const std::string command = std::string(EPOCHS_BINARY) + " run --headless --data-dir '" +
                                folder.path().string() + "' --script '" + script.string() + "' 2>/dev/null";
    const int processStatus = std::system(command.c_str());
    // `std::system` returns a wait status and not the exit code: on Linux an exit with 2 comes
    // back as 512. The macros take it apart, and a process ended by a signal fails the check.
    EXPECT_TRUE(WIFEXITED(processStatus) && WEXITSTATUS(processStatus) == 2) << processStatus;
    std::ifstream in(save);
    // The save is compared character for character, to show that neither refused run touched it.
    // This has to come before the lock is released, as the run after that is free to write.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              R"({"sourceFood":7,"tutorialComplete":true})");

    held.reset();
    EXPECT_EQ(runOnFolder().first, 0) << "free again once the holder lets go";
}

}  // namespace
}  // namespace epochs::app
