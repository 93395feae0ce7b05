#include "game/board/CloudRegions.hpp"

#include <algorithm>
#include <set>

#include "engine/Json.hpp"
#include "engine/Resources.hpp"
#include "game/board/GridSystem.hpp"

namespace epochs {

namespace {

using engine::json::Value;

bool WholeNumber(const Value* value, long long low, long long high) {
    return value != nullptr && value->isInteger() && value->asInt64() >= low && value->asInt64() <= high;
}

}  // namespace

CloudRegions ParseCloudRegions(std::string_view text, std::vector<std::string>& problems) {
    CloudRegions result;
    std::string error;
    const auto json = engine::json::Parse(text, &error);
    if (!json || !json->isObject()) {
        problems.push_back("Clouds: the region file cannot be read (" +
                           (error.empty() ? "not an object" : error) + "); the board has no clouds");
        return result;
    }
    if (const Value* unlock = json->find("unlockText"); unlock != nullptr && unlock->isString())
        result.unlockText = unlock->asString();
    const Value* regions = json->find("regions");
    if (regions == nullptr || !regions->isArray()) return result;

    std::set<std::pair<int, int>> taken;
    std::set<int> ids;
    for (const Value& entry : regions->asArray()) {
        const Value* id = entry.isObject() ? entry.find("cloudId") : nullptr;
        const Value* level = entry.isObject() ? entry.find("techCount") : nullptr;
        const Value* cells = entry.isObject() ? entry.find("cells") : nullptr;
        if (!WholeNumber(id, 1, 1'000'000) || !WholeNumber(level, 1, 1'000'000) || cells == nullptr ||
            !cells->isArray()) {
            problems.push_back(
                "Clouds: a region needs a cloudId and a techCount of 1 or more and its cells; left out");
            continue;
        }
        CloudRegion region;
        region.cloudId = static_cast<int>(id->asInt64());
        region.techCount = static_cast<int>(level->asInt64());
        if (!ids.insert(region.cloudId).second) {
            problems.push_back("Clouds: cloudId " + std::to_string(region.cloudId) +
                               " is used twice; left out");
            continue;
        }
        for (const Value& cell : cells->asArray()) {
            const bool pair = cell.isArray() && cell.asArray().size() == 2;
            if (!pair || !WholeNumber(&cell.asArray()[0], 0, GridSystem::kColumns - 1) ||
                !WholeNumber(&cell.asArray()[1], 0, GridSystem::kRows - 1)) {
                problems.push_back("Clouds: region " + std::to_string(region.cloudId) +
                                   " has a cell off the board; left out");
                continue;
            }
            const std::pair<int, int> at{static_cast<int>(cell.asArray()[0].asInt64()),
                                         static_cast<int>(cell.asArray()[1].asInt64())};
            if (!taken.insert(at).second) {
                problems.push_back("Clouds: cell (" + std::to_string(at.first) + ", " +
                                   std::to_string(at.second) + ") of region " +
                                   std::to_string(region.cloudId) + " is already covered; left out");
                continue;
            }
            region.cells.push_back(at);
        }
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
