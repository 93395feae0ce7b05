// SPDX-License-Identifier: MIT
#include <ostream>

#include "platform/sdl/SdlWindow.hpp"

namespace epochs::sdl {

// Opens nothing: tells the player on `err` what to run instead and returns 2.
int RunWindow(const WindowOptions&, std::ostream& err) {
    err << "epochs: this build has no window; play it with `epochs run --headless`\n";
    return 2;
}

}  // namespace epochs::sdl
