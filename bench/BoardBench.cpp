// SPDX-License-Identifier: MIT
// How fast the game scene simulates a full, busy board: merges, refills and tweens in flight.
#include <benchmark/benchmark.h>

#include "BusyBoard.hpp"
#include "game/economy/SourceManager.hpp"
#include "platform/headless/HeadlessGame.hpp"

namespace {

using epochs::CardType;
using epochs::bench::BusyPlayer;

void BM_BusyBoardFrames(benchmark::State& state) {
    const epochs::bench::BenchFolder folder("epochs-bench-board");
    epochs::headless::HeadlessGame game({1, folder.path(), 60});
    epochs::bench::PrepareBusyBoard(game);
    BusyPlayer player(game);
    for (int i = 0; i < 600; ++i) player.Frame();

    long merges = 0;
    long rounds = 0;
    const engine::ScopedConnection countMerges(
        epochs::SourceManager::SourceUpdateAction,
        epochs::SourceManager::SourceUpdateAction.Subscribe([&merges](CardType, int) { ++merges; }));
    const engine::ScopedConnection countRounds(
        epochs::SourceManager::NextRoundAction,
        epochs::SourceManager::NextRoundAction.Subscribe([&rounds] { ++rounds; }));
    for (auto _ : state) {
        player.Frame();
        if (game.world().frame() % 90 == 0) epochs::bench::PlantMerge(game);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["simulated_fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Show that the board really was busy: merges and moves per simulated minute.
    const double minutes = static_cast<double>(state.iterations()) / 3600.0;
    state.counters["merges_per_min"] = static_cast<double>(merges) / minutes;
    state.counters["moves_per_min"] = static_cast<double>(rounds) / minutes;
}
BENCHMARK(BM_BusyBoardFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
