#include "app/HeadlessRun.hpp"

#include <cstdlib>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/RecordFile.hpp"
#include "app/TemporaryFolder.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Json.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/Script.hpp"

namespace epochs::app {

namespace {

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

// One JSON line that a program reading the answers can tell from a dump.
std::string ErrorLine(int line, const std::string& error) {
    engine::json::Writer w;
    w.BeginObject();
    w.Key("error");
    w.String(error);
    w.Key("line");
    w.Int(line);
    w.EndObject();
    return w.str();
}

// Lines run as they arrive; a bad one is answered and skipped, and the run goes on to the end of input.
void RunInteractive(headless::HeadlessGame& game, std::istream& in, std::ostream& out) {
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::vector<headless::ScriptCommand> commands;
        std::string error = headless::ParseScriptLine(text, number, commands);
        if (error.empty() && !commands.empty()) error = game.Execute(commands.front(), out);
        if (!error.empty()) out << ErrorLine(number, error) << '\n';
        out.flush();
    }
}

}  // namespace

int RunHeadless(const Command& command, std::istream& in, std::ostream& out, std::ostream& err) {
    headless::ParsedScript script;
    if (!command.interactive) {
        std::string text;
        if (!ReadScript(command.script, in, text, err)) return 2;
        script = headless::ParseScript(text);
        if (!script.ok()) {
            err << "epochs: script " << script.error << '\n';
            return 2;
        }
    }

    TemporaryFolder temporary;
    engine::Recording recording;
    recording.version = EPOCHS_VERSION;
    headless::HeadlessGame::Options options;
    options.seed = command.seed;
    options.fps = command.fps;
    options.echoLog = command.verbose;
    options.dataDir = command.dataDir ? *command.dataDir : temporary.path();
    if (!command.record.empty()) options.record = &recording;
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
    if (command.interactive) RunInteractive(game, in, out);
    for (const auto& line : script.commands) {
        if (auto error = game.Execute(line, out); !error.empty()) {
            err << "epochs: script line " << line.line << ": " << error << '\n';
            status = 2;
            break;
        }
    }
    game.Quit();
    if (!command.record.empty() && !WriteRecording(recording, command.record, err)) status = 1;
    if (command.script.empty() && !command.interactive) {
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
