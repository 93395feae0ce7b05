// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/Enums.hpp"

namespace epochs {

// What a finished game's score is made of, from the designer's "Score": points for every era past the
// first, for every technology taken, and, for a won game alone, for every round under the par, so that
// a faster win scores more and a won game always more than a lost one.
struct ScoreRules {
    int eraPoints = 150;
    int technologyPoints = 20;
    int parRounds = 900;
    int roundPoints = 2;
};

// One game's score in its three parts, as the end panel shows them.
struct ScoreParts {
    int era = 0;
    int technologies = 0;
    int rounds = 0;

    int Total() const;
    friend bool operator==(const ScoreParts&, const ScoreParts&) = default;
};

// Reads the rules; a member missing, of the wrong form or below zero keeps its default, with a line in
// `problems`.
ScoreRules ParseScoreRules(std::string_view text, std::vector<std::string>& problems);
// The rules the build holds, read once.
const ScoreRules& LoadedScoreRules();

// The score of a game that ended in `era` after `technologies` purchases and `rounds` rounds. Parts are
// held far inside int whatever a damaged save says.
ScoreParts ScoreOf(const ScoreRules& rules, Eras era, int technologies, int rounds, bool won);

}  // namespace epochs
