// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the replay reader, as a damaged or hostile replay file would. Besides
// crashes and sanitizer reports, it stops on a replay read past the bounds the reader promises, or
// one that does not read back as itself once written.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Recording.hpp"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "replay reader broke its promise: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto recording = engine::Recording::Read(text, error);
    if (!recording) {
        Require(!error.empty(), "a refused replay says why");
        return 0;
    }
    Require(recording->events.size() <= engine::Recording::kMostEvents, "the events are bounded");
    Require(recording->endFrame <= recording->LongestFrames(), "the end frame is one a game reaches");
    std::string again;
    const auto reread = engine::Recording::Read(recording->Write(), again);
    Require(reread.has_value(), "a written replay reads back");
    Require(reread->Write() == recording->Write(), "a written replay reads back as itself");
    return 0;
}
