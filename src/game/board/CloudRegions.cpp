// SPDX-License-Identifier: MIT
#include "game/board/CloudRegions.hpp"

#include <algorithm>
#include <set>

#include "engine/Json.hpp"
#include "engine/Resources.hpp"
#include "game/board/GridSystem.hpp"
#include "game/language/Catalogue.hpp"

namespace epochs {

namespace {

using engine::json::Value;

// Builds the board's cloud regions from JSON text, keeping the entries that pass their checks and
// telling the caller's problem list what was rejected. LoadCloudRegions fetches the text and hands
// it to ParseCloudRegions, which tests numbers with WholeNumber before it converts them to int.
// One set of ids and one of cells span the whole parse, so in a clash the entry that comes first
// in the text wins.
bool WholeNumber(const Value* value, long long low, long long high) {
    return value != nullptr && value->is_number_integer() && value->get<long long>() >= low &&
           value->get<long long>() <= high;
}

}  // namespace

CloudRegions ParseCloudRegions(std::string_view text, std::vector<std::string>& problems) {
    CloudRegions result;
    std::string error;
    const auto json = engine::json::Parse(text, &error);
    if (!json || !json->is_object()) {
        problems.push_back("Clouds: the region file cannot be read (" +
                           (error.empty() ? "not an object" : error) + "); the board has no clouds");
        return result;
    }
    // Set before the regions are read, so a file without a usable list still carries the text.
    result.unlockText = Catalogue::Current().Find("cloudUnlock").value_or(result.unlockText);
    const Value* regions = engine::json::Find(*json, "regions");
    if (regions == nullptr || !regions->is_array()) return result;

    std::set<std::pair<int, int>> taken;
    std::set<int> ids;
    for (const Value& entry : *regions) {
        const Value* id = engine::json::Find(entry, "cloudId");
        const Value* level = engine::json::Find(entry, "techCount");
        const Value* cells = engine::json::Find(entry, "cells");
        // The upper bound fits an int, so the conversions below cannot overflow.
        if (!WholeNumber(id, 1, 1'000'000) || !WholeNumber(level, 1, 1'000'000) || cells == nullptr ||
            !cells->is_array()) {
            problems.push_back(
                "Clouds: a region needs a cloudId and a techCount of 1 or more and its cells; left out");
            continue;
        }
        CloudRegion region;
        region.cloudId = id->get<int>();
        region.techCount = level->get<int>();
        // The id is claimed before the cells are checked: a region that ends up with no cells
        // still blocks a later one with the same id.
        if (!ids.insert(region.cloudId).second) {
            problems.push_back("Clouds: cloudId " + std::to_string(region.cloudId) +
                               " is used twice; left out");
            continue;
        }
        for (const Value& cell : *cells) {
            const bool pair = cell.is_array() && cell.size() == 2;
            // The pair test must come first, since the two entries are read only once the array is
            // known to hold them.
            if (!pair || !WholeNumber(&cell[0], 0, GridSystem::kColumns - 1) ||
                !WholeNumber(&cell[1], 0, GridSystem::kRows - 1)) {
                problems.push_back("Clouds: region " + std::to_string(region.cloudId) +
                                   " has a cell off the board; left out");
                continue;
            }
            const std::pair<int, int> at{cell[0].get<int>(), cell[1].get<int>()};
            // The insert also fails for a cell listed twice within one region, not just for one
            // that an earlier region took.
            if (!taken.insert(at).second) {
                problems.push_back("Clouds: cell (" + std::to_string(at.first) + ", " +
                                   std::to_string(at.second) + ") of region " +
                                   std::to_string(region.cloudId) + " is already covered; left out");
                continue;
            }
            region.cells.push_back(at);
        }
        // An empty cell list leads here too, and drops the region without a problem line.
        if (!region.cells.empty()) result.regions.push_back(std::move(region));
    }
    return result;
}

CloudRegions LoadCloudRegions(std::vector<std::string>& problems) {
    const auto text = engine::LoadResourceText("Clouds");
    if (!text) {
        problems.push_back("Clouds: no region file; the board has no clouds");
        return {};
    }
    return ParseCloudRegions(*text, problems);
}

}  // namespace epochs
