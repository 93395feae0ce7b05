// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace engine {

class DataFolder;

// The diagnostic log: a few lines a run, never shown to the player.
class Log {
  public:
    virtual ~Log() = default;
    virtual void Write(std::string_view line) = 0;
};

// The one audio source the game plays its clips on.
class AudioSource {
  public:
    virtual ~AudioSource() = default;
    virtual void Play(std::string_view clip) = 0;
    virtual bool IsPlaying() const = 0;
};

// The device's haptic motor.
class Haptics {
  public:
    virtual ~Haptics() = default;
    virtual void SelectionPulse() = 0;
};

// The screen the game is shown on: its size in pixels, the frame rate the platform aims at, and the
// resolution the game is drawn at.
class Screen {
  public:
    virtual ~Screen() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
    // The system's own mouse pointer, which a game may replace by a picture of its own.
    virtual void ShowSystemPointer(bool shown) = 0;
};

// The platform services a world runs with; the backend that creates the world owns them.
struct Services {
    DataFolder* dataFolder = nullptr;
    Log* log = nullptr;
    AudioSource* audio = nullptr;
    Haptics* haptics = nullptr;
    Screen* screen = nullptr;
    // The game's file writes may finish on a thread of their own after the frame that asked for them;
    // off, every write is done when its call returns (the fixed-clock runs, whose log is compared).
    bool writesInBackground = false;
    // The game is saved after every move, so that a crash loses at most the move under way; off where
    // the data folder is thrown away with the run (the bot's games), which saves only on leaving.
    bool savesEachMove = true;
    // Something reads the game's words out (the page's live region for a screen reader); without it
    // the words are never put together.
    bool screenReader = false;
};

}  // namespace engine
