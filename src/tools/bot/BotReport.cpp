// SPDX-License-Identifier: MIT
#include "tools/bot/BotReport.hpp"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <utility>

#include "engine/Json.hpp"
#include "game/economy/NewEraShower.hpp"

namespace epochs::bot {

namespace {

// Works on its own copy, so sorting leaves the caller's list in order. An odd count gives the
// middle value, {10, 4, 7} giving 7; an even count gives the mean of the two middle ones, {3, 8}
// giving 5.5. An empty list gives -1.0, which ReportJson writes as null and ReportText as "-".
double Median(std::vector<int> values) {
    if (values.empty()) return -1.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// Each name after the first brings its own comma, so there is none to trim at the end. An empty
// list becomes "-", which keeps the three slash-separated fields of ReportText readable when an
// era has nothing to list.
std::string Names(const std::vector<std::string>& names) {
    if (names.empty()) return "-";
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Rounds to the given number of decimals: 66.67 with 0 digits gives "67". The buffer holds 31
// characters and the terminator; snprintf cuts off what is longer rather than writing past it.
std::string Fixed(double value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

}  // namespace

// An era's length is the gap to the next era's start. With starts {0, 40, 95} and 130 rounds a won
// game gives {40, 55, 35}; any other result gives {40, 55}, since its last era was cut short and
// would pull the median down.
std::vector<int> EraLengths(const GameRecord& game) {
    std::vector<int> lengths;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for a game that
    // never reached its first turn and so has no starts.
    for (std::size_t i = 0; i + 1 < game.eraStarts.size(); ++i)
        lengths.push_back(game.eraStarts[i + 1] - game.eraStarts[i]);
    // A win completes the last era, so the rounds from its start to the end of the game count as a
    // full length.
    if (game.result == "win" && !game.eraStarts.empty())
        lengths.push_back(game.rounds - game.eraStarts.back());
    return lengths;
}

// Goes through the games once, adding up totals and collecting one list of values per era, then
// turns the lists into medians. The two per-game fields hold plain sums until the division at the
// end, so they must not be read before it.
Summary Summarize(const std::vector<GameRecord>& games) {
    Summary summary;
    summary.games = static_cast<int>(games.size());
    // Both tables have a slot for each of the kEraCount eras, reached or not. The medians
    // therefore come out with a fixed length, and a position in them can be cast straight to Eras.
    std::vector<std::vector<int>> perEra(kEraCount);
    std::vector<std::vector<int>> lowest(kEraCount);
    for (const GameRecord& game : games) {
        if (game.result == "win") ++summary.wins;
        for (const auto& era : game.eras) summary.technologiesLost += static_cast<int>(era.lost.size());
        summary.busyPresses += game.busyPresses;
        summary.jammedRoundsPerGame += game.jammedRounds;
        summary.reshufflesPerGame += game.reshuffles;
        // The pair holds uses first and rounds held second. Indexing the map creates a missing
        // entry with zeros, so a card that was held but not used still appears, as 0 uses over its
        // rounds.
        for (const auto& [skill, uses] : game.skillsUsed) summary.skillUses[skill].first += uses;
        for (const auto& [skill, rounds] : game.skillRoundsHeld) summary.skillUses[skill].second += rounds;
        summary.longestJam = std::max(summary.longestJam, game.longestJam);
        // The food medians cover won games alone, as the heading in ReportText says; the era
        // lengths below take in the finished eras of lost games too.
        if (game.result == "win") {
            for (std::size_t i = 0; i < game.eraLowestFood.size() && i < lowest.size(); ++i)
                lowest[i].push_back(game.eraLowestFood[i]);
        }
        const std::vector<int> lengths = EraLengths(game);
        for (std::size_t i = 0; i < lengths.size() && i < perEra.size(); ++i) perEra[i].push_back(lengths[i]);
    }
    // Without games the rate stays 0: dividing zero by zero would give a NaN, which JSON has no
    // number for.
    summary.winRate = summary.games > 0 ? static_cast<double>(summary.wins) / summary.games : 0.0;
    for (const auto& era : perEra) summary.medianEraRounds.push_back(Median(era));
    for (const auto& era : lowest) summary.medianLowestFood.push_back(Median(era));
    if (summary.games > 0) {
        summary.jammedRoundsPerGame /= summary.games;
        summary.reshufflesPerGame /= summary.games;
    }
    return summary;
}

// Writes the summary first, then one object per game in the order given. Each Begin needs its End
// at the same depth, and inside an object a key must come before each value.
std::string ReportJson(const std::vector<GameRecord>& games, const std::string& policy) {
    const Summary summary = Summarize(games);
    engine::json::Writer w;
    w.BeginObject();
    w.Key("policy");
    w.String(policy);
    w.Key("games");
    w.Int(summary.games);
    w.Key("wins");
    w.Int(summary.wins);
    w.Key("winRate");
    w.Double(summary.winRate);
    w.Key("technologiesLost");
    w.Int(summary.technologiesLost);
    w.Key("busyPresses");
    w.Int(summary.busyPresses);
    w.Key("jammedRoundsPerGame");
    w.Double(summary.jammedRoundsPerGame);
    w.Key("longestJam");
    w.Int(summary.longestJam);
    w.Key("reshufflesPerGame");
    w.Double(summary.reshufflesPerGame);
    // Pointers spare copying the vectors. The key decays to const char* in both pairs, so they
    // share one type despite the different text lengths, as the braced list requires.
    for (const auto& [key, medians] : {std::pair{"medianRoundsPerEra", &summary.medianEraRounds},
                                       std::pair{"medianLowestFoodPerEra", &summary.medianLowestFood}}) {
        w.Key(key);
        w.BeginObject();
        for (std::size_t i = 0; i < medians->size(); ++i) {
            w.Key(ToString(static_cast<Eras>(i)));
            // A negative median is Median's mark for an era without values; null keeps it from
            // being taken for a measurement.
            if ((*medians)[i] < 0) {
                w.Null();
            } else {
                w.Double((*medians)[i]);
            }
        }
        w.EndObject();
    }
    w.Key("perGame");
    w.BeginArray();
    for (const GameRecord& game : games) {
        w.BeginObject();
        w.Key("seed");
        // Written as text because many JSON readers keep numbers as doubles, which cannot hold
        // every integer above 2^53. A seed of 9007199254740993 could come back one lower and no
        // longer replay the same game.
        w.String(std::to_string(game.seed));
        w.Key("result");
        w.String(game.result);
        w.Key("rounds");
        w.Int(game.rounds);
        w.Key("eraStarts");
        w.BeginObject();
        for (std::size_t i = 0; i < game.eraStarts.size(); ++i) {
            w.Key(ToString(static_cast<Eras>(i)));
            w.Int(game.eraStarts[i]);
        }
        w.EndObject();
        w.Key("technologies");
        w.BeginArray();
        for (const std::string& name : game.technologies) w.String(name);
        w.EndArray();
        w.Key("eras");
        w.BeginArray();
        // The position in the list is the era's number, so the entries must stay in era order with
        // no gaps.
        for (std::size_t i = 0; i < game.eras.size(); ++i) {
            const GameRecord::EraTechnologies& era = game.eras[i];
            w.BeginObject();
            w.Key("era");
            w.String(ToString(static_cast<Eras>(i)));
            for (const auto& [key, names] : {std::pair{"offered", &era.offered},
                                             std::pair{"taken", &era.taken}, std::pair{"lost", &era.lost}}) {
                w.Key(key);
                w.BeginArray();
                for (const std::string& name : *names) w.String(name);
                w.EndArray();
            }
            w.EndObject();
        }
        w.EndArray();
        w.Key("busyPresses");
        w.Int(game.busyPresses);
        w.Key("lowestFood");
        w.Int(game.lowestFood);
        w.Key("eraLowestFood");
        w.BeginArray();
        for (const int food : game.eraLowestFood) w.Int(food);
        w.EndArray();
        w.Key("jammedRounds");
        w.Int(game.jammedRounds);
        w.Key("longestJam");
        w.Int(game.longestJam);
        w.Key("reshuffles");
        w.Int(game.reshuffles);
        w.Key("skillsUsed");
        w.BeginObject();
        // The map iterates in key order, so equal records give the same text whatever order the
        // skills were used in.
        for (const auto& [skill, count] : game.skillsUsed) {
            w.Key(skill);
            w.Int(count);
        }
        w.EndObject();
        w.Key("skillRoundsHeld");
        w.BeginObject();
        for (const auto& [skill, rounds] : game.skillRoundsHeld) {
            w.Key(skill);
            w.Int(rounds);
        }
        w.EndObject();
        w.Key("beastsCleared");
        w.Int(game.beastsCleared);
        w.Key("cloudsOpened");
        w.Int(game.cloudsOpened);
        w.Key("frames");
        w.Int(game.frames);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return w.str();
}

// Takes its totals from the same Summarize as ReportJson, so the two reports agree for the same
// games.
std::string ReportText(const std::vector<GameRecord>& games, const std::string& policy) {
    const Summary summary = Summarize(games);
    std::ostringstream out;
    out << "Bot (" << policy << "): " << summary.wins << " of " << summary.games << " games won ("
        << Fixed(100.0 * summary.winRate, 0) << " %)\n";
    out << "Median rounds per era:";
    for (std::size_t i = 0; i < summary.medianEraRounds.size(); ++i) {
        // The separator also ends the line: a comma after each era but the last, a newline after
        // that one.
        out << ' ' << NewEraShower::EraName(static_cast<Eras>(i)) << ' '
            << (summary.medianEraRounds[i] < 0 ? std::string("-") : Fixed(summary.medianEraRounds[i], 0))
            << (i + 1 < summary.medianEraRounds.size() ? "," : "\n");
    }
    out << "Median lowest food per era of the won games:";
    // These values carry no era names; they follow the order of the line above.
    for (std::size_t i = 0; i < summary.medianLowestFood.size(); ++i) {
        out << ' '
            << (summary.medianLowestFood[i] < 0 ? std::string("-") : Fixed(summary.medianLowestFood[i], 0))
            << (i + 1 < summary.medianLowestFood.size() ? "," : "\n");
    }
    out << "Jammed rounds per game: " << Fixed(summary.jammedRoundsPerGame, 1)
        << "; the longest jam: " << summary.longestJam
        << " rounds; the way out taken per game: " << Fixed(summary.reshufflesPerGame, 1) << "\n";
    out << "Skill cards (uses / rounds held):";
    for (const auto& [skill, uses] : summary.skillUses)
        out << ' ' << skill << ' ' << uses.first << '/' << uses.second;
    out << '\n';
    out << "Technologies lost (unbought when their era ended): " << summary.technologiesLost
        << "; drags begun on a busy board: " << summary.busyPresses << "\n";
    out << "\n  seed  result     rounds  eras  techs  lowest food  beasts cleared  skills used  jammed\n";
    for (const GameRecord& game : games) {
        // The field widths are minimums matched to the column titles above, so change both
        // together. A row takes 89 characters with its newline, and a 20-digit seed pushes the
        // rest 14 places to the right; snprintf cuts a row at 159.
        char line[160];
        int skills = 0;
        for (const auto& entry : game.skillsUsed) skills += entry.second;
        std::snprintf(line, sizeof line, "%6llu  %-9s  %6d  %4zu  %5zu  %11d  %14d  %11d  %6d\n",
                      static_cast<unsigned long long>(game.seed), game.result.c_str(), game.rounds,
                      game.eraStarts.size(), game.technologies.size(), game.lowestFood, game.beastsCleared,
                      skills, game.jammedRounds);
        out << line;
    }
    out << "\nTechnologies per era (offered / taken / lost):\n";
    for (const GameRecord& game : games) {
        for (std::size_t i = 0; i < game.eras.size(); ++i) {
            const GameRecord::EraTechnologies& era = game.eras[i];
            // The width applies to the next item alone, the seed, so the names after it are not
            // padded.
            out << std::setw(6) << game.seed << "  " << NewEraShower::EraName(static_cast<Eras>(i)) << ": "
                << Names(era.offered) << " / " << Names(era.taken) << " / " << Names(era.lost) << '\n';
        }
    }
    return out.str();
}

// Maps rounds and counters to pixels, then paints from back to front, since SVG draws later
// elements over earlier ones: background, era bands, zero line and labels, and last the curves
// with their legend.
std::string ChartSvg(const GameRecord& game) {
    constexpr double kWidth = 960.0;
    constexpr double kHeight = 420.0;
    constexpr double kLeft = 60.0;
    constexpr double kRight = 20.0;
    constexpr double kTop = 40.0;
    constexpr double kBottom = 50.0;
    // At least 1, because X divides by it and a game may end before its first round does.
    const int lastRound = std::max(1, game.rounds);
    // Starting from 1 and 0 keeps zero inside the range and top - bottom at 1 or more, so Y cannot
    // divide by zero even without samples.
    int top = 1;
    int bottom = 0;
    for (const auto& s : game.samples) {
        top = std::max({top, s.food, s.industry, s.human});
        bottom = std::min({bottom, s.food, s.industry, s.human});
    }
    const double plotW = kWidth - kLeft - kRight;
    const double plotH = kHeight - kTop - kBottom;
    // The plot is 880 wide and starts at 60, so round 25 of 100 lands at 280.
    const auto X = [&](double round) { return kLeft + plotW * round / lastRound; };
    // SVG's y grows downwards, hence top - value. With top 120 and bottom -30, 120 lands at 40, 0
    // at 304 and -30 at 370.
    const auto Y = [&](double value) { return kTop + plotH * (top - value) / (top - bottom); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"#fbf8f0\"/>\n";
    svg << "<text x=\"" << kLeft << "\" y=\"24\" font-size=\"15\">Seed " << game.seed << ": " << game.result
        << " after " << game.rounds << " rounds</text>\n";
    // The eras as bands, each named where it begins.
    for (std::size_t i = 0; i < game.eraStarts.size(); ++i) {
        const double from = X(game.eraStarts[i]);
        // A band ends where the next era begins, the last one at the final round. An era passed
        // over within one round starts where the next does and gets a width of 0.
        const double to = i + 1 < game.eraStarts.size() ? X(game.eraStarts[i + 1]) : X(lastRound);
        svg << "<rect x=\"" << Fixed(from, 1) << "\" y=\"" << kTop << "\" width=\""
            << Fixed(std::max(0.0, to - from), 1) << "\" height=\"" << plotH << "\" fill=\""
            << (i % 2 == 0 ? "#efe9da" : "#f6f1e6") << "\"/>\n";
        svg << "<line x1=\"" << Fixed(from, 1) << "\" x2=\"" << Fixed(from, 1) << "\" y1=\"" << kTop
            << "\" y2=\"" << kTop + plotH << "\" stroke=\"#8a7f6a\" stroke-dasharray=\"4 3\"/>\n";
        svg << "<text x=\"" << Fixed(from + 4, 1) << "\" y=\"" << kTop + 14 << "\" fill=\"#5a5040\">"
            << NewEraShower::EraName(static_cast<Eras>(i)) << "</text>\n";
    }
    svg << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + plotW << "\" y1=\"" << Fixed(Y(0), 1) << "\" y2=\""
        << Fixed(Y(0), 1) << "\" stroke=\"#555\"/>\n";
    svg << "<text x=\"" << kLeft - 8 << "\" y=\"" << Fixed(Y(0) + 4, 1)
        << "\" text-anchor=\"end\">0</text>\n";
    svg << "<text x=\"" << kLeft - 8 << "\" y=\"" << Fixed(Y(top) + 4, 1) << "\" text-anchor=\"end\">" << top
        << "</text>\n";
    svg << "<text x=\"" << kLeft + plotW << "\" y=\"" << kHeight - 18 << "\" text-anchor=\"end\">round "
        << lastRound << "</text>\n";
    // The pointer to member lets one loop draw all three counters; another curve needs just
    // another row in the table.
    struct Line {
        const char* name;
        const char* colour;
        int GameRecord::Sample::*member;
    };
    const Line lines[] = {{"food", "#3f8f3a", &GameRecord::Sample::food},
                          {"industry", "#8a6d3b", &GameRecord::Sample::industry},
                          {"human", "#2f6db5", &GameRecord::Sample::human}};
    double legend = kLeft;
    for (const Line& line : lines) {
        // The points follow the samples' order, which has to be by round or the line would run
        // back on itself.
        svg << "<polyline fill=\"none\" stroke=\"" << line.colour << "\" stroke-width=\"1.6\" points=\"";
        for (const auto& s : game.samples)
            svg << Fixed(X(s.round), 1) << ',' << Fixed(Y(s.*line.member), 1) << ' ';
        svg << "\"/>\n";
        svg << "<rect x=\"" << legend << "\" y=\"" << kHeight - 30 << "\" width=\"14\" height=\"4\" fill=\""
            << line.colour << "\"/><text x=\"" << legend + 18 << "\" y=\"" << kHeight - 25 << "\">"
            << line.name << "</text>\n";
        // Legend entries sit 90 apart, at 60, 150 and 240.
        legend += 90;
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace epochs::bot
