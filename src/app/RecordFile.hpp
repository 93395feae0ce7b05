// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "engine/Recording.hpp"

namespace epochs::app {

// Writes a run's replay; a failure is said on `err` with the file's name.
bool WriteRecording(const engine::Recording& recording, const std::string& file, std::ostream& err);

// Reads a replay file; a failure is said on `err` with the file's name and the reason.
std::optional<engine::Recording> ReadRecording(const std::string& file, std::ostream& err);

}  // namespace epochs::app
