// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/sdl/FileLog.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::sdl {
namespace {

// Binary mode keeps line ends as they were written, so the text can be compared byte for byte.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// 2027-01-01T09:30:00.250Z
std::chrono::system_clock::time_point FixedTime() {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(1798795800250));
}

TEST(FileLogTest, WritesToItsFileAndEchoesOnlyWhenAsked) {
    epochs::testing::TempFolder folder;
    std::ostringstream echo;
    std::ostringstream problems;
    {
        FileLog quiet(folder.path() / "data", nullptr, problems, FileLog::kDefaultBound, &FixedTime);
        quiet.Write("GameState game False");
    }
    {
        FileLog verbose(folder.path() / "data", &echo, problems, FileLog::kDefaultBound, &FixedTime);
        verbose.Write("GameState upgrade True");
    }
    const std::string stamp = FileLog::Stamp(FixedTime());
    EXPECT_EQ(Read(folder.path() / "data" / FileLog::kFileName),
              stamp + " GameState game False\n" + stamp + " GameState upgrade True\n")
        << "a new run goes on in the same file";
    EXPECT_EQ(echo.str(), stamp + " GameState upgrade True\n");
    EXPECT_EQ(problems.str(), "");
}

TEST(FileLogTest, EveryLineBeginsWithItsLocalTimeToTheMillisecond) {
    struct Case {
        const char* zone;
        const char* stamp;
    };
    const Case cases[] = {
        {"UTC0", "2027-01-01T09:30:00.250+00:00"},
        {"CET-1", "2027-01-01T10:30:00.250+01:00"},
        {"IST-5:30", "2027-01-01T15:00:00.250+05:30"},
        {"EST5", "2027-01-01T04:30:00.250-05:00"},
    };
    for (const Case& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        EXPECT_EQ(FileLog::Stamp(FixedTime()), c.stamp) << c.zone;
    }
    ::unsetenv("TZ");
    ::tzset();
    epochs::testing::TempFolder folder;
    std::ostringstream problems;
    {
        FileLog log(folder.path(), nullptr, problems);
        log.Write("first");
    }
    const std::string text = Read(folder.path() / FileLog::kFileName);
    EXPECT_TRUE(
        std::regex_match(text, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d first\n)")))
        << text;
}

TEST(FileLogTest, StaysWithinItsBoundKeepingOnePreviousGeneration) {
    epochs::testing::TempFolder folder;
    std::ostringstream problems;
    constexpr std::uintmax_t kBound = 200;
    const std::string line(29, 'x');  // 60 bytes with its time and line end
    {
        FileLog log(folder.path(), nullptr, problems, kBound);
        for (int i = 0; i < 20; ++i) log.Write(line);
        log.Write("last");
    }
    const auto current = folder.path() / FileLog::kFileName;
    const auto previous = folder.path() / FileLog::kPreviousName;
    EXPECT_LE(std::filesystem::file_size(current), kBound);
    EXPECT_LE(std::filesystem::file_size(previous), kBound);
    const std::string text = Read(current);
    EXPECT_EQ(text.substr(text.size() - 5), "last\n") << "the newest line is in the file";
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 2u);
}

TEST(FileLogTest, AnUnwritableFolderIsSaidOnceAndTheGameGoesOn) {
    epochs::testing::TempFolder folder;
    const auto blocked = folder.path() / "file";
    std::ofstream(blocked) << "not a folder";
    std::ostringstream echo;
    std::ostringstream problems;
    FileLog log(blocked, &echo, problems, FileLog::kDefaultBound, &FixedTime);
    log.Write("one");
    log.Write("two");
    const std::string said = problems.str();
    EXPECT_EQ(said.find("epochs: cannot make the log's folder " + blocked.string() + ": "), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    const std::string stamp = FileLog::Stamp(FixedTime());
    EXPECT_EQ(echo.str(), stamp + " one\n" + stamp + " two\n");
}

TEST(FileLogTest, AFifoUnderItsNameIsSaidOnceAndNeverWaitedOn) {
    epochs::testing::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.path() / FileLog::kFileName).c_str(), 0644), 0);
    std::ostringstream problems;
    FileLog log(folder.path(), nullptr, problems);
    log.Write("one");
    log.Write("two");
    const std::string said = problems.str();
    EXPECT_NE(said.find("it is a FIFO, not a regular file"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

TEST(FileLogTest, APreviousGenerationThatIsAFolderLeavesTheFullLogWhole) {
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "full from the last run" : "filled in this run");
        epochs::testing::TempFolder folder;
        std::filesystem::create_directory(folder.path() / FileLog::kPreviousName);
        std::ofstream(folder.path() / FileLog::kPreviousName / "notes") << "the player's";
        const std::string full =
            atStart ? std::string(100, 'x') : FileLog::Stamp(FixedTime()) + ' ' + std::string(59, 'x') + "\n";
        if (atStart) std::ofstream(folder.path() / FileLog::kFileName) << full;
        std::ostringstream problems;
        {
            FileLog log(folder.path(), nullptr, problems, 100, &FixedTime);
            if (!atStart) log.Write(std::string(59, 'x'));
            log.Write(std::string(59, 'y'));
            log.Write("later");
        }
        EXPECT_EQ(Read(folder.path() / FileLog::kFileName), full) << "the full log is kept, not deleted";
        EXPECT_EQ(Read(folder.path() / FileLog::kPreviousName / "notes"), "the player's");
        EXPECT_NE(problems.str().find("cannot keep the full log"), std::string::npos) << problems.str();
    }
}

}  // namespace
}  // namespace epochs::sdl
