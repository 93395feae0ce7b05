// SPDX-License-Identifier: MIT
#include <iostream>
#include <string>
#include <vector>

#include "app/Cli.hpp"

// Hands the arguments after the program name to RunEpochs, whose result becomes the exit status.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return epochs::app::RunEpochs(args, std::cin, std::cout, std::cerr);
}
