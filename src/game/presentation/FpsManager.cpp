// SPDX-License-Identifier: MIT
#include "game/presentation/FpsManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/World.hpp"

namespace epochs {

namespace {
// Start limits the quality loss, then sets the frame rate and a reduced resolution if there is a
// screen; Update averages the frame time and writes it out.
constexpr float kSmoothing = 0.1f;
}  // namespace

void FpsManager::Start() {
    qualityLossRate = std::clamp(qualityLossRate, 0.0f, kMaxQualityLoss);
    engine::Screen* screen = world().services().screen;
    if (screen == nullptr) return;
    screen->SetTargetFrameRate(targetFrame);
    // A loss of 10 gives 1.1, so a width of 1920 becomes 1745, the fraction dropped.
    const float rate = std::clamp(qualityLossRate / 100.0f + 1.0f, 1.0f, 1.2f);
    screen->SetResolution(static_cast<int>(static_cast<float>(screen->width()) / rate),
                          static_cast<int>(static_cast<float>(screen->height()) / rate), false);
}

void FpsManager::Update() {
    // Moves a tenth of the way to the newest frame: from 0, a 0.020 s frame gives 0.002.
    deltaTime += (world().deltaTime() - deltaTime) * kSmoothing;
    if (!text) return;
    const float ms = deltaTime * 1000.0f;
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.1f ms \n(%.0f fps)", static_cast<double>(ms),
                  static_cast<double>(fps));
    text->text = shown;
}

}  // namespace epochs
