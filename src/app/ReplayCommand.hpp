// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace epochs::app {

// `epochs replay FILE [--dump FILE] [--screenshot-every N DIR]`, given the words after `replay`.
int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace epochs::app
