// SPDX-License-Identifier: MIT
#pragma once

#include "engine/World.hpp"
#include "game/scene/UiTexts.hpp"

namespace epochs {

// The statistics screen ("StatisticsPanel") and the question before a game in play is given up for
// today's daily game ("DailyBar"), both hidden. Built before the restart dialog, whose restart bar is
// the one the covering displays ask after. Returns the statistics screen.
engine::GameObject& BuildStatisticsObjects(engine::World& world, const UiTexts& texts);

}  // namespace epochs
