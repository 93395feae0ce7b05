#pragma once

#include <iosfwd>

#include "app/Cli.hpp"

namespace epochs::app {

// `epochs run --headless`: the script is checked whole before the game starts, so a bad line stops
// the run (status 2) before anything is written.
int RunHeadless(const Command& command, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace epochs::app
