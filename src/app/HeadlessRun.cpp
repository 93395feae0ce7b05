#include "app/HeadlessRun.hpp"

#include <cstdlib>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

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

bool ReadScript(const std::string& source, std::istream& in, std::string& text, std::ostream& err) {
    if (source.empty()) return true;
    std::ostringstream buffer;
    if (source == "-") {
        buffer << in.rdbuf();
    } else {
        std::ifstream file(source, std::ios::binary);
        if (!file) {
            err << "epochs: cannot read the script '" << source << "'\n";
            return false;
        }
        buffer << file.rdbuf();
    }
    text = buffer.str();
    return true;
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
