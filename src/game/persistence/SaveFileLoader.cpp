// SPDX-License-Identifier: MIT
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
// Whether the object holds at least one member of the record. A file of nothing but names this game
// does not know (another version's, another program's) would load as a fresh game and be replaced at
// the next save, so it counts as damaged and is kept.
bool HoldsAKnownMember(const engine::json::Value& json) {
    if (!json.is_object()) return true;  // not a save at all; the read says why
    bool known = false;
    const GameDatasScriptable names;
    GameDatasScriptable::VisitMembers(names, [&](const char* name, const auto&) {
        known = known || engine::json::Find(json, name) != nullptr;
    });
    return known;
}
}  // namespace

SaveTextReport LoadSaveText(std::string_view text, GameDatasScriptable& record) {
    using Result = SaveTextReport::Result;
    // No JSON text holds a NUL byte, and the parser would end the text at one in silence. What comes
    // before it is read; the file is then kept aside with what followed.
    std::vector<std::string> cut;
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const std::string where = "a NUL byte at offset " + std::to_string(nul);
        text = text.substr(0, nul);
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
            return {Result::Unreadable, {"it is not JSON: " + where}};
        cut.push_back("the bytes from " + where + " to the end were left out");
    }
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {Result::Unreadable, {"the file is empty"}};
    std::string error;
    engine::json::Repeats repeats;
    const auto json = engine::json::Parse(text, &error, SaveLimits(), &repeats);
    if (!json) return {Result::Unreadable, {"it is not JSON: " + error}};
    if (!HoldsAKnownMember(*json)) return {Result::Unreadable, {"it holds no member this game knows"}};
    GameDatasScriptable read = record;
    SaveTextReport report;
    report.notes = std::move(cut);
    if (repeats.count > 0) {
        report.notes.push_back("a member name repeats within one object " + std::to_string(repeats.count) +
                               (repeats.count == 1 ? " time" : " times") + " (the first is \"" +
                               repeats.firstRepeated + "\"): the last value of each is used");
    }
    // Member by member: what cannot be used is left out alone, and the rest of the game is kept.
    if (!ReadGameData(*json, read, TemplateMembers::Keep, &error, &report.notes))
        return {Result::Unreadable, {error}};
    MendRecord(record, read, report.notes);
    report.result = report.notes.empty() ? Result::Loaded : Result::Mended;
    record = std::move(read);
    return report;
}

}  // namespace epochs
