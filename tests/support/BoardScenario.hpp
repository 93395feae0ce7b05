// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Json.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/model/GameDatas.hpp"
#include "platform/headless/HeadlessGame.hpp"

namespace epochs::testing {

// A fresh temporary folder per test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "epochs-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A save whose only news is that the lesson is done, so that the game opens on the starting layout
// instead of the first-play lesson.
inline void WriteLessonDone(const std::filesystem::path& folder) {
    std::ofstream(folder / "saveData.json", std::ios::binary | std::ios::trunc)
        << R"({"tutorialComplete":true})";
}

// The real game scene on the fixed clock, with the board emptied so each test lays out its own cards.
class BoardScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteLessonDone(folder.path());
        headless::HeadlessGame::Options options;
        options.seed = 7;
        options.dataDir = folder.path();
        game = std::make_unique<headless::HeadlessGame>(options);
        game->Wait(2.1);
        ASSERT_NE(GridSystem::Instance, nullptr);
        // The opening cards each pulse the busy flag as they are scanned; let that pass first.
        Settle();
        ClearBoard();
        Settle();
    }

    engine::World& world() { return game->world(); }

    // Lets every placed card finish its pop-in and every scan its busy pulse.
    void Settle() {
        game->Wait(0.6);
        for (int frame = 0; frame < 3600 && GridSystem::MatchActive; ++frame) game->Frames(1);
        game->Frames(1);
    }
    GameDatasScriptable& data() { return GameDatas::gameDataReso(); }

    void ClearBoard() {
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) {
                engine::Ref<engine::GameObject>& cell = GridSystem::Instance->Cell(x, y);
                if (cell) world().DestroyImmediate(*cell);
                cell = nullptr;
            }
        }
    }

    // Lays a card as a saved board would, within the allowed levels.
    GridObjPtr Place(int x, int y, CardType kind, int level = 1) {
        GridObjPtr record = GridSystem::CellRecord(x, y);
        record->cardType = kind;
        record->cardLevel = level;
        ResourceSystem::Instance->CardLoadThisGrid(record);
        return record;
    }

    const GridObj* CardAt(int x, int y) {
        engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
        auto* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
        return card != nullptr ? card->gridObject.get() : nullptr;
    }

    int CardCount() {
        int count = 0;
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) count += CardAt(x, y) != nullptr ? 1 : 0;
        }
        return count;
    }

    void Run(const std::string& line) {
        const auto script = headless::ParseScript(line);
        ASSERT_TRUE(script.ok()) << script.error;
        std::ostringstream out;
        for (const auto& command : script.commands) ASSERT_EQ(game->Execute(command, out), "");
    }

    engine::json::Value Dump() { return *engine::json::Parse(game->Dump()); }

    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

}  // namespace epochs::testing
