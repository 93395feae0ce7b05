/*
 * Runs onBack, when one is set, as the back key goes down.
 */
#include "game/presentation/BackKeyCloser.hpp"

#include <string>

#include "engine/World.hpp"

namespace epochs {

void BackKeyCloser::Update() {
    if (onBack && world().input().KeyDown(std::string(kBackKey))) onBack();
}

}  // namespace epochs
