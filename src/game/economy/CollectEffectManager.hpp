#pragma once

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// The flying gain effects that carry a merge's value from the board to its counter.
class CollectEffectManager : public engine::Component {
  public:
    static inline engine::Channel<CardType, int, engine::Vec3> EffectPlayAction;
};

}  // namespace epochs
