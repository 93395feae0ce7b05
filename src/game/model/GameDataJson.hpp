#pragma once

#include <string>

#include "engine/Json.hpp"
#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

// The game data's JSON form: one compact object, every member in declaration order.
std::string WriteGameData(const GameDatasScriptable& data);
void WriteGameData(engine::json::Writer& writer, const GameDatasScriptable& data);

// Template references are configuration: the authored records set them, a save file never does.
enum class TemplateMembers { Read, Keep };

// Overwrites `data` member by member from a parsed object: members the text lacks keep their values,
// members the record lacks are ignored. A member of the wrong shape rejects the whole text, leaving
// `data` as it was, and says which member in `error`.
bool ReadGameData(const engine::json::Value& json, GameDatasScriptable& data, TemplateMembers templates,
                  std::string* error);

}  // namespace epochs
