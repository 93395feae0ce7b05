// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace epochs::app {

// The usual conventions of a command line, for every command: `--name=value` means `--name value`.
// Returns the words with each such option split in two, or an error naming the option when one that
// takes no value was given one. `valued` lists the options that take a value; the word after one of
// them is its value, whatever it looks like.
struct SplitWords {
    std::vector<std::string> words;
    std::string error;
};
SplitWords SplitOptionValues(const std::vector<std::string>& args, std::span<const std::string_view> valued);

// Whether the words ask for a command's help (-h or --help) before any option's value could hide it.
bool AsksForHelp(const std::vector<std::string>& words, std::span<const std::string_view> valued);

// What a wrong command line says: the one thing wrong, then where to read more.
std::string Mistake(std::string_view error, std::string_view command);

}  // namespace epochs::app
