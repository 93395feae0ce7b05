// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>

#include "engine/World.hpp"

namespace engine_support {

using engine::GameObject;
using engine::World;

// The ways an object can leave the world, for tests of what must end with it. The object has a parent.
struct DestroyCase {
    const char* name;
    std::function<void(World&, GameObject&)> destroy;
};

inline const std::array<DestroyCase, 3>& DestroyCases() {
    static const std::array<DestroyCase, 3> cases{{
        {"at once", [](World& w, GameObject& o) { w.DestroyImmediate(o); }},
        {"at the end of the frame", [](World& w, GameObject& o) { w.Destroy(o); }},
        {"with its parent", [](World& w, GameObject& o) { w.DestroyImmediate(*o.parent()); }},
    }};
    return cases;
}

}  // namespace engine_support
