// SPDX-License-Identifier: MIT
#include "platform/sdl/RendererMemory.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/BoardScenario.hpp"

namespace epochs::sdl {
namespace {

// Checks that the remembered answer, whether this machine has only CPU OpenGL, comes back only for
// the same machine key and a believable time, and otherwise reads as unknown. The tests put a
// DataFolder over a temporary folder, then either go through Remember and OnlyCpuOpenGl or plant
// the file by hand. Unknown is std::nullopt, which is distinct from a remembered false. The time
// is passed in, and this value equals the foundAt of the planted records.
constexpr std::int64_t kNow = 1'800'000'000;

TEST(RendererMemory, RemembersTheAnswerForTheSameMachine) {
    epochs::testing::TempFolder folder;
    const engine::DataFolder data(folder.path());
    const RendererMemory memory(data, "card0:0x8086:0x46a6:i915;DISPLAY=:0;");
    EXPECT_EQ(memory.OnlyCpuOpenGl(kNow), std::nullopt) << "nothing is known before the first probe";
    memory.Remember(true, kNow);
    EXPECT_EQ(memory.OnlyCpuOpenGl(kNow + 60), true);
    memory.Remember(false, kNow);
    // A second object with the same key reads the later answer, so it must come from the folder
    // and not from the first object.
    EXPECT_EQ(RendererMemory(data, "card0:0x8086:0x46a6:i915;DISPLAY=:0;").OnlyCpuOpenGl(kNow), false);
}

TEST(RendererMemory, KnowsNothingFromAFileItCannotTrust) {
    struct Case {
        const char* what;
        std::string text;
        std::int64_t now;
    };
    const std::string machine = "card0:0x1002:0x73bf:amdgpu;DISPLAY=:1;";
    // The two extreme times guard the age arithmetic: kNow minus the earliest 64-bit value would
    // overflow, while the latest value lies in the future like the case of kNow - 10.
    const Case cases[] = {
        {"another machine or display",
         R"({"machine":"card0:0x10de:0x2484:nvidia;DISPLAY=:1;","onlyCpuOpenGl":true,"foundAt":1800000000})",
         kNow},
        {"older than a driver lasts",
         R"({"machine":")" + machine + R"(","onlyCpuOpenGl":true,"foundAt":1800000000})",
         kNow + RendererMemory::kForgetAfterSeconds + 1},
        {"from the future", R"({"machine":")" + machine + R"(","onlyCpuOpenGl":true,"foundAt":1800000000})",
         kNow - 10},
        {"the earliest time there is",
         R"({"machine":")" + machine + R"(","onlyCpuOpenGl":true,"foundAt":-9223372036854775808})", kNow},
        {"the latest time there is",
         R"({"machine":")" + machine + R"(","onlyCpuOpenGl":true,"foundAt":9223372036854775807})", kNow},
        {"not JSON", "\x01\x02garbage{", kNow},
        {"a number for the answer",
         R"({"machine":")" + machine + R"(","onlyCpuOpenGl":1,"foundAt":1800000000})", kNow},
        {"no time", R"({"machine":")" + machine + R"(","onlyCpuOpenGl":true})", kNow},
        {"a list", "[1,2,3]", kNow},
        {"far too long", std::string(100'000, ' ') + "{}", kNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        epochs::testing::TempFolder folder;
        const engine::DataFolder data(folder.path());
        // Must succeed, since a missing file also reads as unknown and the case would pass without
        // testing its text.
        ASSERT_TRUE(data.Write(RendererMemory::kFileName, c.text));
        EXPECT_EQ(RendererMemory(data, machine).OnlyCpuOpenGl(c.now), std::nullopt);
    }
}

TEST(RendererMemory, AFolderThatCannotBeWrittenOnlyMeansAskingAgain) {
    epochs::testing::TempFolder folder;
    // A file where the folder should be: nothing can be written under it.
    const engine::DataFolder blocker(folder.path());
    ASSERT_TRUE(blocker.Write("blocked", "x"));
    const engine::DataFolder data(folder.path() / "blocked");
    const RendererMemory memory(data, "card0:0x8086:0x46a6:i915;");
    memory.Remember(true, kNow);
    // The object that was just told true still answers unknown, so a failed write leaves no answer
    // behind in memory.
    EXPECT_EQ(memory.OnlyCpuOpenGl(kNow), std::nullopt);
}

TEST(RendererMemory, AFifoUnderItsNameIsNotWaitedOn) {
    epochs::testing::TempFolder folder;
    // Opening a FIFO for plain reading blocks until a writer comes, and none ever does here, so a
    // careless read would hang the test.
    ASSERT_EQ(::mkfifo((folder.path() / RendererMemory::kFileName).c_str(), 0644), 0);
    const engine::DataFolder data(folder.path());
    EXPECT_EQ(RendererMemory(data, "card0:0x8086:0x46a6:i915;").OnlyCpuOpenGl(kNow), std::nullopt);
}

TEST(RendererMemory, TheMachineKeyNamesTheDisplay) {
    const char* display = std::getenv("DISPLAY");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string before = display != nullptr ? display : "";
    setenv("DISPLAY", ":42", 1);
    const std::string key = GraphicsMachineKey();
    if (display != nullptr) {
        setenv("DISPLAY", before.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
    // Checked after the environment is restored; the closing semicolon keeps :42 from matching
    // :420.
    EXPECT_NE(key.find("DISPLAY=:42;"), std::string::npos) << key;
}

}  // namespace
}  // namespace epochs::sdl
