// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Recording.hpp"
#include "platform/headless/HeadlessGame.hpp"

namespace epochs::headless {

// Feeds a recording's events to a game started from the recording's seed and save, each before the
// step of its frame, with the recorded step lengths, up to the frame the run ended on. `afterStep`,
// when given, sees the game after every step. Returns an error text, empty when the whole recording
// played; a click on a control that is not shown means the game took another course than recorded.
std::string PlayRecording(HeadlessGame& game, const engine::Recording& recording,
                          const std::function<void(HeadlessGame&)>& afterStep = {});

}  // namespace epochs::headless
