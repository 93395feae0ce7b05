// SPDX-License-Identifier: MIT
#include "platform/web/WebServices.hpp"

#include <emscripten.h>

#include "platform/audio/ClipSynth.hpp"

namespace epochs::web {

namespace {

// Carries the game's log lines, clips and haptic pulses to the page's script through small EM_JS
// bridges. Strings cross as pointer and length, since a string_view need not end in a zero. Clips
// are synthesised here and handed over as float samples.
constexpr int kSampleRate = 44100;

// clang-format off
EM_JS(void, web_log, (const char* line, int length), {
    console.log("epochs: " + UTF8ToString(line, length));
});
// HEAPF32 counts floats while `samples` is a byte address, hence the shift: byte 4096 is float
// 1024. The subarray is a view into the program's memory, not a copy.
EM_JS(void, web_play, (const char* name, int nameLength, const float* samples, int count, int rate), {
    epochsPage.play(UTF8ToString(name, nameLength), HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
});
EM_JS(int, web_playing, (), {
    return epochsPage.playing() ? 1 : 0;
});
EM_JS(void, web_vibrate, (), {
    epochsPage.vibrate();
});
// clang-format on

}  // namespace

void ConsoleLog::Write(std::string_view line) {
    web_log(line.data(), static_cast<int>(line.size()));
}

void WebAudio::Play(std::string_view clip) {
    auto found = clips_.find(clip);
    if (found == clips_.end())
        found = clips_.emplace(std::string(clip), sdl::SynthesizeClip(clip, kSampleRate)).first;
    // An empty result stays in the map too, so that name is not synthesised again.
    if (found->second.empty()) return;
    web_play(clip.data(), static_cast<int>(clip.size()), found->second.data(),
             static_cast<int>(found->second.size()), kSampleRate);
}

bool WebAudio::IsPlaying() const {
    return web_playing() != 0;
}

void WebHaptics::SelectionPulse() {
    web_vibrate();
}

}  // namespace epochs::web
