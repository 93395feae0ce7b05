// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/services/OutsideServices.hpp"

namespace epochs {

// Local stand-ins for the outside services: there is no network, so each records what it is sent in
// the AnalyticsSink and remembers whether it was started. Tests set the switches to play a service that
// fails.
class LocalServices {
  public:
    struct Start {
        std::string name;
        bool started = false;
    };

    // How the stand-ins answer; all succeed unless a test says otherwise.
    bool adMediationReportsInitialised = true;
    bool socialInitialises = true;
    std::string crashDependencyStatus = CrashReportingService::kAvailable;

    static LocalServices& Instance();

    // The five services that start, those started first in the order they started.
    std::vector<Start> Starts() const;
    // Forgets every start and callback and restores the switches, as a newly launched app.
    void Reset();
    // Plays the social service covering (false) or uncovering (true) the game.
    void SocialShowsGame(bool isGameShown);

    // Each stand-in appends its name here when it starts.
    std::vector<std::string> started;
    std::function<void()> adMediationInitialised;
    std::function<void(bool)> socialHideGame;
    bool socialInitialised = false;
};

}  // namespace epochs
