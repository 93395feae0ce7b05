// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

// The game data's JSON form: one compact object, every member in declaration order.
std::string WriteGameData(const GameDatasScriptable& data);
void WriteGameData(engine::json::Writer& writer, const GameDatasScriptable& data);

// Template references are configuration: the authored records set them, a save file never does.
enum class TemplateMembers { Read, Keep };

// Overwrites `data` member by member from a parsed object: members the text lacks keep their values,
// members the record lacks are ignored. Without `unusable`, a member of the wrong shape rejects the
// whole text, leaving `data` as it was, and says which member in `error` (designer data must be
// whole). With it, such a member keeps its value and a card of the wrong shape is dropped alone, each
// with a note in `unusable`; only a text that is no object is rejected.
bool ReadGameData(const engine::json::Value& json, GameDatasScriptable& data, TemplateMembers templates,
                  std::string* error, std::vector<std::string>* unusable = nullptr);

}  // namespace epochs
