// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"

namespace engine {

// A box that catches the pointer; its size and offset scale with the object. Where boxes overlap,
// the higher `order` is on top, and among equals the later object.
class Collider : public Component {
  public:
    Vec3 size{1.0f, 1.0f, 0.0f};
    Vec3 offset;
    int order = 0;

    bool Contains(Vec3 worldPosition) const {
        const Vec3 scale = gameObject().lossyScale();
        const Vec3 centre = gameObject().position() + Vec3::Scale(scale, offset);
        const float halfWidth = 0.5f * size.x * std::abs(scale.x);
        const float halfHeight = 0.5f * size.y * std::abs(scale.y);
        return std::abs(worldPosition.x - centre.x) <= halfWidth &&
               std::abs(worldPosition.y - centre.y) <= halfHeight;
    }
};

}  // namespace engine
