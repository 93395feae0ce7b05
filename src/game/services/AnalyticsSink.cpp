#include "game/services/AnalyticsSink.hpp"

namespace epochs {

namespace {
std::vector<AnalyticsEvent>& Events() {
    static std::vector<AnalyticsEvent> events;
    return events;
}
}  // namespace

void AnalyticsSink::Send(AnalyticsEvent event) {
    Events().push_back(std::move(event));
}

const std::vector<AnalyticsEvent>& AnalyticsSink::Recorded() {
    return Events();
}

void AnalyticsSink::Clear() {
    Events().clear();
}

}  // namespace epochs
