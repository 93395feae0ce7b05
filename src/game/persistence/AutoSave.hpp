// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "game/model/Enums.hpp"
#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

// Writes the save after every move once it has settled, so that a crash or a kill at any moment loses
// at most the move under way. What it writes is what a loss of focus writes: the moves under way done,
// the board as it stands folded in, one moment of the game. The record in memory is left as it is: its
// own snapshot still follows the board a second late.
class AutoSave : public engine::Component {
  public:
    // Raised once a settled move's record has gone to the save: a platform that keeps the data folder
    // somewhere of its own (the page's storage) copies it there now.
    static inline engine::Channel<> MoveSaved;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    bool UpdateIsIdle() const override;

  private:
    // The record's values that change without a move on the board: a technology taken, an era begun,
    // a setting switched.
    struct Signature {
        int technologies = 0;
        Eras era = Eras::ancientEra;
        bool eraComplete = false;
        std::size_t held = 0;
        bool sound = false;
        bool vibration = false;
        bool tutorialComplete = false;
        friend bool operator==(const Signature&, const Signature&) = default;
    };
    static Signature Now();
    bool Due() const;
    // Someone else wrote the game (a loss of focus, a restart): what they wrote is the new start.
    bool WrittenElsewhere() const;
    void Rebase();

    bool changed_ = false;
    Signature written_;
    int writesSeen_ = 0;
    GameDatasScriptable copy_;
};

}  // namespace epochs
