// SPDX-License-Identifier: MIT
// Heap allocations per frame once the game has settled: on a still board, while a card is held and
// dragged, and on the busy board of BoardBench. Every operator new of the process is counted; the
// counters report allocations over the timed frames divided by the number of frames.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "BusyBoard.hpp"
#include "HeapCount.hpp"
#include "game/board/GridSystem.hpp"
#include "platform/headless/HeadlessGame.hpp"

namespace {
long long allocations = 0;
// The save writer's thread allocates too.
std::atomic<long long> bytesInUse{0};
std::atomic<long long> peakBytes{0};

void* Counted(void* p) {
    const auto size = static_cast<long long>(::malloc_usable_size(p));
    const long long now = bytesInUse.fetch_add(size, std::memory_order_relaxed) + size;
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}

void Release(void* p) {
    if (p == nullptr) return;
    bytesInUse.fetch_sub(static_cast<long long>(::malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

long long epochs::bench::HeapAllocations() {
    return allocations;
}

long long epochs::bench::HeapBytesInUse() {
    return bytesInUse.load(std::memory_order_relaxed);
}

long long epochs::bench::TakeHeapPeak() {
    return peakBytes.exchange(bytesInUse.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

// The replacements below pair operator new with free() on purpose; g++ cannot tell once they inline.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return Counted(p);
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return Counted(p);
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

using epochs::GridSystem;

// The headless game records every log line and every sound for its dumps, which a player's log file and
// audio device do not; the benchmarks count what the game itself allocates.
class DiscardingLog : public engine::Log {
  public:
    void Write(std::string_view) override {}
};

class DiscardingAudio : public engine::AudioSource {
  public:
    void Play(std::string_view) override {}
    bool IsPlaying() const override { return false; }
};

void StopRecording(epochs::headless::HeadlessGame& game) {
    static DiscardingLog log;
    static DiscardingAudio audio;
    game.world().services().log = &log;
    game.world().services().audio = &audio;
}

// Counted around each frame only: the benchmark library allocates for itself as the timed loop ends.
template <typename Frame>
void CountFrames(benchmark::State& state, Frame frame) {
    long long counted = 0;
    for (auto _ : state) {
        const long long before = allocations;
        frame();
        counted += allocations - before;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(counted) / static_cast<double>(state.iterations());
}

// The game scene after start-up with nobody touching it: the counters refresh, nothing moves.
void BM_IdleFrameAllocations(benchmark::State& state) {
    epochs::bench::BenchFolder folder("epochs-bench-alloc-idle");
    epochs::headless::HeadlessGame game({1, folder.path(), 60});
    game.Wait(10.0);
    StopRecording(game);
    CountFrames(state, [&game] { game.Frames(1); });
}
BENCHMARK(BM_IdleFrameAllocations);

// A card held and dragged in a circle around its cell, never let go.
void BM_DragFrameAllocations(benchmark::State& state) {
    epochs::bench::BenchFolder folder("epochs-bench-alloc-drag");
    epochs::headless::HeadlessGame game({1, folder.path(), 60});
    epochs::bench::PrepareBusyBoard(game);
    game.Wait(20.0);  // the merges the full board started are over
    epochs::bench::CardDragger dragger(game, 2, 4);
    for (int i = 0; i < 120; ++i) dragger.Frame();
    StopRecording(game);
    CountFrames(state, [&dragger] { dragger.Frame(); });
}
BENCHMARK(BM_DragFrameAllocations);

// The busy board: drags, merges, refills and tweens in flight, as in BM_BusyBoardFrames. A fixed
// number of frames within one game: left long enough, the random presses end up starting a new game,
// and loading a scene is not a busy frame.
void BM_BusyFrameAllocations(benchmark::State& state) {
    epochs::bench::BenchFolder folder("epochs-bench-alloc-busy");
    epochs::headless::HeadlessGame game({1, folder.path(), 60});
    epochs::bench::PrepareBusyBoard(game);
    epochs::bench::BusyPlayer player(game);
    const auto busyFrame = [&] {
        player.Frame();
        if (game.world().frame() % 90 == 0) epochs::bench::PlantMerge(game);
    };
    // Until the kept lists and the pool have seen the board at its busiest so far.
    for (int i = 0; i < 6000; ++i) busyFrame();
    StopRecording(game);
    CountFrames(state, busyFrame);
}
BENCHMARK(BM_BusyFrameAllocations)->Iterations(30000);

}  // namespace
