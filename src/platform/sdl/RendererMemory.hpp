// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DataFolder.hpp"

namespace epochs::sdl {

// What an earlier launch found out about this machine's OpenGL: whether it is only a rasteriser on the
// CPU. Creating an OpenGL context merely to find that out costs a tenth of a second, tens of megabytes
// and dozens of threads, so the answer is kept in the data folder under a key for the graphics devices,
// their drivers and the display it was found on. A damaged file, one written for other hardware or
// another display, or one older than kForgetAfterSeconds (drivers get updated) counts as knowing
// nothing, and the next launch asks OpenGL again.
class RendererMemory {
  public:
    static constexpr std::string_view kFileName = "renderer.json";
    static constexpr std::int64_t kForgetAfterSeconds = 30 * 24 * 3600;

    // `machine`: what identifies the devices, drivers and display (see GraphicsMachineKey).
    RendererMemory(const engine::DataFolder& folder, std::string machine)
        : folder_(folder), machine_(std::move(machine)) {}

    // The answer kept for this machine, if one was kept at most kForgetAfterSeconds before `now`
    // (seconds since the epoch).
    std::optional<bool> OnlyCpuOpenGl(std::int64_t now) const;
    // Keeps the answer; a folder that cannot be written to only means asking again next time.
    void Remember(bool onlyCpuOpenGl, std::int64_t now) const;

  private:
    const engine::DataFolder& folder_;
    std::string machine_;
};

// The graphics devices (vendor, device and kernel driver of each), the kernel, the display and the
// settings that steer Mesa's choice of driver, as one text.
std::string GraphicsMachineKey();

}  // namespace epochs::sdl
