// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the save loader, as a damaged or hostile saveData.json would. Besides
// crashes and sanitizer reports, it stops on any record the rest of the game could not play.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/board/GridSystem.hpp"
#include "game/model/GameDataJson.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/SaveFileLoader.hpp"

namespace {

using epochs::GameDatasScriptable;
using epochs::SaveTextReport;

// Stops through abort, which libFuzzer counts as a crash, so the input that led here is kept.
// Unlike assert, the check stays in a build with NDEBUG.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "save loader broke its promise: %s\n", what);
    std::abort();
}

// Both ends are included: with 3 templates, levels 1 and 3 pass while 0 and 4 fail. With an empty
// list no level passes, so a cap also demands at least one template.
bool WithinTemplates(int level, std::size_t templates) {
    return level >= 1 && static_cast<std::size_t>(level) <= templates;
}

void RequirePlayable(const GameDatasScriptable& r, const GameDatasScriptable& shipped) {
    Require(
        r.resourceFoods == shipped.resourceFoods && r.beast == shipped.beast && r.wonders == shipped.wonders,
        "template references stay the game's");
    Require(WithinTemplates(r.foodMaxCardLevel, r.resourceFoods.size()) &&
                WithinTemplates(r.minFoodResoLvl, r.resourceFoods.size()) &&
                WithinTemplates(r.industryMaxCardLevel, r.resourceIndustries.size()) &&
                WithinTemplates(r.minIndustryResoLvl, r.resourceIndustries.size()) &&
                WithinTemplates(r.humanMaxCardLevel, r.resourceHumans.size()) &&
                WithinTemplates(r.minHumanResoLvl, r.resourceHumans.size()),
            "level caps and minimum levels name templates");
    // A step past the list keeps asking the last threshold, as it does in play.
    Require(!r.upgradeLevels.empty() && r.activeUpgradeLevel >= 0,
            "a threshold to ask for the next technology");
    Require(epochs::ErasFromInt(static_cast<int>(r.activeEra)).has_value(), "the era is an era");
    Require(r.resourceCounter >= 0 && r.defaultMovement >= 1, "counters a spawn and a drag can use");
    // One flag for each cell, all false at the start; the cell at x 2, y 3 has the index 2 * kRows
    // + 3.
    bool taken[epochs::GridSystem::kColumns * epochs::GridSystem::kRows] = {};
    std::size_t wonders = 0;
    for (const epochs::GridObj& cell : r.activeGridObjects) {
        // This has to come before the flag is looked up: a cell off the board would index outside
        // the array.
        Require(cell.gridX >= 0 && cell.gridX < epochs::GridSystem::kColumns && cell.gridY >= 0 &&
                    cell.gridY < epochs::GridSystem::kRows,
                "every card is on the board");
        Require(epochs::CardTypeFromInt(static_cast<int>(cell.cardType)).has_value(),
                "every card has a kind");
        // A reference, so that setting it below marks the array itself and a second card on the
        // cell is caught.
        bool& cellTaken = taken[cell.gridX * epochs::GridSystem::kRows + cell.gridY];
        Require(!cellTaken, "one card per cell");
        cellTaken = true;
        if (cell.cardType == epochs::CardType::wonders) ++wonders;
        Require(!cell.obj, "a loaded card names no live object");
    }
    Require(wonders <= r.wonders.size(), "every wonder has a template");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Loaded on the first input and kept for the later ones; being const, it gives every input the
    // same starting point.
    static const GameDatasScriptable shipped = epochs::LoadAuthoredRecord("GameDatasReso");
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    GameDatasScriptable record = shipped;
    const SaveTextReport report = epochs::LoadSaveText(text, record);
    Require(!report.notes.empty() || report.result == SaveTextReport::Result::Loaded, "a failure says why");
    // The loader works on the record in place, so a refusal must also leave it as it was. The
    // remaining checks would then only test the shipped record.
    if (report.result == SaveTextReport::Result::Unreadable) {
        Require(record == shipped, "an unreadable file changes nothing");
        return 0;
    }
    RequirePlayable(record, shipped);

    // What the game saves next must load back as itself, with nothing left to mend.
    GameDatasScriptable again = shipped;
    // Loading into a fresh copy of the shipped record, not into the first result, lets a changed
    // field that the writer left out show up as a difference.
    const SaveTextReport second = epochs::LoadSaveText(epochs::WriteGameData(record), again);
    Require(second.result == SaveTextReport::Result::Loaded, "a saved record needs no mending");
    Require(again == record, "a saved record loads back as itself");
    return 0;
}
