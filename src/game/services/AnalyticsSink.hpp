#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Json.hpp"

namespace epochs {

// One event the game sent to an outside analytics service: the service, the event's name and its
// parameters in the order they were given.
struct AnalyticsEvent {
    std::string service;
    std::string event;
    std::vector<std::pair<std::string, engine::json::Value>> parameters;
};

// Where the game's analytics events go until the outside services are connected: a process-wide
// record, in sending order, that the state dump and tests read.
class AnalyticsSink {
  public:
    static inline const std::string kPublisher = "publisher";
    static inline const std::string kGameAnalytics = "gameAnalytics";

    static void Send(AnalyticsEvent event);
    static const std::vector<AnalyticsEvent>& Recorded();
    // Forgets what was sent, as a newly launched app would have sent nothing.
    static void Clear();
};

}  // namespace epochs
