// SPDX-License-Identifier: MIT
#include "tools/replay/Replay.hpp"

namespace epochs::headless {

namespace {

using Kind = engine::RecordedEvent::Kind;

// Turns one recorded event into a call on the input or the world. Only a click can fail. A Step
// event touches nothing in the game: it changes the caller's `step`, which then holds until the
// next such event.
std::string Apply(HeadlessGame& game, const engine::RecordedEvent& event, float& step) {
    engine::World& world = game.world();
    engine::Input& input = world.input();
    switch (event.kind) {
        case Kind::Press:
            input.PressPointer(event.at);
            break;
        case Kind::Move:
            input.MovePointer(event.at);
            break;
        case Kind::Release:
            input.ReleasePointer();
            break;
        case Kind::Cancel:
            input.CancelPointer();
            break;
        case Kind::KeyDown:
            input.PressKey(event.text);
            break;
        case Kind::KeyUp:
            input.ReleaseKey(event.text);
            break;
        case Kind::FocusLost:
            world.SetFocus(false);
            break;
        case Kind::FocusGained:
            world.SetFocus(true);
            break;
        case Kind::Click: {
            engine::GameObject* control = world.Find(event.text);
            if (control == nullptr) {
                return "at frame " + std::to_string(event.frame) + " no control named '" + event.text +
                       "' is shown: this build plays the recording differently";
            }
            world.Click(*control);
            break;
        }
        case Kind::Step:
            step = event.dt;
            break;
        case Kind::Device:
            // A device name that is not known is passed over, and the pointer device stays as it
            // was.
            if (const auto device = engine::DeviceNamed(event.text)) input.SetPointerDevice(*device);
            break;
    }
    return {};
}

}  // namespace

std::string PlayRecording(HeadlessGame& game, const engine::Recording& recording,
                          const std::function<void(HeadlessGame&)>& afterStep) {
    engine::World& world = game.world();
    float step = game.frameTime();
    std::size_t next = 0;
    const auto& events = recording.events;
    while (true) {
        // Applies all that is due before stepping. With the world at frame 5 and events at 5, 5
        // and 8, the first two go in now and the third waits. Events must be in frame order, as
        // only the next one is looked at.
        while (next < events.size() && events[next].frame <= world.frame()) {
            if (auto error = Apply(game, events[next++], step); !error.empty()) return error;
        }
        // Checked after the events, so those stamped with the end frame still reach the game,
        // though no step follows them.
        if (world.frame() >= recording.endFrame) break;
        world.Step(step);
        if (afterStep) afterStep(game);
    }
    return {};
}

}  // namespace epochs::headless
