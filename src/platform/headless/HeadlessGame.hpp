// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "engine/Recording.hpp"
#include "engine/World.hpp"
#include "platform/headless/RecordingServices.hpp"
#include "platform/headless/Script.hpp"
#include "platform/host/GameHost.hpp"

namespace epochs::headless {

// The game as a player's run starts it (start-up scene, then the game scene), on a fixed clock, with
// recording stand-ins for sound and haptics. Tests, the driver and benchmarks all play through it.
class HeadlessGame {
  public:
    struct Options {
        std::uint64_t seed = 0;
        std::filesystem::path dataDir;
        int fps = 60;
        bool echoLog = false;  // the diagnostic log also goes to standard error
        // When given, the run is written down into it: the starting save, the seed and every input.
        engine::Recording* record = nullptr;
        // A frame in which nothing is due only moves the clock; off, every frame runs in full.
        bool skipStillFrames = true;
        // Saves reach the disk on a thread of their own, as in the window: for runs that play many moves
        // and compare no log (the bot). Off, each save is on disk before the frame goes on.
        bool writesInBackground = false;
        // The data folder goes when the run ends (the bot's): no save need outlast a crash or a power
        // cut, so saves do not wait for the disk and none is written after each move, only on leaving.
        // Off, as a player's: every save is on the disk before it counts, and each move is saved.
        bool throwawayFolder = false;
    };

    // The longest a `settle` advances the game: a board still busy after it is left as it is.
    static constexpr double kSettleLimit = 30.0;

    explicit HeadlessGame(const Options& options);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    engine::World& world() { return host_.world(); }
    const engine::World& world() const { return host_.world(); }
    float frameTime() const { return frameTime_; }
    long long stillFrames() const { return stillFrames_; }

    void Frames(long long count);
    // Whole frames until at least `seconds` more of game time have passed.
    void Wait(double seconds);
    // Advances until nothing the game started is under way (see Settled); returns false if the
    // limit passed first.
    bool Settle(double limit = kSettleLimit);
    // Presses and releases on a shown control, as a finger would; false when none has that name.
    bool Click(std::string_view name);
    // Runs one command; returns an error text, empty on success. Dumps to standard output go to `out`.
    std::string Execute(const ScriptCommand& command, std::ostream& out);
    // The app quits: that counts as losing focus, so the game saves.
    void Quit();

    std::string Dump() const;

    RecordingLog log;
    RecordingAudio audio;
    CountingHaptics haptics;
    RecordingScreen screen;

  private:
    void Frame();
    // Press at `from`, move there in ten frames, release: the way a finger drags.
    void DragPointer(engine::Vec3 from, engine::Vec3 to);

    float frameTime_;
    bool skipStillFrames_;
    long long stillFrames_ = 0;
    host::GameHost host_;  // after the stand-ins it lends the game: it lets go of them first
};

}  // namespace epochs::headless
