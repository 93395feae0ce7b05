// SPDX-License-Identifier: MIT
// What drawing a busy game frame costs with SDL's software renderer onto a surface: the whole frame
// drawn again, and the frame drawn in place over the last one, as the window does.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "BusyBoard.hpp"
#include "HeapCount.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/model/GameDatas.hpp"
#include "platform/drawing/DrawList.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/sdl/painter/SceneRenderer.hpp"

namespace {

using epochs::CardType;
using epochs::GridSystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Renderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

void Lay(epochs::headless::HeadlessGame& game, int x, int y, CardType kind, int level) {
    engine::Ref<engine::GameObject>& cell = GridSystem::Instance->Cell(x, y);
    if (cell) game.world().DestroyImmediate(*cell);
    epochs::GridObjPtr record = GridSystem::CellRecord(x, y);
    record->cardType = kind;
    record->cardLevel = level;
    epochs::ResourceSystem::Instance->CardLoadThisGrid(record);
}

// The game scene with every cell holding a card, a player dragging a card every half second and three
// equal cards laid in a row every second and a half, so that cards lift, slide, merge and pop in while
// the counters count.
class BusyGame {
  public:
    BusyGame() : folder_(std::filesystem::temp_directory_path() / "epochs-bench-render") {
        std::filesystem::create_directories(folder_);
        // A record whose lesson is done, so the game opens on the board rather than on the lesson.
        std::ofstream(folder_ / "saveData.json", std::ios::trunc) << R"({"tutorialComplete":true})";
        game_ = std::make_unique<epochs::headless::HeadlessGame>(
            epochs::headless::HeadlessGame::Options{1, folder_, 60});
        game_->Wait(2.1);
        auto& data = epochs::GameDatas::gameDataReso();
        data.foodMaxCardLevel = data.industryMaxCardLevel = data.humanMaxCardLevel = 8;
        data.sourceFood = 1'000'000;
        data.upgradeLevels.assign(data.upgradeLevels.size(), 1'000'000'000);
        const CardType kinds[] = {CardType::food, CardType::industry, CardType::human};
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) {
                if (GridSystem::Instance->CellObject(x, y) == nullptr)
                    Lay(*game_, x, y, kinds[Random(3)], 1 + Random(2));
            }
        }
        for (int i = 0; i < 600; ++i) Frame();
    }
    ~BusyGame() {
        game_.reset();
        std::filesystem::remove_all(folder_);
    }

    const engine::World& world() const { return game_->world(); }

    void Frame() {
        engine::Input& input = game_->world().input();
        switch (phase_++) {
            case 0:
                from_ = {Random(GridSystem::kColumns), Random(GridSystem::kRows)};
                input.PressPointer(GridSystem::GridPosCalculator(from_.first, from_.second));
                break;
            case 6:
                input.MovePointer(GridSystem::GridPosCalculator(
                    from_.first, from_.second + (from_.second < GridSystem::kRows - 1 ? 1 : -1)));
                break;
            case 12:
                input.ReleasePointer();
                break;
            case 29:
                phase_ = 0;
                break;
            default:
                break;
        }
        if (game_->world().frame() % 90 == 0) {
            const int x0 = Random(GridSystem::kColumns - 2);
            const int y = Random(GridSystem::kRows);
            for (int x = x0; x < x0 + 3; ++x) Lay(*game_, x, y, CardType::industry, 1);
        }
        game_->Frames(1);
    }

  private:
    int Random(int below) { return game_->world().random().Range(0, below); }

    std::filesystem::path folder_;
    std::unique_ptr<epochs::headless::HeadlessGame> game_;
    int phase_ = 0;
    std::pair<int, int> from_;
};

struct Picture {
    Surface surface;
    Renderer renderer;
};

Picture NewPicture(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                    &SDL_FreeSurface);
    Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
    return {std::move(surface), std::move(renderer)};
}

// How the frames of a run came out: unchanged, drawn in place (and how much of the screen), whole.
class UpdateTally {
  public:
    void Add(const epochs::sdl::FrameUpdate& update) {
        switch (update.kind) {
            case epochs::sdl::FrameUpdate::Kind::Nothing:
                ++nothing_;
                break;
            case epochs::sdl::FrameUpdate::Kind::Areas:
                ++areas_;
                for (const SDL_Rect& area : update.areas) pixels_ += static_cast<double>(area.w) * area.h;
                break;
            case epochs::sdl::FrameUpdate::Kind::Whole:
                ++whole_;
                break;
        }
    }

    void Report(benchmark::State& state) const {
        const double frames = static_cast<double>(state.iterations());
        const double screen = static_cast<double>(state.range(0)) * static_cast<double>(state.range(1));
        state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        state.counters["unchanged_pct"] = 100.0 * static_cast<double>(nothing_) / frames;
        state.counters["in_place_pct"] = 100.0 * static_cast<double>(areas_) / frames;
        state.counters["whole_pct"] = 100.0 * static_cast<double>(whole_) / frames;
        state.counters["redrawn_screen_pct"] =
            areas_ > 0 ? 100.0 * pixels_ / static_cast<double>(areas_) / screen : 0.0;
    }

  private:
    long nothing_ = 0;
    long areas_ = 0;
    long whole_ = 0;
    double pixels_ = 0.0;
};

// The same busy frame drawn whole, again and again: the cost of a frame when nothing can be kept.
void BM_WholeBusyFrame(benchmark::State& state) {
    BusyGame game;
    Picture picture = NewPicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    epochs::sdl::SceneRenderer scene(picture.renderer.get(), nullptr, true);
    scene.Draw(game.world());
    for (auto _ : state) {
        scene.Invalidate();
        scene.Draw(game.world());
        SDL_RenderFlush(picture.renderer.get());
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeBusyFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

// The game playing on, each frame drawn in place over the last one: only what changed is drawn again.
// The game's own step is left out of the time.
void BM_IncrementalBusyFrames(benchmark::State& state) {
    BusyGame game;
    Picture picture = NewPicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    epochs::sdl::SceneRenderer scene(picture.renderer.get(), nullptr, true);
    scene.Draw(game.world());
    UpdateTally tally;
    for (auto _ : state) {
        state.PauseTiming();
        game.Frame();
        state.ResumeTiming();
        tally.Add(scene.Draw(game.world()));
        SDL_RenderFlush(picture.renderer.get());
    }
    tally.Report(state);
}
BENCHMARK(BM_IncrementalBusyFrames)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

// Between two of the window's frames sixteen milliseconds of other work go by, and the scene leaves the
// cache: a cold-cache run writes over a buffer larger than the caches before each frame.
void Sweep(std::vector<char>& buffer) {
    for (std::size_t i = 0; i < buffer.size(); i += 64) buffer[i] = static_cast<char>(i);
    benchmark::ClobberMemory();
}

// A card held and circled around its cell on a full, settled board, drawn in place at the window's
// size: what a drag costs the window each frame. The game's own step is left out of the time.
void BM_DragFrameDrawing(benchmark::State& state, bool coldCache) {
    std::vector<char> sweep(coldCache ? 64u << 20 : 0u);
    epochs::bench::BenchFolder folder("epochs-bench-render-drag");
    epochs::headless::HeadlessGame game({1, folder.path(), 60});
    epochs::bench::PrepareBusyBoard(game);
    game.Wait(20.0);  // the merges the full board started are over
    epochs::bench::CardDragger dragger(game, 2, 4);
    Picture picture = NewPicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    epochs::sdl::SceneRenderer scene(picture.renderer.get(), nullptr, true);
    // Drawn along from the start, so that the pictures the drag needs are made before the timing.
    for (int i = 0; i < 120; ++i) {
        dragger.Frame();
        scene.Draw(game.world());
    }
    UpdateTally tally;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dragger.Frame();
        Sweep(sweep);
        state.ResumeTiming();
        const long long before = epochs::bench::HeapAllocations();
        tally.Add(scene.Draw(game.world()));
        SDL_RenderFlush(picture.renderer.get());
        allocations += epochs::bench::HeapAllocations() - before;
    }
    tally.Report(state);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_DragFrameDrawing, warm, false)->Args({450, 800})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragFrameDrawing, cold, true)->Args({450, 800})->Unit(benchmark::kMicrosecond);

// The walk of the scene alone in the same drag: the part of a frame that reads every shown object.
void BM_DragFrameWalk(benchmark::State& state, bool coldCache) {
    std::vector<char> sweep(coldCache ? 64u << 20 : 0u);
    epochs::bench::BenchFolder folder("epochs-bench-render-walk");
    epochs::headless::HeadlessGame game({1, folder.path(), 60});
    epochs::bench::PrepareBusyBoard(game);
    game.Wait(20.0);
    epochs::bench::CardDragger dragger(game, 2, 4);
    epochs::drawing::FrameDescription frame;
    for (int i = 0; i < 120; ++i) {
        dragger.Frame();
        epochs::drawing::DescribeFrame(game.world(), frame);
    }
    for (auto _ : state) {
        state.PauseTiming();
        dragger.Frame();
        Sweep(sweep);
        state.ResumeTiming();
        epochs::drawing::DescribeFrame(game.world(), frame);
    }
}
BENCHMARK_CAPTURE(BM_DragFrameWalk, warm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragFrameWalk, cold, true)->Unit(benchmark::kMicrosecond);

}  // namespace
