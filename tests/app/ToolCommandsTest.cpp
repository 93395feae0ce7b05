// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/Cli.hpp"
#include "app/HeadlessRun.hpp"
#include "engine/Json.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::app {
namespace {

using epochs::testing::TempFolder;

// Keeps the two output streams apart, so a test can tell reports on standard output from progress
// and errors on standard error.
struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs the command line inside the test process. The input stands in for standard input, which
// "--script -" and --interactive read; by default it is empty.
Outcome Epochs(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    run.status = RunEpochs(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// A file that cannot be opened gives empty text, so where two files are compared, an earlier check
// has to show that the runs succeeded.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// getline drops the line ends and gives no extra empty line after the last one, so the size of the
// result is the number of lines written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ToolCommandsTest, BadBotAndReplayArgumentsSayWhatIsWrong) {
    // Each entry pairs a command line with a part of the message it must bring; all of them are
    // wrong usage, which ends with status 2.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"bot", "--policy", "clever"},
         "--policy is careless, casual, greedy, lookahead or random, got 'clever'"},
        {{"bot", "--games", "0"}, "--games takes a whole number from 1 to 100000, got '0'"},
        {{"bot", "--max-rounds", "-3"}, "--max-rounds takes a whole number of 1 or more, got '-3'"},
        {{"bot", "--seed", "x"}, "--seed takes a whole number, got 'x'"},
        {{"bot", "--fast"}, "unknown option '--fast'"},
        {{"replay"}, "replay needs the file to play"},
        {{"replay", "a", "b"}, "one replay file at a time, got 'a' and 'b'"},
        {{"replay", "a", "--screenshot-every", "0", "dir"}, "--screenshot-every takes a whole number"},
        {{"run", "--headless", "--interactive", "--script", "a.txt"}, "--interactive reads its lines"},
    };
    for (const auto& [args, error] : cases) {
        const Outcome run = Epochs(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.err.find(error), std::string::npos) << run.err;
    }
    // The arguments are in order here and the file is what is missing, so the test asks only for a
    // failure that names the path.
    const Outcome missing = Epochs({"replay", "/nonexistent/game.replay"});
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.err.find("/nonexistent/game.replay"), std::string::npos) << missing.err;
}

TEST(ToolCommandsTest, BotWritesItsReportsChartAndReplayThatPlaysBack) {
    TempFolder folder;
    const auto report = folder.path() / "report.json";
    const auto replay = folder.path() / "game.replay";
    // The seeds count up from the one given: with --seed 3 and two games, the second game plays
    // seed 4, as its progress line shows.
    const Outcome bot = Epochs({"bot", "--seed", "3", "--games", "2", "--max-rounds", "25", "--report",
                                report.string(), "--record", replay.string()});
    ASSERT_EQ(bot.status, 0) << bot.err;
    EXPECT_NE(bot.err.find("game 2/2 (seed 4)"), std::string::npos) << "progress on standard error";
    EXPECT_NE(bot.out.find("Bot (greedy): "), std::string::npos) << bot.out;
    const auto json = engine::json::Parse(Slurp(report));
    ASSERT_TRUE(json);
    EXPECT_EQ(json->at("games"), 2);
    // The report path also decides where the text and the chart go: same folder and stem, with
    // .txt and .svg as extensions. The text file must equal standard output byte for byte.
    EXPECT_EQ(Slurp(folder.path() / "report.txt"), bot.out);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the file
    // begins with "<svg".
    EXPECT_EQ(Slurp(folder.path() / "report.svg").rfind("<svg", 0), 0u);

    // Two games give two replays, each named by its seed.
    const auto first = folder.path() / "game-3.replay";
    ASSERT_TRUE(std::filesystem::exists(first));
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "game-4.replay"));
    const auto dump = folder.path() / "dump.json";
    const auto shots = folder.path() / "shots";
    // --screenshot-every takes two values, the interval and the folder for the pictures. The test
    // does not create that folder, so the command has to.
    const Outcome played = Epochs(
        {"replay", first.string(), "--dump", dump.string(), "--screenshot-every", "600", shots.string()});
    ASSERT_EQ(played.status, 0) << played.err;
    const auto state = engine::json::Parse(Slurp(dump));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->at("scene"), "game");
    EXPECT_FALSE(std::filesystem::is_empty(shots));
}

TEST(ToolCommandsTest, InteractiveDriverAnswersEachLineAndGoesOnAfterABadOne) {
    TempFolder folder;
    // With the tutorial marked complete, the run goes to the normal starting layout that the
    // checks below count on.
    std::ofstream(folder.path() / "saveData.json") << R"({"tutorialComplete":true})";
    const Outcome run =
        Epochs({"run", "--headless", "--interactive", "--seed", "5", "--data-dir", folder.path().string()},
               "settle\ndump\nfly away\nclick NoSuchButton\nclick-if-shown NoSuchButton\n"
               "drag 2 3 2 4\nsettle\ndump\n");
    // The status is 0 although two lines fail: in interactive mode an error is an answer, not the
    // end of the run as it is for a script.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    const auto first = engine::json::Parse(lines[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->at("scene"), "game") << "settle waits through the start-up scene";
    EXPECT_FALSE(first->at("matchActive").get<bool>());
    ASSERT_EQ(first->at("board").size(), 9u) << "the starting layout is down";
    for (const auto& card : first->at("board"))
        EXPECT_EQ(card.at("movement"), 1) << "and every card may move";
    const auto bad = engine::json::Parse(lines[1]);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->at("line"), 3);
    EXPECT_NE(bad->at("error").get<std::string>().find("unknown command 'fly'"), std::string::npos);
    const auto missing = engine::json::Parse(lines[2]);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->at("line"), 4) << "click-if-shown on a missing control is no error";
    const auto last = engine::json::Parse(lines[3]);
    ASSERT_TRUE(last);
    // The frame count has grown since the first dump, so the same game played on after the two
    // errors and did not start over.
    EXPECT_GT(last->at("frame").get<long long>(), first->at("frame").get<long long>());
}

TEST(ToolCommandsTest, AHeadlessRunRecordsAReplayThatReachesTheSameDump) {
    // By pointer, and by keys, whose pointer moves the replay makes again from the keys alone.
    for (const char* script : {"wait 3\ndrag 2 3 2 4\nwait 2\ndrag 3 3 3 2\nwait 2\n",
                               "wait 4\nkey LEFT\nkey SPACE\nkey DOWN\nkey SPACE\nwait 3\nkey SPACE\nwait 1\n"
                               "key ESCAPE\nwait 2\nkey TAB\nkey RETURN\nwait 1\n"}) {
        // A new folder for each script, so the second pass cannot compare files left by the first.
        TempFolder folder;
        const auto replay = folder.path() / "run.replay";
        const auto dumped = folder.path() / "run.json";
        const Outcome run = Epochs({"run", "--headless", "--seed", "9", "--script", "-", "--record",
                                    replay.string(), "--dump", dumped.string()},
                                   script);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto replayed = folder.path() / "replayed.json";
        // No seed or script is passed here, so the replay has to take all it needs from the
        // recording.
        const Outcome back = Epochs({"replay", replay.string(), "--dump", replayed.string()});
        ASSERT_EQ(back.status, 0) << back.err;
        // Compared byte for byte, so whatever goes into a dump must come out the same in both
        // runs; a clock time or a folder path in it would break this test.
        EXPECT_EQ(Slurp(replayed), Slurp(dumped)) << script;
    }
}

// A daily game is dealt from the day: its replay takes the recorded day, not the replaying machine's.
TEST(ToolCommandsTest, AReplayOfADailyGamePlaysOnTheDayItWasRecordedOn) {
    TempFolder folder;
    const auto data = folder.path() / "data";
    std::filesystem::create_directory(data);
    // Only the recorded run uses this folder. The replay below is not told about it and must reach
    // the same state from the recording.
    std::ofstream(data / "saveData.json") << R"({"tutorialComplete":true})";
    const auto replay = folder.path() / "daily.replay";
    const auto dumped = folder.path() / "daily.json";
    const std::string script =
        "wait 3\nclick Settings\nwait 0.5\nclick StatisticsButton\nwait 0.1\nclick DailyGame\nwait 1.5\n"
        "drag 2 3 2 4\nwait 2\n";
    const Outcome run =
        Epochs({"run", "--headless", "--seed", "9", "--date", "2026-02-28", "--data-dir", data.string(),
                "--script", "-", "--record", replay.string(), "--dump", dumped.string()},
               script);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto played = engine::json::Parse(Slurp(dumped));
    ASSERT_TRUE(played);
    // The day is stored as one number, year times 10000 plus month times 100 plus day: 20260000 +
    // 200 + 28.
    ASSERT_EQ(played->at("gameData").at("dailyDate"), 20260228) << "the daily game was started";
    // The first line of a recording is its header, and the date stands there as a member of a JSON
    // object.
    const std::string header = Lines(Slurp(replay)).front();
    EXPECT_NE(header.find("\"date\":\"2026-02-28\""), std::string::npos) << header;

    const auto replayed = folder.path() / "replayed.json";
    // No --date is given, so the day can only come from the header.
    const Outcome back = Epochs({"replay", replay.string(), "--dump", replayed.string()});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(Slurp(replayed), Slurp(dumped)) << "the same cards on a day that is not 2026-02-28";

    // Recordings from before the day was noted still play, on this machine's day.
    std::string text = Slurp(replay);
    // The comma in front belongs to the text that is cut, so the header is still valid JSON
    // without the member. If the member were not found, erase would throw.
    const std::string member = ",\"date\":\"2026-02-28\"";
    text.erase(text.find(member), member.size());
    const auto old = folder.path() / "old.replay";
    std::ofstream(old, std::ios::binary) << text;
    const Outcome oldBack = Epochs({"replay", old.string()});
    EXPECT_EQ(oldBack.status, 0) << oldBack.err;

    // The character before the first line end is the header's closing brace, so the new member
    // goes in just before it. The real date was cut out above, which leaves this as the only one.
    // February has no 30th, so the text has the right shape but names no day.
    text.insert(text.find('\n') - 1, ",\"date\":\"2026-02-30\"");
    const auto bad = folder.path() / "bad.replay";
    std::ofstream(bad, std::ios::binary) << text;
    const Outcome badBack = Epochs({"replay", bad.string()});
    EXPECT_EQ(badBack.status, 2);
    EXPECT_NE(badBack.err.find("its date '2026-02-30' is not a day as YYYY-MM-DD"), std::string::npos)
        << badBack.err;
}

TEST(ToolCommandsTest, AReplayFileIsARegularFileOfBoundedSizeAndNeverWaitedOn) {
    // Opening a FIFO for reading normally blocks until something writes to it, so a command that
    // simply opened this one would hang the test. The file's type has to be looked at first.
    TempFolder folder;
    ::mkfifo((folder.path() / "fifo.replay").c_str(), 0644);
    const auto huge = folder.path() / "huge.replay";
    std::ofstream(huge) << "";
    // Sets the length without writing the contents: 2 shifted left by 30 is 2147483648 bytes, 32
    // times the 67108864 allowed.
    std::filesystem::resize_file(huge, 2ull << 30);
    struct Case {
        const char* name;
        std::string file;
        std::string said;
    };
    // The device case matters because /dev/zero has no end: a reader that collected everything
    // before checking the size would not finish.
    const Case cases[] = {
        {"a FIFO", (folder.path() / "fifo.replay").string(), "it is a FIFO, not a regular file"},
        {"a device that never ends", "/dev/zero", "it is a character device, not a regular file"},
        {"two gigabytes", huge.string(), "it holds 2147483648 bytes, more than the 67108864 it may"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = Epochs({"replay", c.file});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("cannot read " + c.file + ": " + c.said), std::string::npos) << run.err;
    }
}

TEST(ToolCommandsTest, AnOutputThatCannotBeWrittenFailsTheRun) {
    TempFolder folder;
    std::ofstream(folder.path() / "saveData.json") << R"({"tutorialComplete":true})";
    const auto full = folder.path() / "full";
    // Every write to /dev/full fails with "No space left on device", which gives a full disk
    // without filling one. The link gives it a path inside the test's folder.
    std::filesystem::create_symlink("/dev/full", full);
    ::mkfifo((folder.path() / "fifo").c_str(), 0644);
    // All cases share this data folder, so the later ones start with the save the earlier ones
    // made.
    const std::string data = (folder.path() / "data").string();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string script;
        // The expected status depends on when the failure comes: 2 for a script line that fails
        // while it runs, 1 for a dump or a replay that cannot be written.
        int status;
        std::string said;
    };
    // In the FIFO case nobody has the other end open, and a plain open for writing would wait for
    // a reader; the run must report that and finish.
    const Case cases[] = {
        {"a screenshot on a full device",
         {"--script", "-"},
         "screenshot " + full.string() + ".png\n",
         2,
         "script line 1: the screenshot: cannot write " + full.string() + ".png: No space left on device"},
        {"a dump on a full device",
         {"--script", "-", "--dump", full.string()},
         "frames 1\n",
         1,
         "the dump: cannot write " + full.string() + ": No space left on device"},
        {"a dump into a FIFO nothing reads",
         {"--script", "-", "--dump", (folder.path() / "fifo").string()},
         "frames 1\n",
         1,
         "nothing reads from it"},
        {"a replay on a full device",
         {"--script", "-", "--record", full.string()},
         "frames 1\n",
         1,
         "the replay: cannot write " + full.string() + ": No space left on device"},
    };
    // The screenshot case writes to a name ending in .png, so it needs a link of its own to the
    // same device.
    std::filesystem::create_symlink("/dev/full", full.string() + ".png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"run", "--headless", "--data-dir", data};
        // The case's own arguments follow the common ones, so each entry above lists only what
        // differs.
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = Epochs(args, c.script);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
}

TEST(ToolCommandsTest, TheInteractiveLineCountGoesOnPastTheEndOfInt) {
    TempFolder folder;
    // Drives RunInteractive directly, because its last argument, the number of the first line,
    // lets the test start where an int ends instead of feeding two billion lines.
    headless::HeadlessGame::Options options;
    options.dataDir = folder.path();
    headless::HeadlessGame game(options);
    // An unknown command is answered with an error that carries its line number, so two such lines
    // show the count on either side of the limit.
    std::istringstream in("fly\nfly\n");
    std::ostringstream out;
    RunInteractive(game, in, out, 2147483647);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u) << out.str();
    EXPECT_EQ(engine::json::Parse(lines[0])->at("line"), 2147483647);
    // One more than the largest 32-bit int; a counter of that type could not hold it.
    EXPECT_EQ(engine::json::Parse(lines[1])->at("line"), 2147483648);
}

}  // namespace
}  // namespace epochs::app
