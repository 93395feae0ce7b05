// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace epochs::app {

// `epochs bot [--seed N] [--games K] [--policy greedy|random] [--max-rounds R] [--report FILE]
// [--record FILE]`, given the words after `bot`.
int RunBotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace epochs::app
