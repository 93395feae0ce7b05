// SPDX-License-Identifier: MIT
#include "game/persistence/LoadScene.hpp"

#include "engine/World.hpp"
#include "game/scene/Scenes.hpp"

namespace epochs {

// Schedules the scene change as a delayed call, so Start itself returns at once.
void LoadScene::Start() {
    Invoke(&LoadScene::Load, 2.0f);
}

void LoadScene::Load() {
    world().LoadScene(kGameScene);
}

}  // namespace epochs
