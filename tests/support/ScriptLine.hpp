// SPDX-License-Identifier: MIT
#pragma once

#include <sstream>
#include <string>

#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/Script.hpp"

namespace epochs::testing {

// Runs script lines through the driver, as the bot and the README's scripts do; returns the first
// error, empty when every line ran.
inline std::string RunLines(headless::HeadlessGame& game, const std::string& lines) {
    const auto script = headless::ParseScript(lines);
    if (!script.ok()) return script.error;
    std::ostringstream out;
    for (const auto& command : script.commands) {
        if (std::string error = game.Execute(command, out); !error.empty()) return error;
    }
    return {};
}

}  // namespace epochs::testing
