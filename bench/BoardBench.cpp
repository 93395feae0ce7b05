// How fast the game scene simulates a full, busy board: merges, refills and tweens in flight.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/board/GridSystem.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "platform/headless/HeadlessGame.hpp"

namespace {

using epochs::CardType;
using epochs::GridSystem;

// A player who keeps the board busy: every half second a random card is dragged one cell over.
class BusyPlayer {
  public:
    explicit BusyPlayer(epochs::headless::HeadlessGame& game) : game_(game) {}

    void Frame() {
        engine::Input& input = game_.world().input();
        switch (phase_++) {
            case 0: {
                from_ = {game_.world().random().Range(0, GridSystem::kColumns),
                         game_.world().random().Range(0, GridSystem::kRows)};
                to_ = from_;
                to_.second += to_.second < GridSystem::kRows - 1 ? 1 : -1;
                input.PressPointer(GridSystem::GridPosCalculator(from_.first, from_.second));
                break;
            }
            case 6:
                input.MovePointer(GridSystem::GridPosCalculator(to_.first, to_.second));
                break;
            case 12:
                input.ReleasePointer();
                break;
            case 30:
                phase_ = 0;
                break;
            default:
                break;
        }
        game_.Frames(1);
    }

  private:
    epochs::headless::HeadlessGame& game_;
    int phase_ = 0;
    std::pair<int, int> from_;
    std::pair<int, int> to_;
};

void FillBoard(epochs::headless::HeadlessGame& game) {
    const CardType kinds[] = {CardType::food, CardType::industry, CardType::human};
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            if (GridSystem::Instance->CellObject(x, y) != nullptr) continue;
            epochs::GridObjPtr record = GridSystem::CellRecord(x, y);
            record->cardType = kinds[game.world().random().Range(0, 3)];
            record->cardLevel = game.world().random().Range(1, 3);
            epochs::ResourceSystem::Instance->CardLoadThisGrid(record);
        }
    }
}

// Lays three equal cards in a row somewhere, so that a merge (and its refill) is always under way.
void PlantMerge(epochs::headless::HeadlessGame& game) {
    const int x0 = game.world().random().Range(0, GridSystem::kColumns - 2);
    const int y = game.world().random().Range(0, GridSystem::kRows);
    for (int x = x0; x < x0 + 3; ++x) {
        engine::Ref<engine::GameObject>& cell = GridSystem::Instance->Cell(x, y);
        if (cell) game.world().DestroyImmediate(*cell);
        epochs::GridObjPtr record = GridSystem::CellRecord(x, y);
        record->cardType = CardType::industry;
        record->cardLevel = 1;
        epochs::ResourceSystem::Instance->CardLoadThisGrid(record);
    }
}

void BM_BusyBoardFrames(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "epochs-bench-board";
    std::filesystem::create_directories(folder);
    // A record whose lesson is done, so the game opens on the board rather than on the first-play lesson.
    std::ofstream(folder / "saveData.json", std::ios::trunc) << R"({"tutorialComplete":true})";
    epochs::headless::HeadlessGame game({1, folder, 60});
    game.Wait(2.1);
    auto& data = epochs::GameDatas::gameDataReso();
    // Let the game run without panels or a loss interrupting the player.
    data.foodMaxCardLevel = data.industryMaxCardLevel = data.humanMaxCardLevel = 8;
    data.sourceFood = 1'000'000;
    data.upgradeLevels.assign(data.upgradeLevels.size(), 1'000'000'000);
    FillBoard(game);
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
        if (game.world().frame() % 90 == 0) PlantMerge(game);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["simulated_fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Show that the board really was busy: merges and moves per simulated minute.
    const double minutes = static_cast<double>(state.iterations()) / 3600.0;
    state.counters["merges_per_min"] = static_cast<double>(merges) / minutes;
    state.counters["moves_per_min"] = static_cast<double>(rounds) / minutes;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BusyBoardFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
