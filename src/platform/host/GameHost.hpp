// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/DataFolder.hpp"
#include "engine/Recording.hpp"
#include "engine/Services.hpp"
#include "engine/World.hpp"

namespace epochs::host {

// What a front end lends the game: where its diagnostics, sounds, haptics and screen go. The page has
// no screen of its own to set; each may be absent.
struct FrontEnd {
    engine::Log* log = nullptr;
    engine::AudioSource* audio = nullptr;
    engine::Haptics* haptics = nullptr;
    engine::Screen* screen = nullptr;
};

// One run of the game as every front end starts and steps it: the process-wide state reset, the data
// folder, the services, the world with the game launched in it, and the recorder. The window, the
// headless driver and the page add only their events, their clock and their painter.
class GameHost {
  public:
    struct Options {
        std::uint64_t seed = 0;
        std::filesystem::path dataDir;
        // The frame rate a recording of the run is replayed at.
        int fps = 60;
        // When given, the run is written down into it: the starting save, the seed and every input.
        engine::Recording* record = nullptr;
        // Saves may reach the disk on a thread of their own, so that a save never costs a frame.
        bool writesInBackground = false;
        // The folder goes with the run (the bot's games): saves need not wait for the disk to survive
        // a power cut, and the game saves only on leaving, not after each move.
        bool throwawayFolder = false;
        // The analytics events are kept for the dumps (the headless runs).
        bool keepsAnalytics = false;
        // Where the events sent to the outside services are written as they go, if anywhere.
        engine::Log* serviceCalls = nullptr;
    };

    // The longest step one frame takes, so that a stall (a dragged window, a page in the background)
    // is no jump.
    static constexpr float kLongestStep = 0.1f;

    GameHost(const Options& options, const FrontEnd& frontEnd);
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;
    ~GameHost();

    engine::World& world() { return *world_; }
    const engine::World& world() const { return *world_; }
    engine::DataFolder& dataFolder() { return dataFolder_; }
    engine::Recorder* recorder() { return recorder_.get(); }

    // A front end with a clock of its own: moves the game on by `elapsed` seconds of it, each frame
    // `frameTime` long; frames with nothing due only move the clock.
    void Advance(double elapsed, double frameTime);
    // A front end on a fixed clock: one frame of exactly `step`. With `skipStill`, a frame in which
    // nothing is due only moves the clock; returns false for such a frame.
    bool Frame(float step, bool skipStill);
    // How long the front end may rest after a frame before the next one is due: 0 after a frame that
    // showed something new or when the next one has work, infinity when only input can wake the game.
    double SecondsToRest(bool frameShowedNothingNew) const;
    // The app quits: that counts as losing focus, so the game saves; a recording is finished.
    void Quit();

  private:
    engine::DataFolder dataFolder_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::Recorder> recorder_;  // after the world: it lets go of the world first
};

}  // namespace epochs::host
