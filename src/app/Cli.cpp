// SPDX-License-Identifier: MIT
#include "app/Cli.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <random>

#include "app/BotCommand.hpp"
#include "app/HeadlessRun.hpp"
#include "app/Options.hpp"
#include "app/RecordFile.hpp"
#include "app/ReplayCommand.hpp"
#include "game/economy/DailyGame.hpp"
#include "game/language/Catalogue.hpp"
#include "game/language/LanguageChoice.hpp"
#include "platform/sdl/SdlWindow.hpp"

namespace epochs::app {

namespace {

// The text has to be a number from end to end: "60fps" fails because reading stops at the f. For
// the unsigned seed "-1" fails as well, and so does 18446744073709551616, one past the largest
// value.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::string Usage() {
    return "Usage: epochs [COMMAND] [OPTIONS]\n"
           "Epochs: lead a civilisation through seven eras by merging cards.\n"
           "\n"
           "Commands:\n"
           "  run       play the game in a window (the default), or --headless on a fixed clock\n"
           "  bot       let a bot play whole games and report how they went\n"
           "  replay    play a recorded run back on the fixed clock\n"
           "\n"
           "Options:\n"
           "  -h, --help     show this help; 'epochs COMMAND --help' shows a command's own\n"
           "  -V, --version  show the version\n"
           "\n"
           "Without a command epochs opens the game window; the window's options ('epochs run --help')\n"
           "may be given without the word run. Options take their value as --name=VALUE or --name VALUE.\n";
}

// The bracketed default and the range of --fps repeat Command and ParseCommandLine, so a change
// there has to be made here too.
std::string RunUsage() {
    return "Usage: epochs [run] [OPTIONS]\n"
           "       epochs run --headless [OPTIONS]\n"
           "Play the game in a window, or without one on a fixed clock fed by a script.\n"
           "\n"
           "      --seed=N         the seed of the game's random source (a whole number)\n"
           "      --data-dir=DIR   keep the saved game in DIR\n"
           "      --lang=CODE      the language: en, de, fr, es or pt-BR (else the system's)\n"
           "      --date=DATE      today for the daily game, as YYYY-MM-DD (else the device's date)\n"
           "      --record=FILE    also write the run's replay (its start and every input) to FILE\n"
           "      --verbose        also write the diagnostic log to standard error\n"
           "  -h, --help           show this help\n"
           "\n"
           "In the window (F11 or Alt+Enter fills the screen and back):\n"
           "      --developer      take the developer's shortcut keys\n"
           "\n"
           "Without a window:\n"
           "      --headless       play on a fixed clock, fed by a script\n"
           "      --fps=N          frames per second of the clock, 1 to 1000 (60)\n"
           "      --script=FILE    the script to play, - for standard input\n"
           "      --dump=FILE      write the state when the script ends to FILE\n"
           "      --interactive    run each script line from standard input as it arrives\n"
           "\n"
           "The saved game is in --data-dir, else $EPOCHS_DATA_DIR, else $XDG_DATA_HOME/epochs\n"
           "(~/.local/share/epochs). The window's log is in $XDG_STATE_HOME/epochs (~/.local/state/epochs),\n"
           "or beside a save that --data-dir or $EPOCHS_DATA_DIR placed. A headless run without --data-dir\n"
           "plays in a fresh temporary folder and keeps its log in the dump.\n";
}

namespace {

// Options of `run` that are followed by a value. Splitting, the search for help and the parse loop
// share this list; switches without a value are matched by name in the loop.
constexpr std::string_view kRunValues[] = {"--seed", "--data-dir", "--fps",  "--script",
                                           "--dump", "--record",   "--lang", "--date"};

}  // namespace

// Turns the words into a Command without acting on it. The first word picks the mode; what follows
// is read here only for `run`, with or without that word. It stops at the first mistake, so when
// error is set the command may be half filled and must not be run.
ParsedCommand ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommand parsed;
    Command& command = parsed.command;
    // No words at all leave the defaults in place, which open the window.
    if (args.empty()) return parsed;
    // Only the first word asks for the general help; behind `run` or another option, --help leads
    // to the help of `run` instead.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        command.mode = Command::Mode::Help;
        return parsed;
    }
    if (args[0] == "--version" || args[0] == "-V") {
        command.mode = Command::Mode::Version;
        return parsed;
    }
    if (args[0] == "bot" || args[0] == "replay") {
        command.mode = args[0] == "bot" ? Command::Mode::Bot : Command::Mode::Replay;
        // Passed on unread, so mistakes in these words are reported by the command that owns them.
        command.toolArgs.assign(args.begin() + 1, args.end());
        return parsed;
    }
    // The word `run` may be left out before options: `epochs --data-dir DIR` opens the window too.
    const bool runWord = args[0] == "run";
    // A first word with a dash counts as an option of `run`; any other word that is not a command
    // ends here.
    if (!runWord && !args[0].starts_with("-")) {
        parsed.error = "unknown command '" + args[0] + "'";
        parsed.helpCommand = "epochs";
        return parsed;
    }
    // Set before the first check that can fail, so that each error below points to the help of
    // `run`.
    parsed.helpCommand = "epochs run";
    const SplitWords split =
        SplitOptionValues(std::vector<std::string>(args.begin() + (runWord ? 1 : 0), args.end()), kRunValues);
    if (!split.error.empty()) {
        parsed.error = split.error;
        return parsed;
    }
    if (AsksForHelp(split.words, kRunValues)) {
        command.mode = Command::Mode::RunHelp;
        return parsed;
    }
    const std::vector<std::string>& words = split.words;
    // Remembers that an option needing --headless was seen. It is judged only after the loop, so
    // `--fps=30 --headless` is as good as the other order.
    bool headlessOnly = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& option = words[i];
        if (option == "--headless") {
            command.mode = Command::Mode::Headless;
            continue;
        }
        if (option == "--interactive") {
            command.interactive = true;
            headlessOnly = true;
            continue;
        }
        if (option == "--verbose") {
            command.verbose = true;
            continue;
        }
        if (option == "--developer") {
            command.developer = true;
            continue;
        }
        const bool takesValue =
            std::find(std::begin(kRunValues), std::end(kRunValues), option) != std::end(kRunValues);
        if (!takesValue) {
            parsed.error = option.starts_with("-") ? "unknown option '" + option + "'"
                                                   : "unexpected word '" + option + "'";
            return parsed;
        }
        // Without this check a value option at the end of the line would read past the last word.
        if (i + 1 >= words.size()) {
            parsed.error = "option " + option + " needs a value";
            return parsed;
        }
        const std::string& value = words[++i];
        if (option == "--seed") {
            if (!ParseNumber(value, command.seed)) {
                parsed.error =
                    "--seed takes a whole number from 0 to 18446744073709551615, got '" + value + "'";
                return parsed;
            }
            // Tells a chosen seed of 0 from none at all; the window draws a random seed only when
            // none was given.
            command.seedGiven = true;
        } else if (option == "--data-dir") {
            // An empty folder would still count as given, and ResolveDataDir would return it
            // instead of trying the environment.
            if (value.empty()) {
                parsed.error = "--data-dir takes a folder";
                return parsed;
            }
            command.dataDir = value;
        } else if (option == "--fps") {
            if (!ParseNumber(value, command.fps) || command.fps < 1 || command.fps > 1000) {
                parsed.error = "--fps takes a whole number from 1 to 1000, got '" + value + "'";
                return parsed;
            }
            headlessOnly = true;
        } else if (option == "--lang") {
            // An unknown code leaves this empty, which after the loop would look as if no language
            // had been asked for, so it is refused at once.
            command.language = LanguageFromCode(value);
            if (!command.language) {
                parsed.error = "--lang takes en, de, fr, es or pt-BR, got '" + value + "'";
                return parsed;
            }
        } else if (option == "--date") {
            command.today = DailyGame::ParseDate(value);
            if (!command.today) {
                parsed.error = "--date takes a date as YYYY-MM-DD from the year 2000 on, got '" + value + "'";
                return parsed;
            }
        } else if (option == "--record") {
            // Both the window and a headless run can record, so this one does not call for
            // --headless.
            command.record = value;
        } else if (option == "--script") {
            command.script = value;
            headlessOnly = true;
        } else {
            // What remains of kRunValues is --dump; a new option in that list needs a branch above
            // this one.
            command.dump = value;
            headlessOnly = true;
        }
    }
    // Combinations are checked once all words are known, and the first that applies is reported:
    // --interactive with --script but no --headless gets the message about --headless.
    if (headlessOnly && command.mode != Command::Mode::Headless) {
        parsed.error = "--fps, --script, --dump and --interactive go with --headless";
    } else if (command.interactive && !command.script.empty()) {
        parsed.error = "--interactive reads its lines from standard input; leave out --script";
    } else if (command.developer && command.mode == Command::Mode::Headless) {
        parsed.error = "--developer is for the window; a headless script always has the shortcut keys";
    }
    return parsed;
}

// The first source that names a folder wins, and a variable set to an empty string counts as
// unset. $EPOCHS_DATA_DIR is taken as it stands, while the shared base folders get an epochs
// folder inside: XDG_DATA_HOME=/srv/data gives /srv/data/epochs. With no home either, the data
// goes below the working folder.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& given) {
    if (given) return *given;
    // Building a string from the null that getenv returns for an unset variable is undefined, so
    // null becomes an empty string here.
    const auto env = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    };
    if (auto dir = env("EPOCHS_DATA_DIR"); !dir.empty()) return dir;
    if (auto dir = env("XDG_DATA_HOME"); !dir.empty()) return std::filesystem::path(dir) / "epochs";
    if (auto home = env("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "epochs";
    return std::filesystem::current_path() / "epochs-data";
}

// Settles the data folder first, because the others may fall back on it. With HOME=/home/ann and
// nothing else set, the logs go to /home/ann/.local/state/epochs and the cache to
// /home/ann/.cache/epochs.
Folders ResolveFolders(const std::optional<std::filesystem::path>& given) {
    Folders folders;
    folders.data = ResolveDataDir(given);
    const char* home = std::getenv("HOME");
    // A base folder named by a relative path is to be ignored; without a home, the data folder serves.
    const auto base = [&](const char* variable, const char* underHome) {
        const char* value = std::getenv(variable);
        // An empty path is not absolute either, so an empty variable falls through to the home
        // folder just like a relative one.
        if (value != nullptr && std::filesystem::path(value).is_absolute())
            return std::filesystem::path(value) / "epochs";
        if (home != nullptr && *home != '\0') return std::filesystem::path(home) / underHome / "epochs";
        return folders.data;
    };
    // A save placed by hand keeps its log beside it, so that two games on two folders never share one.
    const char* placed = std::getenv("EPOCHS_DATA_DIR");
    // Only the log follows a save placed by hand; the cache and the window's size stay in their
    // base folders.
    const bool byHand = given.has_value() || (placed != nullptr && *placed != '\0');
    folders.state = byHand ? folders.data : base("XDG_STATE_HOME", ".local/state");
    folders.cache = base("XDG_CACHE_HOME", ".cache");
    folders.config = base("XDG_CONFIG_HOME", ".config");
    return folders;
}

// Besides finding the language it sets the flag in LanguageChoice, on every call and to false as
// well, so calling it with another command changes what the settings see.
Language RunLanguage(const Command& command) {
    // Named for the run, it stands over the player's choice in the settings too.
    LanguageChoice::namedForRun = command.language.has_value();
    if (command.language) return *command.language;
    return LanguageFromSystem([](const char* name) { return std::getenv(name); });
}

// Parses, sets the language and the date for the process, then hands over to the chosen mode.
// Returns 2 for a command line it cannot use; otherwise the status comes from the mode, except
// that a window replay that cannot be written gives 1.
int RunEpochs(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const ParsedCommand parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        err << Mistake(parsed.error, parsed.helpCommand);
        return 2;
    }
    const Command& command = parsed.command;
    // Language and date are set before any mode starts. For `bot` and `replay` both are empty in
    // the command, since their words were not read, so the language is the system's.
    Catalogue::Choose(RunLanguage(command));
    DailyGame::SetToday(command.today);
    switch (command.mode) {
        case Command::Mode::Help:
            out << Usage();
            return 0;
        case Command::Mode::RunHelp:
            out << RunUsage();
            return 0;
        case Command::Mode::Version:
            out << "epochs " << EPOCHS_VERSION << '\n';
            return 0;
        case Command::Mode::Headless:
            return RunHeadless(command, in, out, err);
        case Command::Mode::Bot:
            return RunBotCommand(command.toolArgs, out, err);
        case Command::Mode::Replay:
            return RunReplayCommand(command.toolArgs, out, err);
        case Command::Mode::Window: {
            sdl::WindowOptions options;
            // One draw from random_device is an unsigned int, so a drawn seed covers less than the
            // 64 bits that --seed accepts.
            options.seed =
                command.seedGiven ? command.seed : static_cast<std::uint64_t>(std::random_device{}());
            const Folders folders = ResolveFolders(command.dataDir);
            options.dataDir = folders.data;
            options.stateDir = folders.state;
            options.cacheDir = folders.cache;
            options.configDir = folders.config;
            options.version = EPOCHS_VERSION;
            options.verbose = command.verbose;
            options.developerKeys = command.developer;
            engine::Recording recording;
            recording.version = EPOCHS_VERSION;
            // The window gets a pointer to this local object, which lives until after RunWindow
            // has returned and the replay is written.
            if (!command.record.empty()) options.record = &recording;
            const int status = sdl::RunWindow(options, err);
            // Written once the window has closed, whatever its status, so a run that ended badly
            // still leaves its replay. If the writing fails, 1 replaces the window's own status.
            if (!command.record.empty() && !WriteRecording(recording, command.record, err)) return 1;
            return status;
        }
    }
    // Every mode returns inside the switch; this line is reached only by a value outside the enum.
    return 0;
}

}  // namespace epochs::app
