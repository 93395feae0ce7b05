// SPDX-License-Identifier: MIT
#pragma once

// The positions and players the benchmarks share: a full board kept busy, a card held and dragged.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "game/board/GridSystem.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "platform/headless/HeadlessGame.hpp"

namespace epochs::bench {

// A scratch data folder, so that a benchmark never touches a saved game.
class BenchFolder {
  public:
    explicit BenchFolder(const std::string& name) : path_(std::filesystem::temp_directory_path() / name) {
        std::filesystem::create_directories(path_);
        // A record whose lesson is done, so the game opens on the board rather than on the lesson.
        std::ofstream(path_ / "saveData.json", std::ios::trunc) << R"({"tutorialComplete":true})";
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void FillBoard(headless::HeadlessGame& game) {
    const CardType kinds[] = {CardType::food, CardType::industry, CardType::human};
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            if (GridSystem::Instance->CellObject(x, y) != nullptr) continue;
            GridObjPtr record = GridSystem::CellRecord(x, y);
            record->cardType = kinds[game.world().random().Range(0, 3)];
            record->cardLevel = game.world().random().Range(1, 3);
            ResourceSystem::Instance->CardLoadThisGrid(record);
        }
    }
}

// Past the start-up, with no panel or loss to interrupt the player, and every cell holding a card.
inline void PrepareBusyBoard(headless::HeadlessGame& game) {
    game.Wait(2.1);
    auto& data = GameDatas::gameDataReso();
    data.tutorialComplete = true;
    data.foodMaxCardLevel = data.industryMaxCardLevel = data.humanMaxCardLevel = 8;
    data.sourceFood = 1'000'000;
    // The counters count from the manager's own copy, read at start: without it food ran out within a
    // minute and every change after that left one more loss check waiting for a board that never settles.
    if (SourceManager::Instance != nullptr) SourceManager::Instance->sourceFood = data.sourceFood;
    data.upgradeLevels.assign(data.upgradeLevels.size(), 1'000'000'000);
    FillBoard(game);
}

// Lays three equal cards in a row somewhere, so that a merge (and its refill) is always under way.
inline void PlantMerge(headless::HeadlessGame& game) {
    const int x0 = game.world().random().Range(0, GridSystem::kColumns - 2);
    const int y = game.world().random().Range(0, GridSystem::kRows);
    for (int x = x0; x < x0 + 3; ++x) {
        engine::Ref<engine::GameObject>& cell = GridSystem::Instance->Cell(x, y);
        if (cell) game.world().DestroyImmediate(*cell);
        GridObjPtr record = GridSystem::CellRecord(x, y);
        record->cardType = CardType::industry;
        record->cardLevel = 1;
        ResourceSystem::Instance->CardLoadThisGrid(record);
    }
}

// A player who keeps the board busy: every half second a random card is dragged one cell over.
class BusyPlayer {
  public:
    explicit BusyPlayer(headless::HeadlessGame& game) : game_(game) {}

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
    headless::HeadlessGame& game_;
    int phase_ = 0;
    std::pair<int, int> from_;
    std::pair<int, int> to_;
};

// A finger that picks up one card and circles with it around its cell, never letting go.
class CardDragger {
  public:
    CardDragger(headless::HeadlessGame& game, int column, int row)
        : game_(game), centre_(GridSystem::GridPosCalculator(column, row)) {
        game_.world().input().PressPointer(centre_);
        game_.Frames(1);
    }

    void Frame() {
        constexpr float kRadius = 0.3f;
        constexpr float kTurnPerFrame = 0.05f;
        angle_ += kTurnPerFrame;
        const engine::Vec3 offset{kRadius * std::cos(angle_), kRadius * std::sin(angle_), 0.0f};
        game_.world().input().MovePointer(centre_ + offset);
        game_.Frames(1);
    }

  private:
    headless::HeadlessGame& game_;
    engine::Vec3 centre_;
    float angle_ = 0.0f;
};

}  // namespace epochs::bench
