// SPDX-License-Identifier: MIT
#include "engine/FileAccess.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "support/BoardScenario.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using epochs::testing::TempFolder;

// Every name a file of the game may turn out to hold instead of a file; none may hold a read or an
// open up (a FIFO without a writer would wait for ever), and each is said by what it is.
struct NotAFile {
    const char* name;
    // Makes the thing inside the case's temporary folder and returns the path to try. /dev/zero
    // already exists outside that folder, so its case ignores the argument.
    std::function<fs::path(const fs::path& folder)> plant;
    // The words expected right after the path, both in "cannot read <path>: " and in "cannot write
    // the log to <path>: ", so one phrase serves all three ways of opening.
    const char* said;
};

std::vector<NotAFile> NotFiles() {
    return {
        {"a FIFO",
         [](const fs::path& folder) {
             ::mkfifo((folder / "fifo").c_str(), 0644);
             return folder / "fifo";
         },
         "it is a FIFO, not a regular file"},
        {"a link to a FIFO",
         [](const fs::path& folder) {
             ::mkfifo((folder / "fifo").c_str(), 0644);
             // A relative target is resolved from the folder the link lies in, so "fifo" finds the
             // FIFO made just above wherever the temporary folder is.
             fs::create_symlink("fifo", folder / "link");
             return folder / "link";
         },
         "it is a FIFO, not a regular file"},
        {"a device that never ends", [](const fs::path&) { return fs::path("/dev/zero"); },
         "it is a character device, not a regular file"},
        {"a folder",
         [](const fs::path& folder) {
             fs::create_directory(folder / "dir");
             return folder / "dir";
         },
         "it is a folder, not a regular file"},
    };
}

// Each path goes through the whole read, the mapping and the append in turn. A call that waited on
// the FIFO would show as a test that hangs, not as a failed check.
TEST(FileAccessTest, OnlyARegularFileIsReadOrAppendedToAndNothingElseIsWaitedOn) {
    for (const NotAFile& c : NotFiles()) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, because two of the cases plant a FIFO under the same name and
        // mkfifo fails on a name already taken.
        TempFolder folder;
        const fs::path path = c.plant(folder.path());
        std::string error;
        ReadFailure failure = ReadFailure::None;
        EXPECT_EQ(ReadRegularFile(path, 1024, &error, &failure), std::nullopt);
        EXPECT_EQ(failure, ReadFailure::NotRegular);
        EXPECT_NE(error.find("cannot read " + path.string() + ": " + c.said), std::string::npos) << error;

        error.clear();
        // Both outputs are reset, so that what is checked next was set by the mapping and not left
        // over from the read above.
        failure = ReadFailure::None;
        EXPECT_TRUE(MappedFile::Open(path, 1024, &error, &failure).empty());
        EXPECT_EQ(failure, ReadFailure::NotRegular);
        EXPECT_NE(error.find("cannot read " + path.string() + ": " + c.said), std::string::npos) << error;

        AppendingFile log;
        error.clear();
        // The second argument goes into the message between "cannot " and the path, which is how
        // the caller says what it was trying to do.
        EXPECT_FALSE(log.Open(path, "write the log to", &error));
        EXPECT_FALSE(log.isOpen());
        EXPECT_NE(error.find("cannot write the log to " + path.string() + ": " + c.said), std::string::npos)
            << error;
    }
}

TEST(FileAccessTest, AReadIsBoundedBeforeAByteIsRead) {
    TempFolder folder;
    const fs::path huge = folder.path() / "huge";
    { std::ofstream out(huge); }
    // Sets the length to 2 * 2^30 = 2147483648 bytes without writing them. resize_file needs a
    // file that is there, hence the stream opened and closed just before.
    fs::resize_file(huge, 2ull << 30);
    std::string error;
    ReadFailure failure = ReadFailure::None;
    // The bound is 2^20 = 1048576 bytes. Both numbers must appear in the message, the size found
    // first and the bound second.
    EXPECT_EQ(ReadRegularFile(huge, 1 << 20, &error, &failure), std::nullopt);
    EXPECT_EQ(failure, ReadFailure::TooLarge);
    EXPECT_NE(error.find("it holds 2147483648 bytes, more than the 1048576 it may"), std::string::npos)
        << error;

    std::ofstream(folder.path() / "small") << "four";
    // The bound is inclusive: four bytes fit a bound of 4 and are refused at 3. The error and
    // failure pointers may be left out.
    EXPECT_EQ(ReadRegularFile(folder.path() / "small", 4), "four");
    EXPECT_EQ(ReadRegularFile(folder.path() / "small", 3, nullptr, &failure), std::nullopt);
    EXPECT_EQ(failure, ReadFailure::TooLarge);
    // The failure still says TooLarge from the call above, so Missing can only come from this one.
    EXPECT_EQ(ReadRegularFile(folder.path() / "none", 3, nullptr, &failure), std::nullopt);
    EXPECT_EQ(failure, ReadFailure::Missing);
}

// A file is read into a text of its size at once; one read at the bound's edge or across many reads
// must still come out whole and byte for byte.
TEST(FileAccessTest, AFileOfAnySizeIsReadWholeUpToItsBound) {
    TempFolder folder;
    // Empty, a single byte, then one below, at and one above 65536, and last a size more than
    // three times that.
    for (const std::size_t size : {0u, 1u, 65535u, 65536u, 65537u, 200001u}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        // i * 131 alone repeats every 256 bytes, so a block put in the wrong place could pass
        // unseen. The slow i / 251 breaks that: bytes 65536 apart differ by 5 or 6.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 + i / 251);
        const fs::path file = folder.path() / ("file" + std::to_string(size));
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read back.
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_EQ(ReadRegularFile(file, size), bytes);
        // A bound well above the size must neither pad the text nor change it.
        EXPECT_EQ(ReadRegularFile(file, size + 70000), bytes);
        // size is unsigned: for the empty file size - 1 would wrap round to the largest value and
        // bound nothing.
        if (size > 0) {
            EXPECT_EQ(ReadRegularFile(file, size - 1), std::nullopt);
        }
    }
    // Where fstat tells nothing (/proc's files say 0 bytes), the text grows as the reads come.
    const std::optional<std::string> status = ReadRegularFile("/proc/self/status", 1 << 20);
    // Stops the test here on failure, since the next line dereferences the optional.
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("VmRSS"), std::string::npos);
}

// A mapped file shows the file's bytes, is bounded as a read is, and goes with the last owner of it.
TEST(FileAccessTest, AMappedFileHoldsTheFilesBytesWithinItsBound) {
    TempFolder folder;
    std::string bytes(70000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 300);
    const fs::path file = folder.path() / "font";
    std::ofstream(file, std::ios::binary) << bytes;

    MappedFile mapped = MappedFile::Open(file, bytes.size());
    // The sizes must agree before the view below is built from the mapping's pointer and size.
    ASSERT_EQ(mapped.size(), bytes.size());
    EXPECT_EQ(std::string_view(mapped.data(), mapped.size()), bytes);
    MappedFile moved = std::move(mapped);
    // The mapping has passed to moved, and the object it came from must read as empty rather than
    // still point at the bytes.
    EXPECT_TRUE(mapped.empty());
    EXPECT_EQ(std::string_view(moved.data(), moved.size()), bytes);

    std::string error;
    ReadFailure failure = ReadFailure::None;
    EXPECT_TRUE(MappedFile::Open(file, bytes.size() - 1, &error, &failure).empty());
    EXPECT_EQ(failure, ReadFailure::TooLarge);
    EXPECT_NE(error.find("it holds 70000 bytes, more than the 69999 it may"), std::string::npos) << error;
    EXPECT_TRUE(MappedFile::Open(folder.path() / "none", 100, nullptr, &failure).empty());
    EXPECT_EQ(failure, ReadFailure::Missing);
    // Mapping an empty file gives an empty result, just as a refused open does, so emptiness alone
    // does not tell the two apart.
    std::ofstream(folder.path() / "empty");
    EXPECT_TRUE(MappedFile::Open(folder.path() / "empty", 100).empty());
}

TEST(FileAccessTest, AppendingKeepsWhatWasThereAndMakesAMissingFile) {
    TempFolder folder;
    const fs::path path = folder.path() / "log";
    // Each pass opens the file with an object of its own, which is destroyed at the end of the
    // pass: the first has to make the file, the second finds "one\n" in it.
    for (const char* line : {"one\n", "two\n"}) {
        AppendingFile file;
        std::string error;
        ASSERT_TRUE(file.Open(path, "write", &error)) << error;
        EXPECT_TRUE(file.Append(line));
    }
    AppendingFile again;
    ASSERT_TRUE(again.Open(path, "write", nullptr));
    // The size is the one found on opening: two lines of four bytes each make 8.
    EXPECT_EQ(again.sizeAtOpen(), 8u);
    EXPECT_EQ(ReadRegularFile(path, 100), "one\ntwo\n");
}

TEST(FileAccessTest, ANamedOutputIsWrittenOrItsFailureSaidNeverWaitedOn) {
    TempFolder folder;
    ::mkfifo((folder.path() / "fifo").c_str(), 0644);
    // /dev/full refuses every write for want of space, so this name opens well and fails only once
    // bytes are written. The link gives it the look of an ordinary output file.
    fs::create_symlink("/dev/full", folder.path() / "full.png");
    fs::create_directory(folder.path() / "dir");
    struct Case {
        const char* name;
        fs::path path;
        const char* said;  // empty: written
    };
    const Case cases[] = {
        {"a new file", folder.path() / "new.json", ""},
        {"a FIFO nothing reads", folder.path() / "fifo", "nothing reads from it"},
        {"a full device behind a link", folder.path() / "full.png", "No space left on device"},
        {"a folder", folder.path() / "dir", "Is a directory"},
        {"under a missing folder", folder.path() / "none" / "x.json", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const bool written = WriteNamedFile(c.path, "text", &error);
        // An empty phrase marks the case that must succeed, and any other phrase one that must
        // fail.
        EXPECT_EQ(written, std::string(c.said).empty()) << error;
        if (!written) {
            EXPECT_NE(error.find("cannot write " + c.path.string() + ": " + c.said), std::string::npos)
                << error;
        }
    }
    EXPECT_EQ(ReadRegularFile(folder.path() / "new.json", 100), "text");
    // The second text is shorter on purpose: written over the first without cutting the file, it
    // would leave "itxt".
    ASSERT_TRUE(WriteNamedFile(folder.path() / "new.json", "it", nullptr));
    EXPECT_EQ(ReadRegularFile(folder.path() / "new.json", 100), "it") << "a file is replaced whole";
}

}  // namespace
}  // namespace engine
