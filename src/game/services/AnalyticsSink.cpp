// SPDX-License-Identifier: MIT
#include "game/services/AnalyticsSink.hpp"

#include "engine/Tail.hpp"
#include "game/tutorial/LessonReplay.hpp"

namespace epochs {

namespace {
// Takes each event, writes it as a line to the echo log if one is set, and stores it only while
// keeping is on. The list, the keep flag with its cut count, and the log pointer are
// function-local statics, made on first use and shared by the sink's static methods.
std::vector<AnalyticsEvent>& Events() {
    static std::vector<AnalyticsEvent> events;
    return events;
}

struct Kept {
    bool keep = false;
    std::uint64_t cut = 0;
};

Kept& Keeping() {
    static Kept kept;
    return kept;
}

engine::Log*& Echo() {
    static engine::Log* echo = nullptr;
    return echo;
}

// Strings go in without JSON quotes, as in "crashReporting: fatalException message=Test exception
// please ignore".
std::string Line(const AnalyticsEvent& event) {
    std::string line = event.service + ": " + event.event;
    for (const auto& [name, value] : event.parameters) {
        line += " " + name + "=";
        if (value.is_string()) {
            line += value.get<std::string>();
        } else {
            line += engine::json::Write(value);
        }
    }
    return line;
}
}  // namespace

void AnalyticsSink::Send(AnalyticsEvent event) {
    // The lesson replayed from the menu is no play to count.
    if (LessonReplay::Active()) return;
    if (Echo() != nullptr) Echo()->Write(Line(event));
    if (!Keeping().keep) return;
    // Trimmed before the new event is added, so the newest one is never the one let go.
    engine::KeepTail(Events(), Keeping().cut);
    Events().push_back(std::move(event));
}

const std::vector<AnalyticsEvent>& AnalyticsSink::Recorded() {
    return Events();
}

// The keep flag and the echo log stay as they were set.
void AnalyticsSink::Clear() {
    Events().clear();
    Keeping().cut = 0;
}

void AnalyticsSink::Keep(bool keep) {
    Keeping().keep = keep;
}

std::uint64_t AnalyticsSink::Cut() {
    return Keeping().cut;
}

void AnalyticsSink::Note(std::string_view line) {
    if (Echo() != nullptr) Echo()->Write(line);
}

void AnalyticsSink::EchoTo(engine::Log* log) {
    Echo() = log;
}

}  // namespace epochs
