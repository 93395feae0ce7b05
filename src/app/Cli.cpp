/*
 * Turns the command line into a `Command`, then runs the mode it names. Parsing prints nothing and
 * starts nothing: it fills in the struct or an error text, and `RunEpochs` reports the error and
 * picks the exit status. The words after `bot` and `replay` are passed on unread to those
 * commands, while the window and headless modes share one option loop. Whether the options go
 * together is judged only after the last one is read.
 */
#include "app/Cli.hpp"

#include <charconv>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <random>

#include "app/BotCommand.hpp"
#include "app/HeadlessRun.hpp"
#include "app/RecordFile.hpp"
#include "app/ReplayCommand.hpp"
#include "platform/sdl/SdlWindow.hpp"

namespace epochs::app {

namespace {

// The whole text must be the number, so "60fps" is refused although its start parses. An unsigned
// type takes no minus sign, which makes `--seed -1` an error rather than a huge seed.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

// Printed to `out` for `--help` and to `err` after a bad command line. The option lists are kept
// by hand, so a change to `ParseCommandLine` or to the bot and replay options needs one here too.
std::string Usage() {
    return "Usage:\n"
           "  epochs                 play the game in a window\n"
           "  epochs [run] [--seed N] [--data-dir DIR] [--verbose] [--developer]\n"
           "                         the same, with a chosen seed or data folder; --verbose also\n"
           "                         writes the diagnostic log to standard error; --developer takes\n"
           "                         the developer's shortcut keys\n"
           "  epochs run --headless [--seed N] [--data-dir DIR] [--fps N] [--script FILE|-] [--dump FILE]\n"
           "                         [--verbose]\n"
           "                         play without a window on a fixed clock, fed by a script\n"
           "  epochs run --headless --interactive [...]\n"
           "                         the same, running each script line from standard input as it arrives\n"
           "  epochs run ... --record FILE\n"
           "                         also write the run's replay (its start and every input) to FILE\n"
           "  epochs bot [--seed N] [--games K] [--policy greedy|random] [--max-rounds R] [--report FILE]\n"
           "             [--record FILE]\n"
           "                         let a bot play whole games and report how they went\n"
           "  epochs replay FILE [--dump FILE] [--screenshot-every N DIR]\n"
           "                         play a recorded run back on the fixed clock\n"
           "  epochs --help          this text\n"
           "  epochs --version       the version\n"
           "\n"
           "The data folder is --data-dir, else $EPOCHS_DATA_DIR, else $XDG_DATA_HOME/epochs,\n"
           "else ~/.local/share/epochs. A headless run without --data-dir uses a fresh temporary folder.\n"
           "The window keeps its diagnostic log in epochs.log there; a headless run puts it in the dump.\n";
}

ParsedCommand ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommand parsed;
    Command& command = parsed.command;
    // No words at all leaves the defaults of `Command`, which open the window.
    if (args.empty()) return parsed;
    // Help and version count only as the sole word: `--help --verbose` goes on to the option loop
    // and is refused as an unknown option.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        command.mode = Command::Mode::Help;
        return parsed;
    }
    if (args.size() == 1 && args[0] == "--version") {
        command.mode = Command::Mode::Version;
        return parsed;
    }
    if (args[0] == "bot" || args[0] == "replay") {
        command.mode = args[0] == "bot" ? Command::Mode::Bot : Command::Mode::Replay;
        command.toolArgs.assign(args.begin() + 1, args.end());
        return parsed;
    }
    // The word `run` may be left out before options: `epochs --data-dir DIR` opens the window too.
    const bool runWord = args[0] == "run";
    // A word with a single dash, such as `-v`, is also taken for a command name and refused here.
    if (!runWord && !args[0].starts_with("--")) {
        parsed.error = "unknown command '" + args[0] + "'";
        return parsed;
    }
    // Noted now and judged after the loop, because `--headless` may come later: `--fps 30
    // --headless` is as good as the other order.
    bool headlessOnly = false;
    for (std::size_t i = runWord ? 1 : 0; i < args.size(); ++i) {
        const std::string& option = args[i];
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
        const bool takesValue = option == "--seed" || option == "--data-dir" || option == "--fps" ||
                                option == "--script" || option == "--dump" || option == "--record";
        // Tested before looking for a value, so a misspelt last option is called unknown rather
        // than short of a value.
        if (!takesValue) {
            parsed.error = "unknown option '" + option + "'";
            return parsed;
        }
        if (i + 1 >= args.size()) {
            parsed.error = "option " + option + " needs a value";
            return parsed;
        }
        const std::string& value = args[++i];
        if (option == "--seed") {
            if (!ParseNumber(value, command.seed)) {
                parsed.error =
                    "--seed takes a whole number from 0 to 18446744073709551615, got '" + value + "'";
                return parsed;
            }
            // Tells `--seed 0` from no seed at all, since both leave `seed` at 0.
            command.seedGiven = true;
        } else if (option == "--data-dir") {
            // An empty folder must be stopped here: once `dataDir` is set, `ResolveDataDir`
            // returns it without trying the environment.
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
        } else if (option == "--record") {
            // Recording works in both modes, so unlike its neighbours this leaves `headlessOnly`
            // alone.
            command.record = value;
        } else if (option == "--script") {
            command.script = value;
            headlessOnly = true;
        } else {
            // Only `--dump` is left by now. A new option added to `takesValue` needs its own
            // branch above, or its value would land here.
            command.dump = value;
            headlessOnly = true;
        }
    }
    // One error is kept, the first that applies, so a line with several conflicts reports them one
    // at a time.
    if (headlessOnly && command.mode != Command::Mode::Headless) {
        parsed.error = "--fps, --script, --dump and --interactive go with --headless";
    } else if (command.interactive && !command.script.empty()) {
        parsed.error = "--interactive reads its lines from standard input; leave out --script";
    } else if (command.developer && command.mode == Command::Mode::Headless) {
        parsed.error = "--developer is for the window; a headless script always has the shortcut keys";
    }
    return parsed;
}

// The first source that gives a folder wins. A variable set to nothing counts as unset, so the
// search moves on to the next one.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& given) {
    if (given) return *given;
    const auto env = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        // getenv returns null for an unset variable, and a std::string must not be built from
        // null.
        return value != nullptr ? value : "";
    };
    if (auto dir = env("EPOCHS_DATA_DIR"); !dir.empty()) return dir;
    if (auto dir = env("XDG_DATA_HOME"); !dir.empty()) return std::filesystem::path(dir) / "epochs";
    if (auto home = env("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "epochs";
    // With none of the variables set, the data goes under the folder the program was started in.
    return std::filesystem::current_path() / "epochs-data";
}

int RunEpochs(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const ParsedCommand parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        err << "epochs: " << parsed.error << "\n\n" << Usage();
        return 2;
    }
    const Command& command = parsed.command;
    // Each mode's own status is passed back; 2 is returned above for a command line that could not
    // be parsed.
    switch (command.mode) {
        case Command::Mode::Help:
            out << Usage();
            return 0;
        case Command::Mode::Version:
            out << "epochs " << EPOCHS_VERSION << '\n';
            return 0;
        case Command::Mode::Headless:
            return RunHeadless(command, in, out, err);
        case Command::Mode::Bot:
            return RunBotCommand(command.toolArgs, out, err);
        case Command::Mode::Replay:
            return RunReplayCommand(command.toolArgs, err);
        case Command::Mode::Window: {
            sdl::WindowOptions options;
            // Only the window draws a random seed; a headless run without `--seed` keeps 0 and so
            // starts the same way each time.
            options.seed =
                command.seedGiven ? command.seed : static_cast<std::uint64_t>(std::random_device{}());
            options.dataDir = ResolveDataDir(command.dataDir);
            options.verbose = command.verbose;
            options.developerKeys = command.developer;
            engine::Recording recording;
            recording.version = EPOCHS_VERSION;
            // The window gets a pointer to this local, which must therefore outlive `RunWindow`; a
            // null pointer means no recording.
            if (!command.record.empty()) options.record = &recording;
            const int status = sdl::RunWindow(options, err);
            // Written whatever status the window returned, and a failed write replaces that status
            // with 1.
            if (!command.record.empty() && !WriteRecording(recording, command.record, err)) return 1;
            return status;
        }
    }
    // Every named mode has returned by now; this covers the path the compiler still sees after the
    // switch.
    return 0;
}

}  // namespace epochs::app
