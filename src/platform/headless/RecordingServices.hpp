// SPDX-License-Identifier: MIT
#pragma once

#include <iostream>
#include <string>
#include <vector>

#include "engine/Services.hpp"
#include "engine/Tail.hpp"
#include "engine/World.hpp"

namespace epochs::headless {

// Keeps the diagnostic lines for the state dump, the latest few thousand of a long run; optionally
// echoes them to stderr.
class RecordingLog : public engine::Log {
  public:
    explicit RecordingLog(bool echo = false) : echo_(echo) {}
    void Write(std::string_view line) override {
        engine::KeepTail(lines, cut);
        lines.emplace_back(line);
        if (echo_) std::cerr << line << '\n';
    }
    std::vector<std::string> lines;
    std::uint64_t cut = 0;  // the oldest lines let go

  private:
    bool echo_;
};

// Records which clip played when, in game time, the latest few thousand of a long run; a clip "plays"
// for no time at all.
class RecordingAudio : public engine::AudioSource {
  public:
    struct Played {
        double time;
        std::string clip;
    };
    explicit RecordingAudio(const engine::World* world = nullptr) : world_(world) {}
    void attach(const engine::World* world) { world_ = world; }
    void Play(std::string_view clip) override {
        engine::KeepTail(played, cut);
        played.push_back({world_ != nullptr ? world_->time() : 0.0, std::string(clip)});
    }
    bool IsPlaying() const override { return false; }
    std::vector<Played> played;
    std::uint64_t cut = 0;  // the oldest sounds let go

  private:
    const engine::World* world_;
};

// A portrait phone screen of fixed size that keeps what the game asks of it.
class RecordingScreen : public engine::Screen {
  public:
    int width() const override { return 1080; }
    int height() const override { return 1920; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetResolution(int w, int h, bool fullScreen) override {
        resolutionWidth = w;
        resolutionHeight = h;
        resolutionFullScreen = fullScreen;
    }
    void ShowSystemPointer(bool shown) override { systemPointerShown = shown; }

    int targetFrameRate = 0;
    int resolutionWidth = 0;
    int resolutionHeight = 0;
    bool resolutionFullScreen = true;
    bool systemPointerShown = true;
};

class CountingHaptics : public engine::Haptics {
  public:
    void SelectionPulse() override { ++pulses; }
    int pulses = 0;
};

}  // namespace epochs::headless
