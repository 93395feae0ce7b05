// SPDX-License-Identifier: MIT
// Memory over a long run: 100 hours of game time on the busy board, with the headless recorders (log
// lines, sounds played, analytics events) keeping what they keep for the dump. The heap in use is read
// after the first hour, after ten and after a hundred; flat means the last two are the first one's.
// Beside it, the same for a headless run of a long script, which is read as it runs.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "BusyBoard.hpp"
#include "HeapCount.hpp"
#include "app/HeadlessRun.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/Script.hpp"

namespace {

double HeapMiB() {
    return static_cast<double>(epochs::bench::HeapBytesInUse()) / (1024.0 * 1024.0);
}

constexpr long long kFramesAnHour = 60LL * 60 * 60;

void BM_HundredHoursHeap(benchmark::State& state) {
    const epochs::bench::BenchFolder folder("epochs-bench-memory");
    for (auto _ : state) {
        epochs::headless::HeadlessGame game({1, folder.path(), 60});
        epochs::bench::PrepareBusyBoard(game);
        // Enough food for a hundred hours of moves, however the merges pay.
        epochs::GameDatas::gameDataReso().sourceFood = 2'000'000'000;
        epochs::SourceManager::Instance->sourceFood = 2'000'000'000;
        epochs::bench::BusyPlayer player(game);
        long long rounds = 0;
        const engine::ScopedConnection countRounds(
            epochs::SourceManager::NextRoundAction,
            epochs::SourceManager::NextRoundAction.Subscribe([&rounds] { ++rounds; }));
        double heap[3] = {};
        long long roundsInLastHour = 0;
        for (long long hour = 1; hour <= 100; ++hour) {
            if (hour == 100) roundsInLastHour = rounds;
            for (long long frame = 0; frame < kFramesAnHour; ++frame) {
                player.Frame();
                if (game.world().frame() % 90 == 0) epochs::bench::PlantMerge(game);
            }
            if (hour == 1) heap[0] = HeapMiB();
            if (hour == 10) heap[1] = HeapMiB();
            if (hour == 100) heap[2] = HeapMiB();
        }
        state.counters["heap_MiB_1h"] = heap[0];
        state.counters["heap_MiB_10h"] = heap[1];
        state.counters["heap_MiB_100h"] = heap[2];
        state.counters["rounds_last_hour"] = static_cast<double>(rounds - roundsInLastHour);
        state.counters["log_lines_cut"] = static_cast<double>(game.log.cut);
        state.counters["sounds_cut"] = static_cast<double>(game.audio.cut);
    }
}
BENCHMARK(BM_HundredHoursHeap)->Unit(benchmark::kSecond)->Iterations(1);

// The most the heap held at once while `epochs run --headless` played a script of `lines` lines.
double ScriptRunPeakMiB(const std::filesystem::path& script, const std::filesystem::path& data) {
    epochs::app::Command command;
    command.mode = epochs::app::Command::Mode::Headless;
    command.script = script.string();
    command.dataDir = data;
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    epochs::bench::TakeHeapPeak();
    const long long before = epochs::bench::HeapBytesInUse();
    epochs::app::RunHeadless(command, in, out, err);
    return static_cast<double>(epochs::bench::TakeHeapPeak() - before) / (1024.0 * 1024.0);
}

// A script of a million lines against one of a single line, and beside them what reading the long one
// whole and parsing it before the run (as the driver did) holds.
void BM_LongScriptHeap(benchmark::State& state) {
    const epochs::bench::BenchFolder folder("epochs-bench-script");
    const auto shortScript = folder.path() / "short.txt";
    const auto longScript = folder.path() / "long.txt";
    std::ofstream(shortScript) << "frames 1\n";
    {
        std::ofstream script(longScript);
        for (int i = 0; i < 1'000'000; ++i) script << "frames 1\n";
    }
    for (auto _ : state) {
        state.counters["MiB_1_line"] = ScriptRunPeakMiB(shortScript, folder.path() / "a");
        state.counters["MiB_1M_lines"] = ScriptRunPeakMiB(longScript, folder.path() / "b");
        epochs::bench::TakeHeapPeak();
        const long long before = epochs::bench::HeapBytesInUse();
        {
            std::ifstream in(longScript);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            benchmark::DoNotOptimize(epochs::headless::ParseScript(text).commands.size());
        }
        state.counters["MiB_1M_lines_parsed_whole"] =
            static_cast<double>(epochs::bench::TakeHeapPeak() - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_LongScriptHeap)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
