// SPDX-License-Identifier: MIT
#include "game/model/GameDatas.hpp"

#include <iostream>
#include <memory>

#include "engine/Json.hpp"
#include "engine/Resources.hpp"
#include "game/model/GameDataJson.hpp"

namespace epochs {

namespace {
// Loads authored records by name and keeps one as the live game data, created on first use.
// Loading, reloading and resetting share LoadAuthoredRecord, so they treat an unreadable record
// alike.
std::unique_ptr<GameDatasScriptable>& LiveRecord() {
    static std::unique_ptr<GameDatasScriptable> record;
    return record;
}
}  // namespace

GameDatasScriptable LoadAuthoredRecord(std::string_view name) {
    GameDatasScriptable record;
    std::string error;
    const auto json = engine::LoadResourceJson(name, &error);
    // A failed read is only logged: the caller still gets a record, holding the struct's own
    // initial values, such as 15 for startFood.
    if (!json || !ReadGameData(*json, record, TemplateMembers::Read, &error)) {
        // Only a broken build gets here; the tests read both records.
        std::cerr << "epochs: the authored record " << name << " cannot be read: " << error << '\n';
    }
    return record;
}

GameDatasScriptable& GameDatas::gameDataReso() {
    auto& record = LiveRecord();
    if (!record) record = std::make_unique<GameDatasScriptable>(LoadAuthoredRecord("GameDatasReso"));
    return *record;
}

void GameDatas::ReloadShipped() {
    auto& record = LiveRecord();
    // Assigning into the existing object keeps references from gameDataReso() valid, such as
    // LoadGrid's gridSaver.
    if (record) {
        *record = LoadAuthoredRecord("GameDatasReso");
    } else {
        record = std::make_unique<GameDatasScriptable>(LoadAuthoredRecord("GameDatasReso"));
    }
}

void GameDatasScriptable::Reset() {
    // Read once, on the first reset; later resets copy it from memory.
    static const GameDatasScriptable defaults = LoadAuthoredRecord("GameDataDefault");
    *this = defaults;
}

}  // namespace epochs
