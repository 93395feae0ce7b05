// SPDX-License-Identifier: MIT
#include "app/ScriptFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <istream>

namespace epochs::app {

namespace {

// Turns a script, from a file or standard input, into an open descriptor that can be read from its
// start more than once. Open finds the source and refuses one that is too long; Check and Run then
// each make a full pass through ForEachLine, which rewinds and pulls lines from one shared buffer.
// A pass therefore must not start inside another. Errors travel as text, and an empty text means
// success.
std::string TooLong(const std::string& name) {
    return name + " is longer than " + std::to_string(ScriptFile::kMostBytes) +
           " bytes, more than a script may be";
}

// An unnamed file in the temporary folder: gone with the descriptor, whatever ends the run.
engine::FileHandle UnnamedTemporaryFile(std::string& error) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) folder = "/tmp";
    std::string pattern = (folder / "epochs-script-XXXXXX").string();
    // mkstemp fills in the X's in place, so `pattern` then holds the real name that unlink needs.
    engine::FileHandle file(::mkstemp(pattern.data()));
    if (!file) {
        error = "cannot keep the script from standard input in " + folder.string() + ": " +
                std::strerror(errno) + " (set TMPDIR to a folder that can be written)";
        return file;
    }
    ::unlink(pattern.c_str());
    return file;
}

// Standard input into `file`, at most one byte past the limit, so a longer stream is told from one of
// exactly the limit.
bool Copy(std::istream& in, const engine::FileHandle& file, std::string& error) {
    char buffer[64 * 1024];
    std::size_t copied = 0;
    // The last block is usually short: read then marks the stream failed although gcount is above
    // zero. The count decides here and the stream state only after the write, so 70,000 bytes
    // arrive as 65,536 and 4,464.
    while (copied <= ScriptFile::kMostBytes && in.read(buffer, sizeof buffer).gcount() > 0) {
        const auto n = static_cast<std::size_t>(in.gcount());
        if (!engine::WriteAll(file.fd(), std::string_view(buffer, n))) {
            error = "cannot keep the script from standard input: " + std::string(std::strerror(errno));
            return false;
        }
        copied += n;
        if (!in) break;
    }
    // A stream of exactly the limit fills 256 blocks, and one more read brings nothing, so it
    // passes.
    if (copied > ScriptFile::kMostBytes) {
        error = TooLong("the script on standard input");
        return false;
    }
    return true;
}

}  // namespace

// The buffer is on the heap, so moving a ScriptFile moves a pointer and not 64 KiB.
ScriptFile::ScriptFile(engine::FileHandle file, std::string name)
    : file_(std::move(file)),
      name_(std::move(name)),
      buffer_(std::make_unique<std::array<char, 64 * 1024>>()) {}

std::optional<ScriptFile> ScriptFile::Open(const std::string& source, std::istream& in, std::string& error) {
    if (source == "-") {
        engine::FileHandle file = UnnamedTemporaryFile(error);
        if (!file || !Copy(in, file, error)) return std::nullopt;
        return ScriptFile(std::move(file), "the script on standard input");
    }
    // A folder opens as an empty stream and a device may never end: only a regular file is a script.
    std::string openError;
    engine::FileHandle file = engine::OpenRegularFile(source, O_RDONLY, "read", &openError);
    if (!file) {
        error = "the script: " + openError;
        return std::nullopt;
    }
    const std::string name = "the script '" + source + "'";
    struct stat info {};
    // Refuses a long file before any of it is read. If fstat fails or the file grows later, the
    // byte count in NextLine still applies.
    if (::fstat(file.fd(), &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > kMostBytes) {
        error = TooLong(name);
        return std::nullopt;
    }
    return ScriptFile(std::move(file), name);
}

// False means there is no further line; `tooLong` and `readError_` tell the caller why. A last
// line without a line end still counts: `a\nb` gives two lines, and `a\n` gives one.
bool ScriptFile::NextLine(std::string& line, bool& tooLong) {
    line.clear();
    bool any = false;
    for (;;) {
        if (at_ == end_) {
            // Tested only when the buffer is used up, so lines already read are handed out before
            // the script is refused.
            if (bytes_ > kMostBytes) {
                tooLong = true;
                return false;
            }
            const ssize_t n = ::read(file_.fd(), buffer_->data(), buffer_->size());
            // A signal interrupted the read before any data came, so it is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) readError_ = errno;
            if (n <= 0) return any;
            at_ = 0;
            end_ = static_cast<std::size_t>(n);
            bytes_ += end_;
        }
        any = true;
        const char c = (*buffer_)[at_++];
        if (c == '\n') return true;
        // One character past the longest a line may be, so the parser refuses it by name: a file
        // without line ends costs no memory.
        if (line.size() <= headless::kLongestScriptLine) line.push_back(c);
    }
}

std::string ScriptFile::ForEachLine(const LineHandler& handle) {
    // Copying standard input or an earlier pass leaves the descriptor at the end. The buffer
    // positions are reset as well, or leftover characters would come before the first line.
    if (::lseek(file_.fd(), 0, SEEK_SET) != 0) return "cannot read " + name_ + ": " + std::strerror(errno);
    at_ = end_ = bytes_ = 0;
    readError_ = 0;
    std::string line;
    bool tooLong = false;
    for (std::int64_t number = 1; NextLine(line, tooLong); ++number) {
        // An error from the handler ends the pass at once and goes out unchanged.
        if (std::string error = handle(line, number); !error.empty()) return error;
    }
    if (tooLong) return TooLong(name_);
    if (readError_ != 0) return "cannot read " + name_ + ": " + std::strerror(readError_);
    return {};
}

std::string ScriptFile::Check() {
    std::size_t commands = 0;
    std::vector<headless::ScriptCommand> parsed;
    return ForEachLine([&](std::string_view line, std::int64_t number) -> std::string {
        parsed.clear();
        std::string error = headless::ParseScriptLine(line, number, parsed);
        // `parsed` is emptied for each line, so this adds up the commands of the whole script
        // while holding those of one line.
        commands += parsed.size();
        if (error.empty() && commands > headless::kMostScriptCommands) {
            error = "more than " + std::to_string(headless::kMostScriptCommands) +
                    " commands, more than a script may have";
        }
        return error.empty() ? error : "script line " + std::to_string(number) + ": " + error;
    });
}

std::string ScriptFile::Run(const std::function<std::string(const headless::ScriptCommand&)>& run) {
    std::vector<headless::ScriptCommand> parsed;
    return ForEachLine([&](std::string_view line, std::int64_t number) -> std::string {
        parsed.clear();
        std::string error = headless::ParseScriptLine(line, number, parsed);
        if (error.empty() && !parsed.empty()) error = run(parsed.front());
        return error.empty() ? error : "script line " + std::to_string(number) + ": " + error;
    });
}

}  // namespace epochs::app
