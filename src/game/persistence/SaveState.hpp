// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class World;
}

namespace epochs {

// The board's snapshot for the save is still to be taken: it follows the board's last change by a
// moment, and a save written before it would hold the board as it was.
bool ReadSnapshotPending(const engine::World& world);

}  // namespace epochs
