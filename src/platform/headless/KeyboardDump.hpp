// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Json.hpp"

namespace epochs::headless {

// The dump's "cursor" ({"x", "y", "holding"}: the keys' cell and whether they hold a card) and
// "focus" (the focused control by its `click` name, a hand card by its skill, or null).
void WriteKeyboard(engine::json::Writer& w);

}  // namespace epochs::headless
