// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Json.hpp"
#include "game/board/BoardState.hpp"
#include "game/economy/EconomyState.hpp"
#include "game/services/AnalyticsSink.hpp"
#include "game/services/LocalServices.hpp"
#include "game/skills/SkillState.hpp"

// How the state dump writes the pieces of the subsystems' read-only views, found by nlohmann/json when a
// value of one is assigned to a JSON value. Enums are written by name, never by number.
namespace epochs {

void to_json(engine::json::Value& j, const BoardCell& cell);    // [x, y]
void to_json(engine::json::Value& j, const BoardCard& card);    // {x, y, kind, level, movement, tempValue}
void to_json(engine::json::Value& j, const BoardLock& lock);    // {x, y, name}
void to_json(engine::json::Value& j, const BoardCloud& cloud);  // {id, level, cells, unlockable}
void to_json(engine::json::Value& j, const GainEffect& gain);   // {kind, text, x, y}
void to_json(engine::json::Value& j,
             const EndScore& score);  // {era, technologies, rounds, total, text, best, daily}
void to_json(engine::json::Value& j,
             const StatisticsShown& shown);  // {played, won, bestScore, fastestWin, daily, bestCards}
void to_json(engine::json::Value& j, const SkillCardState& card);         // {name, cost, dimmed, shown}
void to_json(engine::json::Value& j, const AnalyticsEvent& event);        // {service, event, parameters}
void to_json(engine::json::Value& j, const LocalServices::Start& start);  // {name, started}

}  // namespace epochs
