// SPDX-License-Identifier: MIT
#include "app/TemporaryFolder.hpp"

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
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Cli.hpp"
#include "support/BoardScenario.hpp"

// Checks how runs without a data folder use a temporary one under $TMPDIR, and how folders left by
// killed runs are removed later. Runs go through RunEpochs inside the test process, with TMPDIR
// changed in the test's own environment and put back by a guard object. One run is a spawned child
// instead, because it has to be killed outright. The removal depends on a folder's name, age and
// lock, so the tests set folder times back by two hours rather than wait.
extern char** environ;

namespace epochs::app {
namespace {

namespace fs = std::filesystem;
using epochs::testing::TempFolder;

// Sets $TMPDIR (or unsets it, for nullopt) for the life of this object.
class TemporaryVariable {
  public:
    explicit TemporaryVariable(const std::optional<std::string>& value) {
        // Copied into a string at once, because the pointer from getenv may not stay valid after
        // setenv.
        if (const char* old = std::getenv("TMPDIR")) before_ = old;
        if (value) {
            ::setenv("TMPDIR", value->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    // An empty before_ means the variable was not set at all, which is restored by unsetting it;
    // setting it to "" would leave a different environment behind.
    ~TemporaryVariable() {
        if (before_) {
            ::setenv("TMPDIR", before_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

  private:
    std::optional<std::string> before_;
};

struct Outcome {
    int status = 0;
    std::string err;
};

Outcome Epochs(const std::vector<std::string>& args) {
    // Serves as standard input: a run given "--script -" plays this one line and ends.
    std::istringstream in("frames 3\n");
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunEpochs(args, in, out, err);
    return {status, err.str()};
}

// Matches by name alone and in no fixed order, so callers look only at the count or at a single
// entry. The parent must exist, or the iterator throws.
std::vector<fs::path> RunFolders(const fs::path& parent) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(parent)) {
        if (entry.path().filename().string().starts_with(TemporaryFolder::kPrefix))
            found.push_back(entry.path());
    }
    return found;
}

// Adding a file to a folder renews the folder's time, so call this after the last change inside
// it.
void MakeOld(const fs::path& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(2));
}

TEST(TemporaryFolderTest, ARunWithADataFolderNeedsNoTemporaryOneAndOneWithoutSaysWhyItCannotStart) {
    TempFolder folder;
    const fs::path replay = folder.path() / "run.replay";
    // Made before any case changes TMPDIR, because the replay command below needs a recording even
    // where no temporary folder can be made.
    ASSERT_EQ(Epochs({"run", "--headless", "--script", "-", "--record", replay.string()}).status, 0);
    std::ofstream(folder.path() / "file") << "not a folder";
    struct Case {
        const char* name;
        std::optional<std::string> tmpdir;
        bool usable;  // a folder can be made: the system's /tmp stands in for an empty or missing $TMPDIR
    };
    const Case cases[] = {
        {"unset", std::nullopt, true},
        {"empty", "", true},
        {"missing", (folder.path() / "none").string(), false},
        {"a file", (folder.path() / "file").string(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so each case starts from the environment the test was
        // given.
        const TemporaryVariable tmpdir(c.tmpdir);
        const fs::path data = folder.path() / ("data-" + std::string(c.name));
        // With its own data folder the run must succeed in all four cases, even where TMPDIR
        // points at nothing usable.
        const Outcome withFolder =
            Epochs({"run", "--headless", "--data-dir", data.string(), "--script", "-"});
        EXPECT_EQ(withFolder.status, 0) << withFolder.err;
        EXPECT_TRUE(fs::exists(data / "saveData.json"));

        const std::vector<std::vector<std::string>> needing = {
            {"run", "--headless", "--script", "-"},
            {"bot", "--max-rounds", "2"},
            {"replay", replay.string()},
        };
        for (const auto& args : needing) {
            SCOPED_TRACE(args[0]);
            const Outcome run = Epochs(args);
            if (c.usable) {
                EXPECT_EQ(run.status, 0) << run.err;
                continue;
            }
            // The two unusable cases both hold a value, so *c.tmpdir is never read from nullopt
            // here.
            EXPECT_EQ(run.status, 1);
            EXPECT_NE(run.err.find("cannot make a temporary data folder in " + *c.tmpdir + " (TMPDIR)"),
                      std::string::npos)
                << run.err;
            EXPECT_NE(run.err.find("set TMPDIR to a folder"), std::string::npos) << run.err;
        }
    }
}

TEST(TemporaryFolderTest, OnlyFoldersOfKilledRunsOfThisUserAreSweptAway) {
    TempFolder parent;
    // Builds a folder with a save and, if asked, an empty lock file, then ages it last, since
    // writing those files would make it new again.
    const auto make = [&](const std::string& name, bool lockFile) {
        const fs::path path = parent.path() / name;
        fs::create_directory(path);
        std::ofstream(path / "saveData.json") << "{}";
        if (lockFile) std::ofstream(path / engine::FolderLock::kFileName);
        MakeOld(path);
        return path;
    };
    // Each of the other folders differs from this one in a single respect: its lock is held, it is
    // recent, it has no lock file, or its name has another prefix.
    const fs::path killed = make("epochs-run-killed", true);
    const fs::path running = make("epochs-run-running", true);
    const fs::path fresh = make("epochs-run-fresh", true);
    const fs::path unlocked = make("epochs-run-nolock", false);
    const fs::path other = make("someone-else", true);
    fs::create_symlink(killed, parent.path() / "epochs-run-link");
    std::string error;
    // Stays in scope to the end of the test, so the lock is still held while the folders are
    // swept.
    const auto held = engine::FolderLock::Acquire(running, &error);
    ASSERT_TRUE(held) << error;
    // Aged again after the lock was taken, so that the lock and not a recent time is what keeps
    // this folder.
    MakeOld(running);
    fs::last_write_time(fresh, fs::file_time_type::clock::now());

    EXPECT_EQ(RemoveStaleRunFolders(parent.path()), 1);
    EXPECT_FALSE(fs::exists(killed));
    for (const fs::path& kept : {running, fresh, unlocked, other}) EXPECT_TRUE(fs::exists(kept)) << kept;
    // The link's target has just been removed, so exists(), which follows links, would be false;
    // is_symlink looks at the link itself.
    EXPECT_TRUE(fs::is_symlink(parent.path() / "epochs-run-link")) << "a link is never followed";
}

TEST(TemporaryFolderTest, TheFolderOfARunKilledOutrightIsRemovedByALaterRun) {
    TempFolder parent;
    const TemporaryVariable tmpdir(parent.path().string());
    const fs::path script = parent.path() / "long.txt";
    std::ofstream(script) << "wait 100000\n";
    // A named string, because argv borrows its characters until posix_spawn has run. The child
    // gets the changed TMPDIR through environ.
    const std::string binary = EPOCHS_BINARY;
    std::vector<char*> argv = {const_cast<char*>(binary.c_str()), const_cast<char*>("run"),
                               const_cast<char*>("--headless"),   const_cast<char*>("--script"),
                               const_cast<char*>(script.c_str()), nullptr};
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    // Waits for the child's folder for up to 500 times 10 milliseconds, about five seconds, and
    // goes on as soon as it appears.
    for (int i = 0; i < 500 && RunFolders(parent.path()).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The folder can appear before its contents do, and a folder without a lock file is not
    // removed, as the test above shows.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::vector<fs::path> left = RunFolders(parent.path());
    ASSERT_EQ(left.size(), 1u) << "a kill leaves the folder behind";
    // The folder is only moments old, and a recent one would be kept, so its time is set back
    // before the later run.
    MakeOld(left.front());

    EXPECT_EQ(Epochs({"run", "--headless", "--script", "-"}).status, 0);
    EXPECT_TRUE(RunFolders(parent.path()).empty()) << "the later run removed it, and its own";
}

}  // namespace
}  // namespace epochs::app
