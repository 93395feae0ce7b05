// SPDX-License-Identifier: MIT
#include "app/BotCommand.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <ostream>

#include "app/Options.hpp"
#include "app/RecordFile.hpp"
#include "app/TemporaryFolder.hpp"
#include "engine/FileAccess.hpp"
#include "tools/bot/BotReport.hpp"

namespace epochs::app {

namespace {

// What the command line asks for, with the values that hold when an option is left out. An empty
// report or record means that no such file is written. The policy is kept twice, as a kind for the
// player and as a word for the reports, so the default word has to name the policy that BotOptions
// starts with.
struct BotRun {
    std::uint64_t seed = 1;
    int games = 1;
    bot::BotOptions options;
    std::string policyName = "greedy";
    std::string report;
    std::string record;
};

// True only when the whole text is one number in the range of T. Empty text, a leading space and a
// plus sign are refused, and so is a minus sign for an unsigned T. For "12x" the value becomes 12
// although the answer is false, so callers must give up on false.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Serves both as the list of known options and as the list of those that take a value. An option
// added here needs its own branch in Parse, or it lands in the last one and is taken for --record.
constexpr std::string_view kValued[] = {"--seed", "--games",  "--max-rounds", "--policy",
                                        "--pace", "--report", "--record"};

// Fills run from left to right, so a repeated option keeps its last value. Returns an empty string
// when all is well, else the message for the first mistake, with run perhaps half filled.
std::string Parse(const std::vector<std::string>& args, BotRun& run) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (std::find(std::begin(kValued), std::end(kValued), option) == std::end(kValued)) {
            return option.starts_with("-") ? "unknown option '" + option + "'"
                                           : "unexpected word '" + option + "'";
        }
        if (i + 1 >= args.size()) return "option " + option + " needs a value";
        // Steps onto the value, so that the loop's own step then reaches the next option. The
        // check above keeps this within the list.
        const std::string& value = args[++i];
        if (option == "--seed") {
            if (!ParseNumber(value, run.seed)) return "--seed takes a whole number, got '" + value + "'";
        } else if (option == "--games") {
            // The parse comes first, so the limits are compared only with a number that was really
            // read; one too large for an int already fails there.
            if (!ParseNumber(value, run.games) || run.games < 1 || run.games > 100000)
                return "--games takes a whole number from 1 to 100000, got '" + value + "'";
        } else if (option == "--max-rounds") {
            if (!ParseNumber(value, run.options.maxRounds) || run.options.maxRounds < 1)
                return "--max-rounds takes a whole number of 1 or more, got '" + value + "'";
        } else if (option == "--policy") {
            const std::optional<bot::PolicyKind> policy = bot::PolicyNamed(value);
            if (!policy)
                return "--policy is careless, casual, greedy, lookahead or random, got '" + value + "'";
            run.options.policy = *policy;
            run.policyName = value;
        } else if (option == "--pace") {
            if (value == "fast") {
                run.options.pace = bot::Pace::fast;
            } else if (value == "human") {
                run.options.pace = bot::Pace::human;
            } else {
                return "--pace is fast or human, got '" + value + "'";
            }
        } else if (option == "--report") {
            run.report = value;
        } else {
            run.record = value;
        }
    }
    return {};
}

// The report's companions sit beside it: report.json gives report.txt and report.svg.
std::string Beside(const std::string& file, const char* extension) {
    // Only the last extension changes: runs/a.b.json gives runs/a.b.txt. A name without an
    // extension gains one.
    return std::filesystem::path(file).replace_extension(extension).string();
}

// One game's replay, or one per game (its seed in the name) when several are played.
std::string RecordFile(const BotRun& run, std::uint64_t seed) {
    // With several games, out/run.rec and seed 7 give out/run-7.rec, so that no game writes over
    // another's replay.
    if (run.games == 1) return run.record;
    std::filesystem::path path(run.record);
    const std::string stem = path.stem().string() + "-" + std::to_string(seed);
    return path.replace_filename(stem + path.extension().string()).string();
}

bool WriteText(const std::string& file, const std::string& text, std::ostream& err) {
    std::string error;
    if (engine::WriteNamedFile(file, text, &error)) return true;
    err << "epochs: " << error << '\n';
    return false;
}

}  // namespace

// The defaults in brackets and the limits are written out by hand and have to follow BotRun and
// Parse.
std::string BotUsage() {
    return "Usage: epochs bot [OPTIONS]\n"
           "Let a bot play whole games from the starting layout and report how they went.\n"
           "\n"
           "      --seed=N              the first game's seed; each next game takes the next (1)\n"
           "      --games=K             how many games, 1 to 100000 (1)\n"
           "      --policy=NAME         the player's care: careless (the first legal move), casual\n"
           "                            (the first merge seen, seeds as the lesson teaches, spears\n"
           "                            on beasts), greedy (weighs every move and card), lookahead\n"
           "                            (greedy, always a move further) or random (greedy)\n"
           "      --pace=PACE           fast, within a frame of the board being ready, or human: a\n"
           "                            reading time before every tap on a panel or hint, a pause\n"
           "                            between moves, now and then a drag on a busy board (fast)\n"
           "      --max-rounds=R        end a game after R rounds (5000)\n"
           "      --report=FILE         write the JSON report to FILE, and beside it the summary (.txt)\n"
           "                            and a chart of the first game (.svg)\n"
           "      --record=FILE         write each game's replay (FILE-SEED.ext when several are played)\n"
           "  -h, --help                show this help\n"
           "\n"
           "Progress goes to standard error, the summary to standard output.\n";
}

// Returns 2 for a mistake on the command line, 1 when a folder or a file could not be made, and 0
// otherwise; lost games do not change the status.
int RunBotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const SplitWords split = SplitOptionValues(args, kValued);
    // Help is looked for before Parse, which would refuse --help as an unknown option.
    if (split.error.empty() && AsksForHelp(split.words, kValued)) {
        out << BotUsage();
        return 0;
    }
    BotRun run;
    const std::string error = split.error.empty() ? Parse(split.words, run) : split.error;
    if (!error.empty()) {
        err << Mistake(error, "epochs bot");
        return 2;
    }
    std::vector<bot::GameRecord> games;
    int wins = 0;
    int status = 0;
    for (int i = 0; i < run.games; ++i) {
        // With --seed=5 and --games=3 the seeds are 5, 6 and 7, so a single game of a long run can
        // be played again by its own seed.
        const std::uint64_t seed = run.seed + static_cast<std::uint64_t>(i);
        std::string folderError;
        // Each game has a folder of its own, made inside the loop, so that none starts on the save
        // of the one before.
        const std::optional<TemporaryFolder> folder = TemporaryFolder::Make(folderError);
        if (!folder) {
            err << "epochs: " << folderError << "; set TMPDIR to a folder\n";
            return 1;
        }
        engine::Recording recording;
        recording.version = EPOCHS_VERSION;
        games.push_back(
            bot::PlayGame(seed, run.options, folder->path(), run.record.empty() ? nullptr : &recording));
        // A replay that cannot be written marks the run as failed, but the remaining games are
        // still played and reported.
        if (!run.record.empty() && !WriteRecording(recording, RecordFile(run, seed), err)) status = 1;
        if (games.back().result == "win") ++wins;
        err << "game " << i + 1 << "/" << run.games << " (seed " << seed << "): " << games.back().result
            << " after " << games.back().rounds << " rounds; " << wins << " won so far\n";
    }
    const std::string policy = run.policyName + (run.options.pace == bot::Pace::human ? ", human pace" : "");
    const std::string text = bot::ReportText(games, policy);
    out << text;
    if (!run.report.empty()) {
        // The three files are written in turn and the first failure skips the rest. The first game
        // is there to draw because Parse refuses fewer than one.
        const bool written = WriteText(run.report, bot::ReportJson(games, run.policyName) + "\n", err) &&
                             WriteText(Beside(run.report, ".txt"), text, err) &&
                             WriteText(Beside(run.report, ".svg"), bot::ChartSvg(games.front()), err);
        if (!written) status = 1;
    }
    return status;
}

}  // namespace epochs::app
