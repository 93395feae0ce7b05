// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Input.hpp"
#include "platform/host/GameHost.hpp"
#include "platform/web/CanvasPainter.hpp"
#include "platform/web/WebServices.hpp"

namespace epochs::web {

// The game as the page runs it: the world with the page's services, fed by the page's pointer, keys
// and visibility, drawn on its canvas. Pointer positions are canvas pixels.
class WebGame {
  public:
    WebGame(std::uint64_t seed, const std::filesystem::path& dataDir);
    ~WebGame();

    // Moves the game on by `seconds` of the page's time and draws what changed. Returns how long the
    // page may wait before the next frame: 0 for the next one, infinity when only input can wake the
    // game. As the window does, a frame that drew nothing on a still board lets the page rest until
    // the game's next timed event.
    double Frame(double seconds, int width, int height);
    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);
    // The browser took the touch (a gesture of the system's): what it began is undone.
    void Cancel();
    void Key(const std::string& name, bool down);
    void SetFocus(bool focused);
    // The next frame draws the whole canvas.
    void Redraw() { painter_.Invalidate(); }

  private:
    engine::Input& input() { return host_.world().input(); }

    ConsoleLog log_;
    WebAudio audio_;
    WebHaptics haptics_;
    host::GameHost host_;  // after the services it lends the game: it lets go of them first
    CanvasPainter painter_;
};

}  // namespace epochs::web
