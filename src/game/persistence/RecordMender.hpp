// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

// Makes a record just read from a save file safe to play: values that would index past a list, name
// no era or kind, or put a card off the board are clamped or dropped, each with one note saying what
// was found and what became of it. `before` is the record as it was before the file was read; lists
// the file left unusable come back from it.
void MendRecord(const GameDatasScriptable& before, GameDatasScriptable& record,
                std::vector<std::string>& notes);

}  // namespace epochs
