// SPDX-License-Identifier: MIT
#include "game/tutorial/GifPlayer.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace epochs {

void GifPlayer::Start() {
    img = gameObject().GetComponent<engine::Sprite>();
}

// The time beyond one picture's share is dropped rather than carried over, so a picture never stays
// for less than a whole share: at 8 a second on a 60 Hz display each stays 8 frames, not 7 or 8 in turn.
void GifPlayer::Update() {
    timer += world().deltaTime();
    if (images.empty() || targetFps <= 0.0f || timer < 1.0f / targetFps) return;
    if (fps < 0 || fps >= static_cast<int>(images.size())) fps = 0;
    if (engine::Sprite* image = img.get()) image->icon = images[static_cast<std::size_t>(fps)];
    ++fps;
    timer = 0.0f;
    if (fps >= static_cast<int>(images.size())) fps = 0;
}

}  // namespace epochs
