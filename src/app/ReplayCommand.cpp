// SPDX-License-Identifier: MIT
#include "app/ReplayCommand.hpp"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "app/Options.hpp"
#include "app/RecordFile.hpp"
#include "app/TemporaryFolder.hpp"
#include "engine/FileAccess.hpp"
#include "game/economy/DailyGame.hpp"
#include "game/persistence/SaveSystem.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/sdl/painter/Screenshot.hpp"
#include "tools/replay/Replay.hpp"

namespace epochs::app {

namespace {

// Plays a recorded run again in a throwaway data folder, with optional pictures on the way and an
// optional dump of the end state. The words are split, searched for help and parsed; then the
// recording is read, and its day and starting save are put in place before the game is built on
// that folder. A wrong command line or an unusable recording gives status 2, a failure after that
// gives 1.
struct ReplayOptions {
    std::string file;
    std::string dump;
    // Zero means no pictures; Parse accepts only 1 or more, and takes the folder along with it.
    long long screenshotEvery = 0;
    std::string screenshotDir;
};

// `--screenshot-every` counts as having one value, the frame count; its folder follows as a
// separate word, which Parse picks up itself.
constexpr std::string_view kValued[] = {"--dump", "--screenshot-every"};

// The recorded day stands for today while the recording plays, and for no later run of this process.
class RecordedDay {
  public:
    explicit RecordedDay(int date) { DailyGame::SetToday(date); }
    RecordedDay(const RecordedDay&) = delete;
    RecordedDay& operator=(const RecordedDay&) = delete;
    // Runs on every way out of the command once the day is set, error returns included.
    ~RecordedDay() { DailyGame::SetToday(std::nullopt); }
};

// Returns the first mistake, or an empty string when all is well. It expects words already split,
// so it looks for no equals signs; a repeated option overwrites the earlier value.
std::string Parse(const std::vector<std::string>& args, ReplayOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--dump") {
            if (i + 1 >= args.size()) return "--dump needs a file";
            options.dump = args[++i];
        } else if (word == "--screenshot-every") {
            // Both words must be there: in `--screenshot-every 10 pics` the option is at 0 and 0 +
            // 2 is below 3, while without `pics` the test fails.
            if (i + 2 >= args.size()) return "--screenshot-every needs a frame count and a folder";
            const std::string& count = args[++i];
            const auto [end, ec] =
                std::from_chars(count.data(), count.data() + count.size(), options.screenshotEvery);
            // from_chars stops quietly at the first character it cannot use, so `10x` reads as 10
            // without an error code; only the check of `end` refuses it. A number too large for
            // the type sets `ec`.
            if (ec != std::errc{} || end != count.data() + count.size() || options.screenshotEvery < 1)
                return "--screenshot-every takes a whole number of frames of 1 or more, got '" + count + "'";
            options.screenshotDir = args[++i];
        } else if (!word.empty() && word[0] == '-') {
            return "unknown option '" + word + "'";
        } else if (options.file.empty()) {
            options.file = word;
        } else {
            return "one replay file at a time, got '" + options.file + "' and '" + word + "'";
        }
    }
    if (options.file.empty()) return "replay needs the file to play";
    return {};
}

}  // namespace

std::string ReplayUsage() {
    return "Usage: epochs replay FILE [OPTIONS]\n"
           "Play a run recorded with --record back on the fixed clock; it reaches the same state,\n"
           "on the day the run took for today (its daily game deals the same cards).\n"
           "\n"
           "      --dump=FILE                 write the state at the end to FILE\n"
           "      --screenshot-every=N DIR    write a PNG picture of every Nth frame into DIR\n"
           "  -h, --help                      show this help\n";
}

int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const SplitWords split = SplitOptionValues(args, kValued);
    // Help is answered before Parse sees the words, so `--bogus -h` prints the usage with status
    // 0.
    if (split.error.empty() && AsksForHelp(split.words, kValued)) {
        out << ReplayUsage();
        return 0;
    }
    ReplayOptions options;
    const std::string mistake = split.error.empty() ? Parse(split.words, options) : split.error;
    if (!mistake.empty()) {
        err << Mistake(mistake, "epochs replay");
        return 2;
    }
    const auto recording = ReadRecording(options.file, err);
    if (!recording) return 2;
    // Another version is only a warning; the replay still runs.
    if (recording->version != EPOCHS_VERSION) {
        err << "epochs: the replay was recorded by version " << recording->version << ", this is "
            << EPOCHS_VERSION << "; it may take another course\n";
    }
    // A recording made before runs noted their day plays on this machine's day.
    std::optional<int> day;
    if (recording->date) {
        day = DailyGame::ParseDate(*recording->date);
        if (!day) {
            // At most 40 characters of the date are shown, so a damaged file cannot flood the
            // message.
            err << "epochs: the replay '" << options.file << "' cannot be played: its date '"
                << recording->date->substr(0, 40) << "' is not a day as YYYY-MM-DD\n";
            return 2;
        }
    }
    // Declared before the game and so destroyed after it: the recorded day holds through play and
    // dump. It stays empty when the recording has no date.
    std::optional<RecordedDay> recordedDay;
    if (day) recordedDay.emplace(*day);
    std::string folderError;
    const std::optional<TemporaryFolder> folder = TemporaryFolder::Make(folderError);
    if (!folder) {
        err << "epochs: " << folderError << "; set TMPDIR to a folder\n";
        return 1;
    }
    // The save has to be in the folder before the game is built on it.
    if (recording->startingSave) {
        engine::DataFolder data(folder->path());
        std::string error;
        if (!data.Write(SaveSystem::FILE_NAME, *recording->startingSave, &error)) {
            err << "epochs: " << error << '\n';
            return 1;
        }
    }
    if (!options.screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.screenshotDir, ec);
        // The error code decides, not the return value, which is false for a folder that already
        // exists.
        if (ec) {
            err << "epochs: cannot make the folder '" << options.screenshotDir << "': " << ec.message()
                << '\n';
            return 1;
        }
    }

    headless::HeadlessGame::Options gameOptions;
    gameOptions.seed = recording->seed;
    gameOptions.fps = recording->fps;
    gameOptions.dataDir = folder->path();
    headless::HeadlessGame game(gameOptions);
    std::string shotError;
    const auto shoot = [&](headless::HeadlessGame& played) {
        const std::int64_t frame = played.world().frame();
        // The test for zero comes first because a remainder by zero is undefined. With N = 10,
        // frame 20 is taken and frame 25 is not. After one failed picture no more are tried, but
        // the replay plays on.
        if (options.screenshotEvery == 0 || frame % options.screenshotEvery != 0 || !shotError.empty())
            return;
        char name[32];
        // Eight digits keep the names in frame order when sorted: frame 120 becomes
        // `frame-00000120.png`. Even the longest 64-bit number, 20 characters, needs 31 bytes with
        // its ending zero.
        std::snprintf(name, sizeof name, "frame-%08lld.png", static_cast<long long>(frame));
        shotError = sdl::SaveScreenshot(
            played.world(), (std::filesystem::path(options.screenshotDir) / name).string(), &played.log);
    };
    const std::string error = headless::PlayRecording(game, *recording, shoot);
    if (!error.empty()) {
        err << "epochs: " << error << '\n';
        return 1;
    }
    // A picture failure is reported only after a whole replay, and then no dump is written.
    if (!shotError.empty()) {
        err << "epochs: " << shotError << '\n';
        return 1;
    }
    if (!options.dump.empty()) {
        std::string dumpError;
        if (!engine::WriteNamedFile(options.dump, game.Dump() + '\n', &dumpError)) {
            err << "epochs: the dump: " << dumpError << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace epochs::app
