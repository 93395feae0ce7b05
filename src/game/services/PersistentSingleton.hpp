// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace epochs {

// One live instance per service handler type: a later one takes its whole object away with it.
template <typename T>
class PersistentSingleton : public engine::Component {
  public:
    static inline T* Instance = nullptr;

    void Awake() override {
        if (Instance != nullptr) {
            world().Destroy(gameObject());
            return;
        }
        Instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

  protected:
    bool IsInstance() const { return Instance == this; }
};

}  // namespace epochs
