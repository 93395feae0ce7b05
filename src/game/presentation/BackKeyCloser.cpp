// SPDX-License-Identifier: MIT
#include "game/presentation/BackKeyCloser.hpp"

#include <string>

#include "engine/World.hpp"

namespace epochs {

// Polls the key on each update; UpdateIsIdle is the exact negation of Update's test, so the two
// must change together.
void BackKeyCloser::Update() {
    if (onBack && world().input().KeyDown(std::string(kBackKey))) onBack();
}

bool BackKeyCloser::UpdateIsIdle() const {
    return !onBack || !world().input().KeyDown(std::string(kBackKey));
}

}  // namespace epochs
