// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Math.hpp"

namespace engine {

// What moves the pointer: nothing yet (scripts, tests), a mouse, or a finger on a touch screen.
enum class PointerDevice { None, Mouse, Touch };

// Hears every event fed to the input, in order: what a recording of a run writes down.
class InputListener {
  public:
    enum class Pointer { Press, Move, Release, Cancel };
    virtual ~InputListener() = default;
    virtual void PointerEvent(Pointer event, Vec3 world) = 0;
    virtual void KeyEvent(const std::string& key, bool down) = 0;
    virtual void DeviceEvent(PointerDevice device) = 0;
};

// The pointer and keys as they stand in the current frame. A backend feeds events before the frame;
// the "this frame" flags last exactly one frame.
class Input {
  public:
    // One listener at a time; null for none. The listener must outlive its registration.
    void SetListener(InputListener* listener) { listener_ = listener; }

    void PressPointer(Vec3 world) {
        if (listener_ != nullptr) listener_->PointerEvent(InputListener::Pointer::Press, world);
        Press(world);
    }
    void MovePointer(Vec3 world) {
        if (listener_ != nullptr) listener_->PointerEvent(InputListener::Pointer::Move, world);
        pointer_ = world;
    }
    void ReleasePointer() {
        if (listener_ != nullptr) listener_->PointerEvent(InputListener::Pointer::Release, pointer_);
        Release();
    }
    // The system took the pointer away (a gesture the phone keeps for itself): the press ends, and
    // what it began is undone rather than finished.
    void CancelPointer() {
        if (listener_ != nullptr) listener_->PointerEvent(InputListener::Pointer::Cancel, pointer_);
        if (held_) releasedThisFrame_ = cancelledThisFrame_ = true;
        held_ = false;
    }
    // The pointer as the keys or a gamepad drive it. The listener heard the keys that did it, and a
    // replay of those keys does it again, so these are not told a second time.
    void PressPointerByKeys(Vec3 world) { Press(world); }
    void MovePointerByKeys(Vec3 world) { pointer_ = world; }
    void ReleasePointerByKeys() { Release(); }
    void PressKey(const std::string& key) {
        if (listener_ != nullptr) listener_->KeyEvent(key, true);
        if (keysHeld_.insert(key).second) keysDown_.insert(key);
    }
    void ReleaseKey(const std::string& key) {
        if (listener_ != nullptr) listener_->KeyEvent(key, false);
        keysHeld_.erase(key);
    }
    void ReleaseAllKeys() {
        for (const std::string& key : keysHeld_) {
            if (listener_ != nullptr) listener_->KeyEvent(key, false);
        }
        keysHeld_.clear();
    }
    void SetPointerDevice(PointerDevice device) {
        if (listener_ != nullptr && device != device_) listener_->DeviceEvent(device);
        device_ = device;
    }

    Vec3 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return held_; }
    PointerDevice pointerDevice() const { return device_; }
    bool pointerPressedThisFrame() const { return pressedThisFrame_; }
    bool pointerReleasedThisFrame() const { return releasedThisFrame_; }
    // This frame's release was a cancel.
    bool pointerCancelledThisFrame() const { return cancelledThisFrame_; }
    // Asked by name every frame by many components: looked up without making a string, and not at all
    // while no key is down.
    bool KeyDown(std::string_view key) const { return !keysDown_.empty() && keysDown_.contains(key); }
    bool KeyHeld(std::string_view key) const { return !keysHeld_.empty() && keysHeld_.contains(key); }
    // A name in quotes is not even measured while no key is down.
    bool KeyDown(const char* key) const {
        return !keysDown_.empty() && keysDown_.contains(std::string_view(key));
    }
    bool KeyHeld(const char* key) const {
        return !keysHeld_.empty() && keysHeld_.contains(std::string_view(key));
    }
    // A press, a release or a key went down since the last frame: the next frame has it to deliver.
    bool EventsPending() const { return pressedThisFrame_ || releasedThisFrame_ || !keysDown_.empty(); }
    // No pointer or key is down, and none went down or up this frame.
    bool Untouched() const {
        return !held_ && !pressedThisFrame_ && !releasedThisFrame_ && keysHeld_.empty() && keysDown_.empty();
    }

    void EndFrame() {
        pressedThisFrame_ = false;
        releasedThisFrame_ = false;
        cancelledThisFrame_ = false;
        keysDown_.clear();
    }

  private:
    void Press(Vec3 world) {
        pointer_ = world;
        if (!held_) pressedThisFrame_ = true;
        held_ = true;
    }
    void Release() {
        if (held_) releasedThisFrame_ = true;
        held_ = false;
    }

    InputListener* listener_ = nullptr;
    Vec3 pointer_;
    bool held_ = false;
    PointerDevice device_ = PointerDevice::None;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool cancelledThisFrame_ = false;
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> keysDown_;
};

}  // namespace engine
