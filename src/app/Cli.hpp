// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "game/language/Language.hpp"

namespace epochs::app {

// What the command line asked for.
struct Command {
    enum class Mode { Window, Headless, Help, RunHelp, Version, Bot, Replay };
    Mode mode = Mode::Window;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<std::filesystem::path> dataDir;
    int fps = 60;
    std::string script;                 // a file, "-" for standard input, empty for none
    std::string dump;                   // a file for the final state, empty for none
    bool verbose = false;               // the diagnostic log also goes to standard error
    bool interactive = false;           // script lines from standard input, each run as it arrives
    std::string record;                 // a file for the run's replay, empty for none
    std::vector<std::string> toolArgs;  // `epochs bot` and `epochs replay` read their own options
    // The window takes the developer's shortcut keys only when asked; a headless script always may.
    bool developer = false;
    // Over the system's (`LANGUAGE`, `LC_ALL`, `LC_MESSAGES`, `LANG`) when given.
    std::optional<Language> language;
    // The date the daily game takes (yyyymmdd) over the device's calendar when given.
    std::optional<int> today;
};

struct ParsedCommand {
    Command command;
    std::string error;        // empty when the command line is good
    std::string helpCommand;  // the command whose --help tells more about the error
};

ParsedCommand ParseCommandLine(const std::vector<std::string>& args);

// Where the player's data lives: the given folder, else $EPOCHS_DATA_DIR, else $XDG_DATA_HOME/epochs,
// else ~/.local/share/epochs.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& given);

// The language of a window or headless run: the command line's, else the system's.
Language RunLanguage(const Command& command);

// Where the window keeps what it writes, each in its XDG base folder.
struct Folders {
    std::filesystem::path data;    // the save, its companions and the lock
    std::filesystem::path state;   // the logs: $XDG_STATE_HOME/epochs, or beside a save placed by hand
    std::filesystem::path cache;   // what was found out about the machine: $XDG_CACHE_HOME/epochs
    std::filesystem::path config;  // the window's size: $XDG_CONFIG_HOME/epochs
};
Folders ResolveFolders(const std::optional<std::filesystem::path>& given);

// The help of `epochs` as a whole and of its `run` command.
std::string Usage();
std::string RunUsage();

// The whole `epochs` command; returns the process's exit status.
int RunEpochs(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace epochs::app
