// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Channel.hpp"
#include "engine/Input.hpp"
#include "engine/Math.hpp"

namespace engine {

class World;

// One input event of a run, with the frame before whose step it was fed.
struct RecordedEvent {
    enum class Kind {
        Press,
        Move,
        Release,
        KeyDown,
        KeyUp,
        FocusLost,
        FocusGained,
        Click,
        Step,
        Device,
        Cancel
    };
    std::int64_t frame = 0;
    Kind kind = Kind::Press;
    Vec3 at;           // Press, Move
    std::string text;  // the key, the clicked object's name, or the pointer device
    float dt = 0.0f;   // Step: the length of a step that was not the fixed one
};

// A run as a file: what it started from and every input event with its frame. Played back on the
// same build it reaches the same state, byte for byte.
// The pointer device's name in a recording, and back.
std::string_view DeviceName(PointerDevice device);
std::optional<PointerDevice> DeviceNamed(std::string_view name);

struct Recording {
    std::string version;
    std::uint64_t seed = 0;
    int fps = 60;
    std::optional<std::string> startingSave;  // the save file the run started on, if there was one
    // The day the run took for today, as YYYY-MM-DD: the daily game's cards come from it. Recordings
    // made before runs noted it have none and play on the replaying machine's day.
    std::optional<std::string> date;
    std::vector<RecordedEvent> events;
    std::int64_t endFrame = 0;  // the frame the run ended on

    // What a replay file may hold. A session in the window notes a step about every frame, some sixty
    // events a second; these leave nine hours of that, and keep a hostile file's cost bounded.
    static constexpr std::size_t kMostBytes = 64 * 1024 * 1024;
    static constexpr std::size_t kMostEvents = 2'000'000;
    static constexpr std::size_t kMostHeaderBytes = 8 * 1024 * 1024;
    // No game lasts longer than this many days of frames, so no replay ends later.
    static constexpr std::int64_t kLongestDays = 31;

    // The last frame a replay at this rate may end on.
    std::int64_t LongestFrames() const;

    std::string Write() const;
    // Reads a recording back; on failure returns nothing and says why in `error`, naming the line.
    // Every bound above is checked as it is reached: a file past one costs no more than the bound.
    static std::optional<Recording> Read(std::string_view text, std::string& error);
};

// Writes down every event fed to a world's input and focus, and the steps that were not the fixed
// step, into a Recording. Clicks on controls reach the world directly, so their callers note them.
class Recorder : public InputListener {
  public:
    Recorder(World& world, Recording& recording);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() override;

    void PointerEvent(Pointer event, Vec3 world) override;
    void KeyEvent(const std::string& key, bool down) override;
    void DeviceEvent(PointerDevice device) override;
    void Click(std::string_view name);
    // Before each step the caller takes: a step of another length than the fixed one is noted.
    void Step(float dt);
    // The run ends: the frame it ended on.
    void Finish();

  private:
    void Add(RecordedEvent event);

    World& world_;
    Recording& recording_;
    float fixedStep_;
    float lastStep_;
    ScopedConnection focus_;
};

}  // namespace engine
