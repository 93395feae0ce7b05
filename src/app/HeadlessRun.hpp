// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <iosfwd>

#include "app/Cli.hpp"
#include "platform/headless/HeadlessGame.hpp"

namespace epochs::app {

// `epochs run --headless`: the script is checked whole before the game starts, so a bad line stops
// the run (status 2) before anything is written.
int RunHeadless(const Command& command, std::istream& in, std::ostream& out, std::ostream& err);

// `--interactive`: lines run as they arrive, numbered from `firstLine`; a bad one is answered on `out`
// as one JSON line and skipped, and the run goes on to the end of input.
void RunInteractive(headless::HeadlessGame& game, std::istream& in, std::ostream& out,
                    std::int64_t firstLine = 1);

}  // namespace epochs::app
