// SPDX-License-Identifier: MIT
#include "app/HeadlessRun.hpp"

#include <cstdlib>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "app/RecordFile.hpp"
#include "app/ScriptFile.hpp"
#include "app/TemporaryFolder.hpp"
#include "engine/DataFolder.hpp"
#include "engine/FileAccess.hpp"
#include "engine/Json.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/Script.hpp"

namespace epochs::app {

namespace {

// One line, kept to one character past the longest a script may have (so the parser refuses it by
// name) however long it runs on: a stream without line ends costs no memory.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::istream::int_type c = 0;
    bool any = false;
    while ((c = in.get()) != std::istream::traits_type::eof()) {
        any = true;
        if (c == '\n') return true;
        if (line.size() <= headless::kLongestScriptLine) line.push_back(static_cast<char>(c));
    }
    return any;
}

// One JSON line that a program reading the answers can tell from a dump.
std::string ErrorLine(std::int64_t line, const std::string& error) {
    engine::json::Writer w;
    w.BeginObject();
    w.Key("error");
    w.String(error);
    w.Key("line");
    w.Int(line);
    w.EndObject();
    return w.str();
}

}  // namespace

void RunInteractive(headless::HeadlessGame& game, std::istream& in, std::ostream& out,
                    std::int64_t firstLine) {
    std::string text;
    for (std::int64_t number = firstLine; ReadLine(in, text); ++number) {
        std::vector<headless::ScriptCommand> commands;
        std::string error = headless::ParseScriptLine(text, number, commands);
        if (error.empty() && !commands.empty()) error = game.Execute(commands.front(), out);
        if (!error.empty()) out << ErrorLine(number, error) << '\n';
        out.flush();
    }
}

int RunHeadless(const Command& command, std::istream& in, std::ostream& out, std::ostream& err) {
    std::optional<ScriptFile> script;
    if (!command.interactive && !command.script.empty()) {
        std::string error;
        script = ScriptFile::Open(command.script, in, error);
        if (script) error = script->Check();
        if (!error.empty()) {
            err << "epochs: " << error << '\n';
            return 2;
        }
    }

    // A run on a folder of its own needs no temporary one; either is held for as long as the run lasts,
    // since two games on one folder would write over each other's saves.
    std::string folderError;
    bool heldElsewhere = false;
    const std::optional<engine::FolderLock> lock =
        command.dataDir ? engine::FolderLock::Acquire(*command.dataDir, &folderError, &heldElsewhere)
                        : std::nullopt;
    if (command.dataDir && !lock && heldElsewhere) {
        err << "epochs: " << folderError << "; not starting a second game on it\n";
        return 2;
    }
    const std::optional<TemporaryFolder> temporary =
        command.dataDir ? std::nullopt : TemporaryFolder::Make(folderError);
    if (!command.dataDir && !temporary) {
        err << "epochs: " << folderError
            << "; set TMPDIR to a folder, or give the run one with --data-dir DIR\n";
        return 1;
    }
    engine::Recording recording;
    recording.version = EPOCHS_VERSION;
    headless::HeadlessGame::Options options;
    options.seed = command.seed;
    options.fps = command.fps;
    options.echoLog = command.verbose;
    options.dataDir = command.dataDir ? *command.dataDir : temporary->path();
    if (!command.record.empty()) options.record = &recording;
    // A folder of its own that cannot be made or written is played in memory, as the window does.
    if (command.dataDir) {
        std::string dataProblem = engine::DataFolder(*command.dataDir).WriteProblem();
        if (dataProblem.empty() && !lock) dataProblem = folderError;
        if (!dataProblem.empty()) err << "epochs: " << dataProblem << "; the game goes on without saving\n";
    }
    headless::HeadlessGame game(options);

    int status = 0;
    if (command.interactive) RunInteractive(game, in, out);
    if (script) {
        const std::string error =
            script->Run([&](const headless::ScriptCommand& line) { return game.Execute(line, out); });
        if (!error.empty()) {
            err << "epochs: " << error << '\n';
            status = 2;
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
        std::string error;
        if (!engine::WriteNamedFile(command.dump, game.Dump() + '\n', &error)) {
            err << "epochs: the dump: " << error << '\n';
            status = 1;
        }
    }
    return status;
}

}  // namespace epochs::app
