// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Services.hpp"

namespace epochs {

// One event the game sent to an outside analytics service: the service, the event's name and its
// parameters in the order they were given.
struct AnalyticsEvent {
    std::string service;
    std::string event;
    std::vector<std::pair<std::string, engine::json::Value>> parameters;
};

// What the local stand-ins of the outside services were sent: a process-wide record of the analytics
// events, in sending order, that the state dump and tests read, and optionally a log of every call the
// stand-ins receive (the window keeps one in the data folder). Nothing secret is ever given to it.
// Only the headless runs keep the events, and only the latest few thousand of a long run: a window or
// a page hands each to the call log and keeps none, so that a long session's memory stays flat.
class AnalyticsSink {
  public:
    static inline const std::string kPublisher = "publisher";
    static inline const std::string kGameAnalytics = "gameAnalytics";
    static inline const std::string kCrashReporting = "crashReporting";

    static void Send(AnalyticsEvent event);
    static const std::vector<AnalyticsEvent>& Recorded();
    // Forgets what was sent, as a newly launched app would have sent nothing.
    static void Clear();
    // Whether events sent from now on are kept for Recorded(); off until a headless run asks.
    static void Keep(bool keep);
    // How many of the oldest kept events a long run let go.
    static std::uint64_t Cut();

    // A stand-in's call that is not an analytics event (a start, a setting applied), for the call log only.
    static void Note(std::string_view line);
    // Where every call also goes as one line; null for nowhere. The log must outlive its use.
    static void EchoTo(engine::Log* log);
};

}  // namespace epochs
