// SPDX-License-Identifier: MIT
#include "platform/headless/Settle.hpp"

#include "game/board/BoardState.hpp"
#include "game/economy/EconomyState.hpp"
#include "game/persistence/SaveState.hpp"
#include "game/skills/SkillState.hpp"

namespace epochs::headless {

bool ReadyForPlayer() {
    // Asked on every frame a driver waits: the cheap answers first.
    const EconomyActivity economy = ReadEconomyActivity();
    if (economy.counting) return false;
    // The start-up scene is no board to play on, nor a game scene that has not yet laid out its cards;
    // the board's merges and refills are under way until it rests.
    if (!ReadBoardActivity().atRest) return false;
    // The technology panel waits for the player's pick, even when it offers the era's last technology
    // and the era change it arms waits for that pick.
    const bool choosing = !ReadOffer().empty();
    return (choosing || !economy.eraComplete) && (choosing || !economy.eraChanging);
}

bool Settled(const engine::World& world) {
    return ReadyForPlayer() && !ReadSnapshotPending(world);
}

}  // namespace epochs::headless
