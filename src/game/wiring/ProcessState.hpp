// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace epochs::wiring {

// Everything in the process that outlives a world: the components' singletons, the event channels and
// the other statics the game keeps. They stay where the game's code names them
// (`GridSystem::Instance`, `SourceManager::NextRoundAction`, `GameStates::gameState`); this is the one
// list of them, and the one reset that every run and every test starts from.

// An event channel: who raises it and who listens, as the code stands.
struct ChannelEntry {
    std::string_view name;
    std::string_view payload;
    std::string_view raisedBy;
    std::string_view listeners;
    std::size_t (*subscribers)();
    void (*clear)();
};

// A singleton pointer, set while its component lives.
struct SingletonEntry {
    std::string_view name;
    bool (*set)();
    void (*clear)();
};

// Any other value a run changes, with what a newly launched app holds.
struct ValueEntry {
    std::string_view name;
    std::string_view atLaunch;
    bool (*asAtLaunch)();
    void (*reset)();
};

std::span<const ChannelEntry> Channels();
std::span<const SingletonEntry> Singletons();
std::span<const ValueEntry> Values();

// Puts every entry above back as a newly launched app finds it: no singleton, no subscriber, the
// live record as shipped, no analytics kept or echoed, the local services unstarted. Called with no
// world alive, before a run's world is made. What the front end says before the start (the system's
// language and reduced motion, a language named for the run) is the front end's and stays.
void ResetProcessState();

// The names of the entries that a world leaves behind once it is gone: singletons still set,
// channels still subscribed, skill cards or moves still counted. Empty when every component let go.
std::vector<std::string> LeftBehindByWorld();

}  // namespace epochs::wiring
