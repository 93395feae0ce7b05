// SPDX-License-Identifier: MIT
#include "app/ScriptFile.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/BoardScenario.hpp"

namespace epochs::app {
namespace {

using headless::ScriptCommand;

// The commands a script runs, with their lines, as "line:kind:numbers/text".
std::vector<std::string> Played(ScriptFile& script, std::string* error = nullptr) {
    std::vector<std::string> played;
    const std::string said = script.Run([&played](const ScriptCommand& command) {
        std::string entry =
            std::to_string(command.line) + ":" + std::to_string(static_cast<int>(command.kind));
        for (const double n : command.numbers) entry += ":" + std::to_string(static_cast<int>(n));
        if (!command.text.empty()) entry += ":" + command.text;
        played.push_back(entry);
        // An empty string tells Run that the command succeeded; any other text would stop the run
        // there.
        return std::string();
    });
    if (error != nullptr) *error = said;
    return played;
}

// The reader holds 64 KiB at a time: lines that cross from one read to the next, the last line
// without its line end and line numbers past thousands of lines come out as the whole text parses.
TEST(ScriptFileTest, ReadsAsTheWholeTextParses) {
    // Ten bytes at a time up to 65,530, six short of 65,536: the first read ends right after the
    // word "frames" of the line that follows, and its number arrives with the second.
    std::string filler;
    while (filler.size() < 65'530) filler += "#########\n";
    const std::vector<std::string> texts = {
        "wait 1\nframes 3\n",
        "wait 1\nframes 3",
        filler + "frames 12345\nkey A\n",                    // a line across the first read's end
        std::string(65'536 - 3, '\n') + "frames 77\n",       // a line starting just before it
        std::string(200'000, '\n') + "click Restart\ndump",  // thousands of lines on
        "\n\n# only comments\n",
    };
    epochs::testing::TempFolder folder;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        // The inner block closes the stream before Open, so the whole text is on disk when it is
        // read.
        const auto path = folder.path() / ("script" + std::to_string(i) + ".txt");
        { std::ofstream(path, std::ios::binary) << texts[i]; }
        // ParseScript sees the text in one piece and so gives the expected commands, written in
        // the same form as Played writes them.
        const headless::ParsedScript whole = headless::ParseScript(texts[i]);
        ASSERT_TRUE(whole.ok()) << whole.error;
        std::vector<std::string> expected;
        for (const ScriptCommand& command : whole.commands) {
            std::string entry =
                std::to_string(command.line) + ":" + std::to_string(static_cast<int>(command.kind));
            for (const double n : command.numbers) entry += ":" + std::to_string(static_cast<int>(n));
            if (!command.text.empty()) entry += ":" + command.text;
            expected.push_back(entry);
        }
        // Open takes a stream for standard input even when the path names a file; this one is
        // empty, so no command can come from it.
        std::istringstream none;
        std::string error;
        auto file = ScriptFile::Open(path.string(), none, error);
        ASSERT_TRUE(file) << error;
        EXPECT_EQ(file->Check(), "");
        EXPECT_EQ(Played(*file), expected);
        EXPECT_EQ(Played(*file), expected) << "a second run reads from the start again";

        // Check and Run both go over the text here as well, so what Check reads from the stream
        // must still be there for Run.
        std::istringstream in(texts[i]);
        auto piped = ScriptFile::Open("-", in, error);
        ASSERT_TRUE(piped) << error;
        EXPECT_EQ(piped->Check(), "");
        EXPECT_EQ(Played(*piped), expected) << "standard input plays as the file does";
    }
}

TEST(ScriptFileTest, ABadLineIsFoundByTheCheckAndAFailedCommandStopsTheRun) {
    std::istringstream in(std::string(70'000, '\n') + "wait 1\nfly away\nwait 2\n");
    std::string error;
    auto script = ScriptFile::Open("-", in, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Check(), "script line 70002: unknown command 'fly'");

    std::istringstream good("wait 1\nwait 2\nwait 3\n");
    auto played = ScriptFile::Open("-", good, error);
    ASSERT_TRUE(played) << error;
    int ran = 0;
    // Each line is a wait with one number, so front() has something to return. The second command
    // answers with an error, which Run gives back with the line number in front.
    EXPECT_EQ(played->Run([&ran](const ScriptCommand& command) {
        ++ran;
        return command.numbers.front() == 2.0 ? std::string("no such thing") : std::string();
    }),
              "script line 2: no such thing");
    EXPECT_EQ(ran, 2) << "nothing runs after the line that failed";
}

TEST(ScriptFileTest, AFileThatGrowsPastTheLimitAfterItWasOpenedIsRefused) {
    epochs::testing::TempFolder folder;
    const auto path = folder.path() / "growing.txt";
    { std::ofstream(path) << "wait 1\n"; }
    std::istringstream none;
    std::string error;
    // The file is seven bytes long when it is opened. The append then takes it seven bytes past
    // kMostBytes, so a size check made in Open alone would miss it.
    auto script = ScriptFile::Open(path.string(), none, error);
    ASSERT_TRUE(script) << error;
    { std::ofstream(path, std::ios::app) << std::string(ScriptFile::kMostBytes, '\n'); }
    EXPECT_EQ(script->Check(),
              "the script '" + path.string() + "' is longer than 16777216 bytes, more than a script may be");
}

}  // namespace
}  // namespace epochs::app
