// SPDX-License-Identifier: MIT
#include "game/economy/GameScore.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/Json.hpp"
#include "engine/Resources.hpp"
#include "game/model/Saturating.hpp"

namespace epochs {

namespace {

// No part of a score goes past this, whatever the counts it is made from.
constexpr std::int64_t kMostPart = 1'000'000'000 / 4;

// Computes a finished game's score from rules read out of the "Score" resource. LoadedScoreRules
// parses the text on its first call, with ParseScoreRules keeping the default of a member it
// cannot use, and ScoreOf multiplies counts by points through Part. Part works in 64 bits and
// clamps afterwards, so a huge count reaches the cap instead of overflowing.
int Part(std::int64_t count, int points) {
    return static_cast<int>(std::clamp<std::int64_t>(count * points, 0, kMostPart));
}

}  // namespace

// Parts made by ScoreOf are at most 250000000 each, so their sum of at most 750000000 fits an int.
int ScoreParts::Total() const {
    return era + technologies + rounds;
}

ScoreRules ParseScoreRules(std::string_view text, std::vector<std::string>& problems) {
    ScoreRules rules;
    std::string error;
    const auto root = engine::json::Parse(text, &error);
    if (!root || !root->is_object()) {
        // An empty error means the text parsed but held something else, such as an array.
        problems.push_back("Score: not a JSON object (" +
                           (error.empty() ? std::string("another value") : error) +
                           "); the default rules stand");
        return rules;
    }
    // Each member is judged alone, so one bad value does not cost the others.
    for (auto [key, field] : {std::pair{"eraPoints", &rules.eraPoints},
                              {"technologyPoints", &rules.technologyPoints},
                              {"parRounds", &rules.parRounds},
                              {"roundPoints", &rules.roundPoints}}) {
        const engine::json::Value* value = engine::json::Find(*root, key);
        if (value == nullptr) {
            problems.push_back(std::string("Score: no \"") + key + "\"; the default stands");
        } else if (!value->is_number_integer() || value->get<std::int64_t>() < 0 ||
                   value->get<std::int64_t>() > kMostCount) {
            problems.push_back(std::string("Score: \"") + key +
                               "\" is not a whole number from 0 to 1000000000; the default stands");
        } else {
            *field = static_cast<int>(value->get<std::int64_t>());
        }
    }
    return rules;
}

const ScoreRules& LoadedScoreRules() {
    static const ScoreRules rules = [] {
        std::vector<std::string> problems;
        const auto text = engine::LoadResourceText("Score");
        // Without the resource the defaults of ScoreRules apply.
        return text ? ParseScoreRules(*text, problems) : ScoreRules{};
    }();
    return rules;
}

// With the default rules, era 1, 12 technologies and 700 rounds give 150 + 240, and a win adds
// (900 - 700) * 2 = 400, so 790 won and 390 lost.
ScoreParts ScoreOf(const ScoreRules& rules, Eras era, int technologies, int rounds, bool won) {
    ScoreParts parts;
    parts.era = Part(std::clamp(static_cast<int>(era), 0, kEraCount - 1), rules.eraPoints);
    parts.technologies = Part(std::max(technologies, 0), rules.technologyPoints);
    // A win at or past the par earns 0 for rounds, not a penalty.
    if (won)
        parts.rounds = Part(std::max<std::int64_t>(0, std::int64_t{rules.parRounds} - std::max(rounds, 0)),
                            rules.roundPoints);
    return parts;
}

}  // namespace epochs
