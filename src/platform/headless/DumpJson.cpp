// SPDX-License-Identifier: MIT
#include "platform/headless/DumpJson.hpp"

#include <string>
#include <utility>

namespace epochs {

using engine::json::Value;

// Converts the game's view structs to JSON values, one to_json overload a type, which
// nlohmann/json finds by argument-dependent lookup when such a value is assigned to a JSON value.
// A board cell becomes a bare array and the other types become objects with fixed keys. The
// conversions keep no state and read only their argument.
void to_json(Value& j, const BoardCell& cell) {
    j = Value::array({cell.x, cell.y});
}

void to_json(Value& j, const BoardCard& card) {
    // Starting from an empty object replaces whatever `j` held, so no earlier keys survive and the
    // string subscripts below are valid.
    j = Value::object();
    j["x"] = card.at.x;
    j["y"] = card.at.y;
    j["kind"] = std::string(ToString(card.kind));
    j["level"] = card.level;
    j["movement"] = card.movement;
    j["tempValue"] = card.tempValue;
}

void to_json(Value& j, const BoardLock& lock) {
    j = Value::object();
    j["x"] = lock.at.x;
    j["y"] = lock.at.y;
    j["name"] = lock.name;
}

void to_json(Value& j, const BoardCloud& cloud) {
    j = Value::object();
    j["id"] = cloud.id;
    j["level"] = cloud.level;
    // The whole container is assigned at once and the library's own container conversion shapes
    // it.
    j["cells"] = cloud.cells;
    j["unlockable"] = cloud.unlockable;
}

void to_json(Value& j, const GainEffect& gain) {
    j = Value::object();
    j["kind"] = std::string(ToString(gain.kind));
    j["text"] = gain.text;
    // At the float's full double expansion, as the dump has always written positions.
    j["x"] = engine::json::Number(gain.x);
    j["y"] = engine::json::Number(gain.y);
}

void to_json(Value& j, const EndScore& score) {
    j = Value::object();
    j["era"] = score.era;
    j["technologies"] = score.technologies;
    j["rounds"] = score.rounds;
    j["total"] = score.total;
    j["text"] = score.text;
    j["best"] = score.best;
    j["daily"] = score.daily;
}

void to_json(Value& j, const StatisticsShown& shown) {
    j = Value::object();
    j["played"] = shown.played;
    j["won"] = shown.won;
    j["bestScore"] = shown.bestScore;
    j["fastestWin"] = shown.fastestWin;
    j["daily"] = shown.daily;
    j["bestCards"] = shown.bestCards;
}

void to_json(Value& j, const SkillCardState& card) {
    j = Value::object();
    j["name"] = std::string(ToString(card.name));
    j["cost"] = card.cost;
    j["dimmed"] = card.dimmed;
    j["shown"] = card.shown;
}

void to_json(Value& j, const AnalyticsEvent& event) {
    j = Value::object();
    j["service"] = event.service;
    j["event"] = event.event;
    // Built as an object from the start, so an event without parameters writes {} and not null.
    Value parameters = Value::object();
    for (const auto& [key, value] : event.parameters) parameters[key] = value;
    j["parameters"] = std::move(parameters);
}

void to_json(Value& j, const LocalServices::Start& start) {
    j = Value::object();
    j["name"] = start.name;
    j["started"] = start.started;
}

}  // namespace epochs
