// SPDX-License-Identifier: MIT
#include "engine/DataFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs DataFolder and FolderLock against a real directory, made fresh for each test and removed
// afterwards. Files are planted and read back with plain streams as well as through the folder, so
// that a mistake shared by its own reading and writing cannot hide. Failures are provoked with
// real file system states, such as a path through a regular file or a link to itself, and checked
// by result and by the path named in the message. Many tests also look for temporary files left
// behind after a write or copy.
class DataFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the trailing X characters in the buffer itself, so the string has to be
        // writable and holds the real path only after the call.
        std::string pattern = (fs::temp_directory_path() / "epochs-data-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }

    // Parent folders are not created and a failed open is not reported, so the folder must exist
    // already. Binary mode keeps line ends as given.
    static void Plant(const fs::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    // A file that cannot be opened also gives an empty string. Only a comparison with non-empty
    // text proves that the file is there.
    static std::string Slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool HasTemporaryFiles() const {
        // Iterating throws if the root is gone, so call this before deleting the root. Subfolders
        // are searched too, since a temporary file may sit beside a nested target.
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            if (entry.path().extension() == ".tmp") return true;
        }
        return false;
    }

    fs::path root_;
};

TEST_F(DataFolderTest, WhatIsWrittenReadsBackExactly) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
    };
    // The binary text is given an explicit length of 7 because it contains a zero byte, which
    // would otherwise end the string after its first letter.
    const Case cases[] = {
        {"json", "save.json", R"({"level": 3, "cards": [1, 2]})"},
        {"empty", "empty.txt", ""},
        {"binary with line ends", "raw.bin", std::string("a\0b\r\n\xff\n", 7)},
        {"a megabyte", "big.bin", std::string(1 << 20, 'x')},
        {"nested folders", "slots/2/save.json", "nested"},
    };
    // A folder whose writes do not wait for the disk writes the same files the same way.
    for (const auto durability : {DataFolder::Durability::Synced, DataFolder::Durability::Unsynced}) {
        const DataFolder folder(root_, durability);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::string error;
            ASSERT_TRUE(folder.Write(c.file, c.text, &error)) << error;
            EXPECT_TRUE(folder.Exists(c.file));
            // Read returns an optional, so an empty file must compare equal to empty text and not
            // come back as nullopt.
            EXPECT_EQ(folder.Read(c.file, &error), c.text) << error;
            EXPECT_EQ(Slurp(folder.PathOf(c.file)), c.text);
            ASSERT_TRUE(folder.KeepAs(c.file, std::string(c.file) + ".prev", &error)) << error;
            EXPECT_EQ(folder.Read(std::string(c.file) + ".prev", &error), c.text) << error;
        }
        EXPECT_FALSE(HasTemporaryFiles());
        // Gives the second durability mode no files from the first, so its writes must create the
        // root and the nested folders again.
        fs::remove_all(root_);
    }
}

TEST_F(DataFolderTest, WritingReplacesTheWholeFile) {
    const DataFolder folder(root_);
    ASSERT_TRUE(folder.Write("save.json", "a long first version"));
    // Shorter than the first text on purpose: writing over the old bytes without cutting the file
    // would leave the tail of the long version.
    ASSERT_TRUE(folder.Write("save.json", "short"));
    EXPECT_EQ(folder.Read("save.json"), "short");
}

TEST_F(DataFolderTest, WritingCreatesAMissingRootFolder) {
    const DataFolder folder(root_ / "not" / "yet");
    std::string error;
    ASSERT_TRUE(folder.Write("save.json", "{}", &error)) << error;
    EXPECT_EQ(Slurp(root_ / "not" / "yet" / "save.json"), "{}");
}

TEST_F(DataFolderTest, LeftoverTemporaryFilesNeverReplaceTheRealOneAndAreRemovedOnRequest) {
    const DataFolder folder(root_);
    ASSERT_TRUE(folder.Write("save.json", "good"));
    // What killed runs leave: the old fixed name and the per-write names, of the file and its copies.
    for (const char* leftover :
         {"save.json.tmp", "save.json.77-0.tmp", "save.json.prev.77-1.tmp", "save.json.bad.3.77-2.tmp"})
        Plant(folder.PathOf(leftover), "torn half-wri");
    Plant(folder.PathOf("other.json.tmp"), "someone else's");
    // A player's own copies, however much they look like the game's.
    const std::vector<const char*> players = {"save.json.mine.tmp", "save.json.mine.1-2.tmp",
                                              "save.json.backup.77-0.tmp", "save.json.bad.x.77-0.tmp"};
    for (const char* own : players) Plant(folder.PathOf(own), "the player's");

    EXPECT_EQ(folder.Read("save.json"), "good");
    ASSERT_TRUE(folder.Write("save.json", "better"));
    EXPECT_EQ(folder.Read("save.json"), "better");
    // The count covers the four planted leftovers, which also shows that the write above did not
    // remove them. A name qualifies with a plain .tmp ending, or with a number pair before it,
    // directly after the file's name or after .prev or .bad and a number. Other words in between,
    // as in .mine or .bad.x, mark a file to keep.
    EXPECT_EQ(folder.RemoveLeftovers("save.json"), 4);
    EXPECT_EQ(folder.RemoveLeftovers("save.json"), 0);
    EXPECT_EQ(folder.Read("save.json"), "better");
    EXPECT_EQ(folder.Read("other.json.tmp"), "someone else's");
    for (const char* own : players) EXPECT_EQ(folder.Read(own), "the player's") << own;
}

TEST_F(DataFolderTest, WritersInterleavingOnOneFolderNeverShareATemporaryFile) {
    const DataFolder first(root_);
    const DataFolder second(root_);
    // The two objects take turns on the same target, so each write replaces the other's. After 50
    // rounds the last text is "second 49".
    for (int i = 0; i < 50; ++i) {
        std::string error;
        ASSERT_TRUE(first.Write("save.json", "first " + std::to_string(i), &error)) << error;
        ASSERT_TRUE(second.Write("save.json", "second " + std::to_string(i), &error)) << error;
    }
    EXPECT_EQ(first.Read("save.json"), "second 49");
    EXPECT_FALSE(HasTemporaryFiles());
}

TEST_F(DataFolderTest, AReadStopsAtItsLimitAndSaysWhyItGaveNothing) {
    const DataFolder folder(root_);
    Plant(folder.PathOf("small.json"), std::string(100, 'x'));
    // Sparse: three gigabytes on paper, nothing on disk; a read that did not check first would take them.
    { std::ofstream out(folder.PathOf("huge.json"), std::ios::binary); }
    // resize_file needs an existing file, which is why an empty one is created first. The new size
    // is 3 GiB, against a limit of 1 MiB in the case below.
    fs::resize_file(folder.PathOf("huge.json"), 3ull << 30);
    fs::create_directory(root_ / "dir");
    // The relative target resolves inside the same folder, so the link points to itself and can
    // never be opened.
    fs::create_symlink("loop", root_ / "loop");

    using Failure = DataFolder::ReadFailure;
    struct Case {
        const char* file;
        std::size_t limit;
        bool gives;
        Failure failure;
    };
    // The limit is inclusive: 100 bytes pass at 100 and fail at 99. A path below a regular file
    // counts as Missing, since nothing can exist there, while the endless link counts as Failed
    // because the lookup itself goes wrong.
    const Case cases[] = {
        {"small.json", 100, true, Failure::None},
        {"small.json", 99, false, Failure::TooLarge},
        {"huge.json", 1 << 20, false, Failure::TooLarge},
        {"missing.json", 1 << 20, false, Failure::Missing},
        {"small.json/under", 1 << 20, false, Failure::Missing},
        {"dir", 1 << 20, false, Failure::NotRegular},
        {"loop", 1 << 20, false, Failure::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " limit " + std::to_string(c.limit));
        Failure failure = Failure::None;
        std::string error;
        const auto text = folder.Read(c.file, &error, c.limit, &failure);
        EXPECT_EQ(text.has_value(), c.gives);
        EXPECT_EQ(failure, c.failure);
        if (!c.gives) {
            EXPECT_NE(error.find(folder.PathOf(c.file).string()), std::string::npos) << error;
        }
    }
}

TEST_F(DataFolderTest, KeepAsGivesASecondNameWhileTheFirstStays) {
    const DataFolder folder(root_);
    ASSERT_TRUE(folder.Write("save.json", "one"));
    // An older copy is in place beforehand, so KeepAs has to replace it and not stop at a name
    // already taken.
    ASSERT_TRUE(folder.Write("save.json.prev", "older"));
    std::string error;
    ASSERT_TRUE(folder.KeepAs("save.json", "save.json.prev", &error)) << error;
    EXPECT_EQ(folder.Read("save.json"), "one");
    EXPECT_EQ(folder.Read("save.json.prev"), "one");
    // The copy is the file as it was: a later write of the first name leaves it.
    ASSERT_TRUE(folder.Write("save.json", "two"));
    EXPECT_EQ(folder.Read("save.json.prev"), "one");
    // A failed copy must leave the earlier one intact, which the read below confirms. Removing the
    // destination first would lose it.
    EXPECT_FALSE(folder.KeepAs("missing.json", "save.json.prev", &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
    EXPECT_EQ(folder.Read("save.json.prev"), "one");
    EXPECT_FALSE(HasTemporaryFiles());
}

// Both attempts come from one process, so the lock has to belong to its holder and not to the
// process: POSIX record locks, for instance, would grant the second request.
TEST_F(DataFolderTest, OneLockPerFolderUntilItsHolderLetsGo) {
    std::string error;
    {
        auto held = FolderLock::Acquire(root_ / "game", &error);
        ASSERT_TRUE(held) << error;
        bool elsewhere = false;
        EXPECT_FALSE(FolderLock::Acquire(root_ / "game", &error, &elsewhere));
        EXPECT_NE(error.find("in use by another running game"), std::string::npos) << error;
        EXPECT_TRUE(elsewhere);
        // The folder is different, so this succeeds and sets the flag back to false. The unnamed
        // lock is released at the end of the statement.
        EXPECT_TRUE(FolderLock::Acquire(root_ / "other", &error, &elsewhere)) << error;
        EXPECT_FALSE(elsewhere);
    }
    // The first holder was destroyed at the brace above. Getting the lock again shows that its
    // destructor let go.
    EXPECT_TRUE(FolderLock::Acquire(root_ / "game", &error)) << error;
    Plant(root_ / "plain", "not a folder");
    // Starts as true, so the check below passes only if Acquire clears the flag on this kind of
    // failure.
    bool elsewhere = true;
    EXPECT_FALSE(FolderLock::Acquire(root_ / "plain", &error, &elsewhere));
    EXPECT_NE(error.find("cannot lock"), std::string::npos) << error;
    EXPECT_FALSE(elsewhere) << "a folder that cannot be used is not another game running";
}

TEST_F(DataFolderTest, AFolderThatCannotBeWrittenSaysWhyAndOneThatCanLeavesNoTrace) {
    // An empty string means that there is no problem. Finding out must not leave a probe file
    // behind, hence the check for an empty folder.
    EXPECT_EQ(DataFolder(root_ / "new" / "game").WriteProblem(), "");
    EXPECT_TRUE(fs::is_directory(root_ / "new" / "game")) << "a missing folder is made";
    EXPECT_TRUE(fs::is_empty(root_ / "new" / "game"));
    Plant(root_ / "plain", "not a folder");
    const std::string underAFile = DataFolder(root_ / "plain" / "game").WriteProblem();
    EXPECT_NE(underAFile.find("cannot make the folder " + (root_ / "plain" / "game").string()),
              std::string::npos)
        << underAFile;
    fs::create_directory(root_ / "locked");
    // Read and execute still allow listing and entering the folder. Without the write permission
    // no file can be created in it.
    fs::permissions(root_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes anywhere; the read-only folder counts only for everyone else.
    if (::geteuid() != 0) {
        const std::string readOnly = DataFolder(root_ / "locked").WriteProblem();
        EXPECT_NE(readOnly.find("cannot write in the folder"), std::string::npos) << readOnly;
    }
    // The checks above use EXPECT, which does not leave the test, so this runs even after a
    // failure. Without write permission, TearDown could not delete anything left inside.
    fs::permissions(root_ / "locked", fs::perms::owner_all);
}

TEST_F(DataFolderTest, ReadingAMissingFileFailsAndNamesIt) {
    const DataFolder folder(root_);
    std::string error;
    EXPECT_FALSE(folder.Exists("missing.json"));
    EXPECT_EQ(folder.Read("missing.json", &error), std::nullopt);
    EXPECT_NE(error.find(folder.PathOf("missing.json").string()), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    // Without an error string the call must still return nullopt and not write through a missing
    // pointer.
    EXPECT_EQ(folder.Read("missing.json"), std::nullopt);
}

TEST_F(DataFolderTest, AFolderIsNotAFile) {
    const DataFolder folder(root_);
    fs::create_directory(root_ / "dir");
    std::string error;
    // Exists answers for regular files only, in step with Read, which refuses a folder.
    EXPECT_FALSE(folder.Exists("dir"));
    EXPECT_EQ(folder.Read("dir", &error), std::nullopt);
    EXPECT_NE(error.find(folder.PathOf("dir").string()), std::string::npos) << error;
}

TEST_F(DataFolderTest, DeleteRemovesTheFileAndToleratesAMissingOne) {
    const DataFolder folder(root_);
    ASSERT_TRUE(folder.Write("save.json", "{}"));
    std::string error;
    EXPECT_TRUE(folder.Delete("save.json", &error)) << error;
    EXPECT_FALSE(folder.Exists("save.json"));
    // Deleting again succeeds because the wanted result, no such file, already holds.
    EXPECT_TRUE(folder.Delete("save.json", &error)) << error;
}

TEST_F(DataFolderTest, RenameMovesTheFileOverAnyOldOne) {
    const DataFolder folder(root_);
    ASSERT_TRUE(folder.Write("new.json", "new"));
    ASSERT_TRUE(folder.Write("backup.json", "old"));
    std::string error;

    ASSERT_TRUE(folder.Rename("new.json", "backup.json", &error)) << error;

    EXPECT_FALSE(folder.Exists("new.json"));
    EXPECT_EQ(folder.Read("backup.json"), "new");
    // The source was moved away above, so this fails, and the message has to name the source and
    // not the target.
    EXPECT_FALSE(folder.Rename("new.json", "other.json", &error));
    EXPECT_NE(error.find(folder.PathOf("new.json").string()), std::string::npos) << error;
}

TEST_F(DataFolderTest, EveryOperationUnderARegularFileFailsWithAMessageNamingThePath) {
    // Tests run as root, so permissions cannot stop a write; a path through a regular file can.
    Plant(root_ / "plain", "not a folder");
    // The folder's parent is a regular file, so each operation meets the system's "Not a
    // directory" error.
    const DataFolder folder(root_ / "plain" / "data");
    struct Case {
        const char* name;
        std::string file;  // the file the message must name
        std::function<bool(std::string*)> run;
    };
    // A nested write already fails while making its subfolder, yet the message must name the file
    // that was asked for. Delete fails as well: it tolerates a missing file, but not a path that
    // cannot be followed.
    const Case cases[] = {
        {"write", "save.json", [&](std::string* e) { return folder.Write("save.json", "{}", e); }},
        {"write nested", "slots/save.json",
         [&](std::string* e) { return folder.Write("slots/save.json", "{}", e); }},
        {"read", "save.json", [&](std::string* e) { return folder.Read("save.json", e).has_value(); }},
        {"delete", "save.json", [&](std::string* e) { return folder.Delete("save.json", e); }},
        {"rename", "save.json", [&](std::string* e) { return folder.Rename("save.json", "other.json", e); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(c.run(&error));
        EXPECT_NE(error.find(folder.PathOf(c.file).string()), std::string::npos) << error;
        EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
        // Runs the operation again with a null error pointer, which must give the same failure
        // without a message.
        EXPECT_FALSE(c.run(nullptr));
    }
    // The file in the way must survive: no operation may replace it with a folder to make its path
    // work.
    EXPECT_EQ(Slurp(root_ / "plain"), "not a folder");
}

}  // namespace
}  // namespace engine
