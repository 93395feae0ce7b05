#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace engine {
class SortingGroup;
}

namespace epochs {

// Lets the player carry a skill card (this object's parent) from the hand to the board: the card lifts
// on an accepted press, follows the pointer, and its release raises the card's release event.
class SkillDragger : public engine::Component {
  public:
    static constexpr float kLiftScale = 1.2f;
    static constexpr float kFollowThreshold = 0.15f;
    static constexpr float kFollowRate = 0.9f;
    static constexpr float kScaleSettleDelay = 0.5f;

    // The card's release event, wired in the scene to its skill.
    std::function<void()> clickEvent;
    engine::Vec3 mouseDownPos;
    engine::Vec3 firstScale = engine::Vec3::One();
    bool dragControl = false;
    engine::Ref<engine::SortingGroup> sortingGroup;
    int sortingVal = 0;

    void Start2();
    // A press is accepted exactly while the card stands at its lifted scale.
    bool Held() const;

    void Awake() override;
    void Start() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

  private:
    engine::GameObject& card() const;
};

}  // namespace epochs
