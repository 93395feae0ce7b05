// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/model/GameDatas.hpp"
#include "game/persistence/SaveFileLoader.hpp"
#include "support/BoardScenario.hpp"

// Kills the game's own binary with SIGKILL and checks what its save file holds afterwards. One
// test drives the game through pipes, so the kill falls at a known point, after a move has
// settled; the other plays random scripts and kills each run after a random delay. Both reap the
// child before they read saveData.json, which they load into an authored record with LoadSaveText.
// The data folder outlives the children, so a later process starts from the save an earlier one
// left.
extern char** environ;

namespace epochs {
namespace {

namespace fs = std::filesystem;

// How many runs are killed: a short fixed-seed run in the test command; scripts/soak.sh asks for more.
int Kills() {
    const char* asked = std::getenv("EPOCHS_SOAK_KILLS");
    // atoi gives 0 for text that is not a number, and max lifts that and negative counts to 1, so
    // at least one run is made.
    return asked != nullptr ? std::max(1, std::atoi(asked)) : 20;
}

// Play that saves often: moves that merge and refill, a focus loss after most of them, and now and
// then a restart. A line that finds no control ends the run early, which is as good as a kill.
std::string BusyScript(std::mt19937& random) {
    // The generator is taken by reference, so each call goes on in the caller's sequence: scripts
    // differ from run to run, while a fixed seed gives the same ones again.
    std::ostringstream script;
    script << "wait 2.2\n";
    for (int i = 0; i < 400; ++i) {
        // x stops at 4 because the drag goes to x + 1, so the target is at most 5; with y up to 7
        // the farthest cell is 5, 7, where the piped test puts a card.
        const int x = static_cast<int>(random() % 5);
        const int y = static_cast<int>(random() % 8);
        script << "drag " << x << ' ' << y << ' ' << x + 1 << ' ' << y << '\n';
        script << "frames " << random() % 40 << '\n';
        if (random() % 4 != 0) script << "focus lost\nfocus gained\n";
        // One pass in 60 on average, so 400 passes hold about six or seven restarts.
        if (random() % 60 == 0) script << "click RestartMenu\nclick Restart\nwait 1\n";
    }
    return script.str();
}

// Starts args[0] with the whole list as its argv and returns at once; the caller must reap the pid
// with waitpid. posix_spawn searches no PATH, so args[0] has to be a path. A failed start returns
// -1.
pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers borrow the strings in args, which outlive the spawn call; the cast is there
    // because posix_spawn takes char* and not const char*.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A file that cannot be opened reads as empty text, so the caller sees the failure when it parses
// the result.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game fed line by line on a pipe, whose answers come back on another: it waits for the next line
// as a player's game waits for the next touch, so it can be killed at a moment the test chooses.
struct PipedGame {
    pid_t pid = -1;
    // Both streams are named from the game's side: the test writes to in and reads from out.
    // Nothing closes them or reaps pid by itself; each test does so.
    FILE* in = nullptr;
    FILE* out = nullptr;
};

// Joins the child's standard input and output to two pipes, where index 0 is the read end and
// index 1 the write end, and wraps the parent's ends in stdio streams.
PipedGame SpawnPiped(const std::vector<std::string>& args) {
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0) return {};
    if (::pipe(fromChild) != 0) return {};
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The child drops its copies of the parent's ends. If it kept the write end of its own input,
    // it would see no end of file after the test closes game.in.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    PipedGame game;
    if (posix_spawn(&game.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) game.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // The parent has just closed the child's ends; with fromChild[1] still open here, a read from
    // game.out would hang after the child's death instead of ending.
    game.in = ::fdopen(toChild[1], "w");
    game.out = ::fdopen(fromChild[0], "r");
    return game;
}

// The first line of the answer to what was sent: a dump, once every line before it has run.
std::string Answer(PipedGame& game, const std::string& lines) {
    std::fputs(lines.c_str(), game.in);
    // Without the flush the lines could stay in the stdio buffer, and test and game would wait for
    // each other.
    std::fflush(game.in);
    std::string answer;
    // The end of the pipe stops the loop too, so a game that dies gives a short or empty answer. A
    // second answer line would stay in the pipe for the next call, so send lines that bring one
    // answer.
    for (int c = std::fgetc(game.out); c != EOF && c != '\n'; c = std::fgetc(game.out))
        answer.push_back(static_cast<char>(c));
    return answer;
}

// Searches the raw text, so it relies on x and y being a card's first two members, written without
// spaces. The comma after y keeps a search for 1 from matching 10.
bool CardAt(const std::string& dump, int x, int y) {
    return dump.find("{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",") !=
           std::string::npos;
}

TEST(KillTest, AMoveIsKeptWhenTheGameIsKilledRightAfterIt) {
    testing::TempFolder folder;
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    // The stream is a temporary that closes at the end of the statement, so the save is on disk
    // before the game starts.
    std::ofstream(data / "saveData.json")
        << R"({"tutorialComplete":true,"resourceCounter":40,"sourceFood":20,"activeGridObjects":[)"
           R"({"gridX":0,"gridY":0,"cardType":0,"cardLevel":1},{"gridX":5,"gridY":7,"cardType":1,"cardLevel":1}]})";
    PipedGame game = SpawnPiped(
        {EPOCHS_BINARY, "run", "--headless", "--interactive", "--seed", "5", "--data-dir", data.string()});
    ASSERT_GT(game.pid, 0);
    const std::string before = Answer(game, "wait 2.2\ndump\n");
    ASSERT_TRUE(CardAt(before, 5, 7)) << before;
    // The settle comes before the dump, so by the time the answer is here the move has played out,
    // and the kill below tests the save and not a half-made move.
    const std::string after = Answer(game, "drag 5 7 5 6\nsettle\ndump\n");
    ASSERT_TRUE(CardAt(after, 5, 6)) << after;
    // No focus loss and no quit: the game is killed while it waits for the next touch.
    ASSERT_EQ(::kill(game.pid, SIGKILL), 0);
    int status = 0;
    ::waitpid(game.pid, &status, 0);
    std::fclose(game.in);
    std::fclose(game.out);
    // Shows that the signal ended the game; a game that had exited by itself might have saved on
    // its way out.
    ASSERT_TRUE(WIFSIGNALED(status));

    GameDatasScriptable record = LoadAuthoredRecord("GameDatasReso");
    ASSERT_EQ(LoadSaveText(Slurp(data / "saveData.json"), record).result, SaveTextReport::Result::Loaded);
    // The save began with a resourceCounter of 40, and one move adds 1.
    EXPECT_EQ(record.resourceCounter, 41) << "the move's round is on disk";

    // The second process has only the data folder in common with the first, so the moved card must
    // come from the save.
    PipedGame next = SpawnPiped(
        {EPOCHS_BINARY, "run", "--headless", "--interactive", "--seed", "6", "--data-dir", data.string()});
    ASSERT_GT(next.pid, 0);
    const std::string resumed = Answer(next, "wait 2.2\ndump\n");
    // Closing its input lets this game come to an end; no signal is sent, and waitpid below waits
    // for it to exit.
    std::fclose(next.in);
    std::fclose(next.out);
    ::waitpid(next.pid, &status, 0);
    EXPECT_TRUE(CardAt(resumed, 5, 6)) << resumed;
    EXPECT_FALSE(CardAt(resumed, 5, 7)) << resumed;
}

TEST(KillTest, ASaveSurvivesBeingKilledAtAnyMomentOfMergesSavesAndRestarts) {
    testing::TempFolder folder;
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "saveData.json") << R"({"tutorialComplete":true})";
    std::mt19937 random(13);
    const int kills = Kills();
    int killed = 0;
    // All runs share one data folder: each starts from whatever save the last kill left, so damage
    // done in one run would carry into the next.
    for (int run = 0; run < kills; ++run) {
        const fs::path script = folder.path() / "play.txt";
        std::ofstream(script) << BusyScript(random);
        const pid_t child = Spawn({EPOCHS_BINARY, "run", "--headless", "--seed", std::to_string(run),
                                   "--data-dir", data.string(), "--script", script.string()});
        ASSERT_GT(child, 0);
        // Between 20 and 419 milliseconds, so kills can fall in the start-up as well as in play.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 400));
        killed += ::kill(child, SIGKILL) == 0 ? 1 : 0;
        int status = 0;
        ::waitpid(child, &status, 0);

        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_TRUE(fs::exists(data / "saveData.json")) << "a save is never missing";
        // A new record for each run, so that values loaded from an earlier save cannot hide ones
        // this save lacks.
        GameDatasScriptable record = LoadAuthoredRecord("GameDatasReso");
        const SaveTextReport report = LoadSaveText(Slurp(data / "saveData.json"), record);
        ASSERT_EQ(report.result, SaveTextReport::Result::Loaded) << Slurp(data / "saveData.json");
        EXPECT_TRUE(record.tutorialComplete) << "a kill never sends the player back to the lesson";
        for (const auto& entry : fs::directory_iterator(data))
            ASSERT_FALSE(entry.path().filename().string().starts_with("saveData.json.bad")) << entry.path();
    }
    EXPECT_GT(killed, kills / 2) << "most runs were killed, not finished";
}

}  // namespace
}  // namespace epochs
