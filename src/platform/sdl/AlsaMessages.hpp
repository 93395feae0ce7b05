// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Services.hpp"

namespace epochs::sdl {

// ALSA's library writes its complaints straight to standard error, eight "ALSA lib" lines when there is
// no sound card, before SDL can say that it found no device. While a guard lives, those lines go to
// the game's log instead, where the window's own line about playing without sound already stands.
// Without ALSA's library on the machine a guard does nothing. One guard at a time.
class AlsaMessagesToLog {
  public:
    explicit AlsaMessagesToLog(engine::Log* log);
    AlsaMessagesToLog(const AlsaMessagesToLog&) = delete;
    AlsaMessagesToLog& operator=(const AlsaMessagesToLog&) = delete;
    ~AlsaMessagesToLog();

    // Whether ALSA's library is there and now writes to the log.
    bool active() const { return library_ != nullptr; }

  private:
    void* library_ = nullptr;
};

}  // namespace epochs::sdl
