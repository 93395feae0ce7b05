#include "game/persistence/SaveFileLoader.hpp"

#include "engine/Json.hpp"
#include "game/model/GameDataJson.hpp"
#include "game/persistence/RecordMender.hpp"

namespace epochs {

namespace {
// A real save is a few kilobytes and four levels deep; these bounds leave plenty of room for that and
// keep a hostile file from costing much memory or stack.
engine::json::Limits SaveLimits() {
    engine::json::Limits limits;
    limits.maxBytes = 1024 * 1024;
    limits.maxDepth = 16;
    limits.maxElements = 100'000;
    return limits;
}
}  // namespace

SaveTextReport LoadSaveText(std::string_view text, GameDatasScriptable& record) {
    using Result = SaveTextReport::Result;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {Result::Unreadable, {"the file is empty"}};
    std::string error;
    const auto json = engine::json::Parse(text, &error, SaveLimits());
    if (!json) return {Result::Unreadable, {"it is not JSON: " + error}};
    GameDatasScriptable read = record;
    SaveTextReport report;
    // Member by member: what cannot be used is left out alone, and the rest of the game is kept.
    if (!ReadGameData(*json, read, TemplateMembers::Keep, &error, &report.notes))
        return {Result::Unreadable, {error}};
    MendRecord(record, read, report.notes);
    report.result = report.notes.empty() ? Result::Loaded : Result::Mended;
    record = std::move(read);
    return report;
}

}  // namespace epochs
