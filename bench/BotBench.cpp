// SPDX-License-Identifier: MIT
// How fast the bot plays whole games on the fixed clock: rounds of play per second of wall time, the
// save written at each game's end included (the bot's folder is thrown away with its game, so that save
// does not wait for the disk and no move is saved on its own). The bot is to play at least 10,000
// rounds a second on one core, so that the 50-seed balance measure takes a moment; `rounds_per_s` says
// it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tools/bot/BotGame.hpp"

namespace {

void PlayGames(benchmark::State& state, epochs::bot::PolicyKind policy) {
    const auto folder = std::filesystem::temp_directory_path() / "epochs-bench-bot";
    epochs::bot::BotOptions options;
    options.policy = policy;
    long long rounds = 0;
    long long frames = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const epochs::bot::GameRecord game = epochs::bot::PlayGame(seed++, options, folder);
        rounds += game.rounds;
        frames += game.frames;
    }
    std::filesystem::remove_all(folder);
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
    state.counters["frames_per_round"] =
        static_cast<double>(frames) / static_cast<double>(std::max(1LL, rounds));
}

void BM_GreedyBotGames(benchmark::State& state) {
    PlayGames(state, epochs::bot::PolicyKind::greedy);
}
BENCHMARK(BM_GreedyBotGames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RandomBotGames(benchmark::State& state) {
    PlayGames(state, epochs::bot::PolicyKind::random);
}
BENCHMARK(BM_RandomBotGames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
