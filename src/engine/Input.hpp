#pragma once

#include <set>
#include <string>

#include "engine/Math.hpp"

namespace engine {

// What moves the pointer: nothing yet (scripts, tests), a mouse, or a finger on a touch screen.
enum class PointerDevice { None, Mouse, Touch };

// The pointer and keys as they stand in the current frame. A backend feeds events before the frame;
// the "this frame" flags last exactly one frame.
class Input {
  public:
    void PressPointer(Vec3 world) {
        pointer_ = world;
        if (!held_) pressedThisFrame_ = true;
        held_ = true;
    }
    void MovePointer(Vec3 world) { pointer_ = world; }
    void ReleasePointer() {
        if (held_) releasedThisFrame_ = true;
        held_ = false;
    }
    void PressKey(const std::string& key) {
        if (keysHeld_.insert(key).second) keysDown_.insert(key);
    }
    void ReleaseKey(const std::string& key) { keysHeld_.erase(key); }
    void SetPointerDevice(PointerDevice device) { device_ = device; }

    Vec3 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return held_; }
    PointerDevice pointerDevice() const { return device_; }
    bool pointerPressedThisFrame() const { return pressedThisFrame_; }
    bool pointerReleasedThisFrame() const { return releasedThisFrame_; }
    bool KeyDown(const std::string& key) const { return keysDown_.contains(key); }
    bool KeyHeld(const std::string& key) const { return keysHeld_.contains(key); }

    void EndFrame() {
        pressedThisFrame_ = false;
        releasedThisFrame_ = false;
        keysDown_.clear();
    }

  private:
    Vec3 pointer_;
    bool held_ = false;
    PointerDevice device_ = PointerDevice::None;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    std::set<std::string> keysHeld_;
    std::set<std::string> keysDown_;
};

}  // namespace engine
