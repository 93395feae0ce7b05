// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "game/model/GameDatasScriptable.hpp"

namespace engine {
class World;
}

namespace epochs {

// "How to play": the lesson played again while the player's game waits aside, untouched. The game is
// saved as on a loss of focus and its record kept in memory; the lesson then runs on a board of its
// own making, writing no save and sending no analytics; at its end, or when the player leaves it, the
// kept record comes back and the game scene is built from it, as a relaunch would build it.
struct LessonReplay {
    // The game put aside while the lesson plays; empty when no lesson is being replayed.
    static inline std::optional<GameDatasScriptable> kept;

    static bool Active() { return kept.has_value(); }
    // Puts the game aside and starts the lesson. Call with the moves under way settled.
    static void Begin(engine::World& world);
    // Brings the game back and builds its scene again.
    static void End(engine::World& world);
    // Brings the game's record back without building anything (a restart is about to replace it).
    static void Abandon();
};

}  // namespace epochs
