// SPDX-License-Identifier: MIT
#include "game/economy/DailyGame.hpp"

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/World.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {

namespace {

// Turns a calendar date into a random seed and back and forth between number and text. Today takes
// the date set by SetToday or else the local clock, and that number is stored with a daily game as
// its dailyDate. When the scene wakes, DailySeeder mixes the stored date with the card counter and
// seeds the world's random source.
std::optional<int>& GivenToday() {
    static std::optional<int> date;
    return date;
}

// SplitMix64's finaliser: neighbouring dates give unrelated seeds.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

bool RealDate(int year, int month, int day) {
    if (year < 2000 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Refuses a day the month does not have, such as 29 February 2027.
    return date.ok();
}

}  // namespace

int DailyGame::Today() {
    if (GivenToday()) return *GivenToday();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // 0 stands for no date, so a failed conversion leads to an ordinary game.
    if (localtime_r(&now, &local) == nullptr) return 0;
    // tm_year counts from 1900 and tm_mon from 0: 127, 0 and 4 make 20270104.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

void DailyGame::SetToday(std::optional<int> date) {
    GivenToday() = date;
}

std::optional<int> DailyGame::ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t length) -> std::optional<int> {
        int value = 0;
        const char* first = text.data() + from;
        const char* last = first + length;
        const auto [end, error] = std::from_chars(first, last, value);
        // The whole field must be digits: "1x" stops early and is refused, while "-1" parses and
        // is left to RealDate.
        if (error != std::errc{} || end != last) return std::nullopt;
        return value;
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    if (!year || !month || !day || !RealDate(*year, *month, *day)) return std::nullopt;
    return *year * 10000 + *month * 100 + *day;
}

std::string DailyGame::DateText(int date) {
    const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(date / 10000) + "-" + two(date / 100 % 100) + "-" + two(date % 100);
}

std::uint64_t DailyGame::Seed(int date) {
    return Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(date)));
}

void DailySeeder::Awake() {
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    if (data.dailyDate == 0) return;
    // The date is mixed before the counter joins it. A bare 20270104 ^ 1 would be 20270105, the
    // next day's number with no card spawned.
    world().random().Seed(
        Mix(DailyGame::Seed(data.dailyDate) ^ static_cast<std::uint32_t>(data.resourceCounter)));
}

}  // namespace epochs
