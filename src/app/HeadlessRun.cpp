#include "app/HeadlessRun.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>

#include "engine/DataFolder.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/Script.hpp"

namespace epochs::app {

namespace {

// A private folder that lives for one run, so a headless run never touches the player's data.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "epochs-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A long script is some thousands of lines; this leaves room for generated ones and stops a file that
// never ends (a device, a pipe from a runaway program) from taking all memory.
constexpr std::size_t kMostScriptBytes = 16 * 1024 * 1024;

// Reads at most one byte past the limit, so a longer stream is told from one of exactly the limit.
bool ReadBounded(std::istream& stream, std::string& text) {
    text.clear();
    char buffer[64 * 1024];
    while (text.size() <= kMostScriptBytes && stream.read(buffer, sizeof buffer).gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(stream.gcount()));
        if (!stream) break;
    }
    return text.size() <= kMostScriptBytes;
}

bool ReadScript(const std::string& source, std::istream& in, std::string& text, std::ostream& err) {
    if (source.empty()) return true;
    const std::string tooLong =
        " is longer than " + std::to_string(kMostScriptBytes) + " bytes, more than a script may be\n";
    if (source == "-") {
        if (ReadBounded(in, text)) return true;
        err << "epochs: the script on standard input" << tooLong;
        return false;
    }
    // A folder opens as an empty stream and a device may never end: only a regular file is a script.
    std::error_code ec;
    const auto status = std::filesystem::status(source, ec);
    if (ec || !std::filesystem::is_regular_file(status)) {
        err << "epochs: cannot read the script '" << source
            << "': " << (ec ? ec.message() : std::string("it is not a regular file")) << '\n';
        return false;
    }
    std::ifstream file(source, std::ios::binary);
    if (!file) {
        err << "epochs: cannot read the script '" << source << "'\n";
        return false;
    }
    if (ReadBounded(file, text)) return true;
    err << "epochs: the script '" << source << "'" << tooLong;
    return false;
}

}  // namespace

int RunHeadless(const Command& command, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string text;
    if (!ReadScript(command.script, in, text, err)) return 2;
    const headless::ParsedScript script = headless::ParseScript(text);
    if (!script.ok()) {
        err << "epochs: script " << script.error << '\n';
        return 2;
    }

    TemporaryFolder temporary;
    headless::HeadlessGame::Options options;
    options.seed = command.seed;
    options.fps = command.fps;
    options.echoLog = command.verbose;
    options.dataDir = command.dataDir ? *command.dataDir : temporary.path();
    if (options.dataDir.empty()) {
        err << "epochs: cannot make a temporary data folder\n";
        return 1;
    }
    // Two games on one folder would write over each other's saves.
    std::string lockError;
    const auto lock = engine::FolderLock::Acquire(options.dataDir, &lockError);
    if (!lock) {
        err << "epochs: " << lockError << "; not starting a second game on it\n";
        return 2;
    }
    headless::HeadlessGame game(options);

    int status = 0;
    for (const auto& line : script.commands) {
        if (auto error = game.Execute(line, out); !error.empty()) {
            err << "epochs: script line " << line.line << ": " << error << '\n';
            status = 2;
            break;
        }
    }
    game.Quit();
    if (command.script.empty()) {
        // Nothing was asked, so say what did run rather than end in silence.
        err << "epochs: headless run without a script: " << game.world().frame() << " frames, "
            << game.world().time() << " s of game time (give --script FILE, or - for standard input)\n";
    }
    if (status == 0 && !command.dump.empty()) {
        std::ofstream file(command.dump, std::ios::binary | std::ios::trunc);
        file << game.Dump() << '\n';
        if (!file) {
            err << "epochs: cannot write the dump to '" << command.dump << "'\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace epochs::app
