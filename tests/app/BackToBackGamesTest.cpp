// SPDX-License-Identifier: MIT
// Two games played one after another in one process leave the dumps and saves of two fresh processes:
// nothing of the first game reaches the second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::app {
namespace {

namespace fs = std::filesystem;
using epochs::testing::TempFolder;

const fs::path kCases = fs::path(EPOCHS_SOURCE_DIR) / "tests/platform/web/determinism";

struct Game {
    std::string seed;
    std::string position;  // a saved game to start from, empty for a fresh record
    std::string script;
};

// The first game stops with a card held over a lesson half done and the board busy; the second
// starts from a saved game past the lesson and plays merges.
const std::vector<Game> kGames = {
    {"3", "", "start.txt"},
    {"8", "merges.json", "merges.txt"},
};

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Arguments(const Game& game, const fs::path& run) {
    return {"run",        "--headless",
            "--lang",     "en",
            "--seed",     game.seed,
            "--data-dir", (run / "data").string(),
            "--script",   (run / "script.txt").string(),
            "--dump",     (run / "dump.json").string()};
}

// A folder with the game's starting save and its script, the script ending with a drag left half-way.
void Prepare(const Game& game, const fs::path& run) {
    fs::create_directories(run / "data");
    if (!game.position.empty()) fs::copy_file(kCases / game.position, run / "data/saveData.json");
    std::ofstream(run / "script.txt")
        << Slurp(kCases / game.script) << "press-cell 1 5\nmove-cell 2 4\ndump\n";
}

// What a run leaves behind: its dump, what it printed and its save.
std::string Outcome(const fs::path& run, const std::string& printed) {
    return printed + "\n--\n" + Slurp(run / "dump.json") + "\n--\n" + Slurp(run / "data/saveData.json");
}

TEST(BackToBackGamesTest, TwoGamesInOneProcessDumpAsTwoFreshProcesses) {
    TempFolder folder;
    std::vector<std::string> fresh;
    std::vector<std::string> together;
    for (std::size_t i = 0; i < kGames.size(); ++i) {
        const fs::path run = folder.path() / ("fresh-" + std::to_string(i));
        Prepare(kGames[i], run);
        std::string command = EPOCHS_BINARY;
        for (const std::string& argument : Arguments(kGames[i], run)) command += " '" + argument + "'";
        command += " >'" + (run / "out.txt").string() + "' 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        fresh.push_back(Outcome(run, Slurp(run / "out.txt")));
    }
    for (std::size_t i = 0; i < kGames.size(); ++i) {
        const fs::path run = folder.path() / ("together-" + std::to_string(i));
        Prepare(kGames[i], run);
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunEpochs(Arguments(kGames[i], run), in, out, err), 0) << err.str();
        together.push_back(Outcome(run, out.str()));
    }
    for (std::size_t i = 0; i < kGames.size(); ++i) EXPECT_EQ(together[i], fresh[i]) << "game " << i + 1;
}

}  // namespace
}  // namespace epochs::app
