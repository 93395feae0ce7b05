// SPDX-License-Identifier: MIT
#include "app/Options.hpp"

#include <algorithm>

namespace epochs::app {

namespace {

// Flattens command-line words so that a value is the word after its option, then searches them for
// a help request. The split and the search both ask the same exact-match test which options take a
// value, so a caller has to give both the same list.
bool Takes(std::span<const std::string_view> valued, std::string_view option) {
    return std::find(valued.begin(), valued.end(), option) != valued.end();
}

}  // namespace

SplitWords SplitOptionValues(const std::vector<std::string>& args, std::span<const std::string_view> valued) {
    SplitWords split;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const std::size_t equals = word.find('=');
        if (!word.starts_with("--") || equals == std::string::npos) {
            split.words.push_back(word);
            // The value is copied unexamined: after `--dump`, even `--x=1` stays whole. A valued
            // option in last place goes out alone.
            if (Takes(valued, word) && i + 1 < args.size()) split.words.push_back(args[++i]);
            continue;
        }
        const std::string name = word.substr(0, equals);
        if (!Takes(valued, name)) {
            split.error = "option " + name + " takes no value";
            return split;
        }
        split.words.push_back(name);
        // Only the first equals sign splits, so `--dump=a=b` gives `--dump` and `a=b`.
        split.words.push_back(word.substr(equals + 1));
    }
    return split;
}

bool AsksForHelp(const std::vector<std::string>& words, std::span<const std::string_view> valued) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "-h" || words[i] == "--help") return true;
        // Skips the value, so `--dump -h` names a file.
        if (Takes(valued, words[i])) ++i;
    }
    return false;
}

std::string Mistake(std::string_view error, std::string_view command) {
    return "epochs: " + std::string(error) + "\nTry '" + std::string(command) +
           " --help' for more information.\n";
}

}  // namespace epochs::app
