#pragma once

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// The three counters (food, industry, human points) and the rounds that cost food.
class SourceManager : public engine::Component {
public:
    // A successful move or swap: one round.
    static inline engine::Channel<> NextRoundAction;
    // A change of a counter by a signed amount (0 with industry: an industry shortage).
    static inline engine::Channel<CardType, int> SourceUpdateAction;
    static inline SourceManager* Instance = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace epochs
