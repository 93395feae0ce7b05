// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace epochs::headless {

class HeadlessGame;

// The driver's view of the game as one compact JSON object. Members are only ever added; the ones
// that exist keep their meaning, since tests and tools read them.
std::string StateDump(const HeadlessGame& game);

}  // namespace epochs::headless
