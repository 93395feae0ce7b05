// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// Plays a list of pictures on an image, one after the other in a loop, at a fixed rate of game time.
class GifPlayer : public engine::Component {
  public:
    // The pictures, by the names the renderer knows them by, in playing order.
    std::vector<std::string> images;
    // The index of the next picture to show.
    int fps = 0;
    // Time since the last picture change.
    float timer = 0.0f;
    engine::Ref<engine::Sprite> img;
    // Pictures per second.
    float targetFps = 8.0f;

    void Start() override;
    void Update() override;
};

}  // namespace epochs
