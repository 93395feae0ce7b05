// SPDX-License-Identifier: MIT
#include "game/board/Reshuffle.hpp"

#include <algorithm>

#include "engine/Drawing.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"
#include "game/board/BoardReader.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/language/Catalogue.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/rules/Jam.hpp"

namespace epochs {

namespace {

constexpr float kDealTime = 0.3f;
constexpr float kVanishTime = 0.3f;

void ReadWhole(const engine::json::Value& root, const char* key, int& out, int most,
               std::vector<std::string>& problems) {
    const engine::json::Value* value = engine::json::Find(root, key);
    if (value != nullptr && value->is_number_integer() && value->get<std::int64_t>() >= 0 &&
        value->get<std::int64_t>() <= most) {
        out = static_cast<int>(value->get<std::int64_t>());
    } else {
        problems.push_back(std::string("Reshuffle: no usable \"") + key + "\"; the default stands");
    }
}

// Every card goes to its new cell at once in the board's matrix and its record, and slides there.
void Deal(const rules::Deal& to) {
    GridSystem& grid = *GridSystem::Instance;
    const auto before = grid.GridMatrix;
    for (std::size_t cell = 0; cell < to.size(); ++cell) {
        const auto from = static_cast<std::size_t>(to[cell]);
        if (from == cell) continue;
        engine::GameObject* card = before[from].get();
        grid.GridMatrix[cell] = card;
        auto* resource = card != nullptr ? card->GetComponent<Resource>() : nullptr;
        if (resource == nullptr || !resource->gridObject) continue;
        const int x = static_cast<int>(cell) / GridSystem::kRows;
        const int y = static_cast<int>(cell) % GridSystem::kRows;
        GridObj& record = *resource->gridObject;
        record.gridX = x;
        record.gridY = y;
        record.gridPos = GridSystem::GridPosCalculator(x, y);
        card->world().tweens().Move(*card, record.gridPos, kDealTime);
    }
}

// Takes the card off the board at once, so that the cell is free for the next move, and lets it shrink
// away where it stood.
void Clear(int x, int y) {
    engine::Ref<engine::GameObject>& cell = GridSystem::Instance->Cell(x, y);
    engine::GameObject* card = cell.get();
    cell = nullptr;
    if (card == nullptr) return;
    if (auto* resource = card->GetComponent<Resource>(); resource != nullptr && resource->gridObject)
        resource->gridObject->obj = nullptr;
    // Its drag handle goes with it: a shrinking card is no card to press.
    if (engine::GameObject* handle = card->FindChild("Drag")) handle->SetActive(false);
    card->world().tweens().Scale(*card, {}, kVanishTime);
    card->world().Destroy(*card, kVanishTime);
}

}  // namespace

ReshuffleData ReshuffleData::Load(std::vector<std::string>& problems) {
    ReshuffleData data;
    std::string error;
    const auto json = engine::LoadResourceJson("Reshuffle", &error);
    if (!json || !json->is_object()) {
        problems.push_back("Reshuffle: " + (error.empty() ? std::string("not an object") : error) +
                           "; the defaults stand");
        return data;
    }
    ReadWhole(*json, "priceFood", data.priceFood, 1000, problems);
    ReadWhole(*json, "priceRounds", data.priceRounds, 1000, problems);
    ReadWhole(*json, "tries", data.tries, 10000, problems);
    ReadWhole(*json, "cardsCleared", data.cardsCleared, GridSystem::kColumns * GridSystem::kRows, problems);
    return data;
}

int Reshuffle::Price() const {
    const GameDatasScriptable& game = GameDatas::gameDataReso();
    return std::clamp(data.priceFood + data.priceRounds * game.foodExpensePerRound, 0,
                      std::max(0, game.sourceFood));
}

bool Reshuffle::Worthwhile() {
    if (!GameDatas::gameDataReso().tutorialComplete || GameStates::gameState != GameStatesEnum::game ||
        GridSystem::Instance == nullptr)
        return false;
    // A free cell is no jam. Asked every frame, and most frames find one: then no card is read.
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            if (GridSystem::Instance->CellObject(x, y) == nullptr) return false;
        }
    }
    return rules::Jammed(ReadBoard());
}

void Reshuffle::Refresh() {
    auto* look = gameObject().GetComponent<engine::Sprite>();
    if (look == nullptr) return;
    std::string text = Fill(labelText, {{"cost", std::to_string(Price())}});
    if (look->text != text) look->text = std::move(text);
}

void Reshuffle::ClickFunc() {
    // One deal per jam: the press of a button already shrinking away, or of one the board no longer
    // needs, does nothing.
    if (pressed() || GridSystem::MatchActive || !Worthwhile()) return;
    ShrinkAway();
    if (const int price = Price(); price > 0) SourceManager::SourceUpdateAction.Raise(CardType::food, -price);
    const rules::Board board = ReadBoard();
    engine::Random& random = world().random();
    if (const auto order =
            rules::ShuffledDeal(board, data.tries, [&random](int n) { return random.Range(0, n); })) {
        Deal(*order);
    } else {
        for (const auto& [x, y] : rules::CellsToClear(board, data.cardsCleared)) Clear(x, y);
    }
    GridSystem::Instance->BusyPulse();
    if (AudioManager::Instance != nullptr) AudioManager::Instance->SoundPlay(SoundTypes::Woosh);
}

bool ReshuffleShower::Waits() const {
    // A move under way leaves the board as it was for a moment: wait for it rather than flicker.
    return GridSystem::MatchActive;
}

void ReshuffleShower::Showing(engine::GameObject& shown) {
    if (auto* reshuffle = shown.GetComponent<Reshuffle>()) reshuffle->Refresh();
}

}  // namespace epochs
