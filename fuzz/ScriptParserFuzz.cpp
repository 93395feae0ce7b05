// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the driver's script parser, whole and line by line as the interactive
// driver reads them. Besides crashes and sanitizer reports, it stops on a refusal that names no line.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/headless/Script.hpp"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "script parser broke its promise: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const epochs::headless::ParsedScript script = epochs::headless::ParseScript(text);
    Require(script.ok() || script.error.starts_with("line "), "a refusal names its line");
    Require(script.commands.size() <= epochs::headless::kMostScriptCommands, "the commands are bounded");

    std::vector<epochs::headless::ScriptCommand> commands;
    std::int64_t number = 0;
    for (std::size_t start = 0; start <= text.size() && number < 1000; ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        epochs::headless::ParseScriptLine(text.substr(start, end - start), number + 1, commands);
        start = end + 1;
    }
    return 0;
}
