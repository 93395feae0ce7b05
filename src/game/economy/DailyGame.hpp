// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"

namespace epochs {

// The game of the day: the same cards for everyone on the same date, whatever the device, because its
// random source is seeded from the date alone (read from the device's clock, never the network).
// Dates are numbers of the form yyyymmdd, 0 for none.
class DailyGame {
  public:
    // Today's date on the device's own calendar, or the date a run was told to take.
    static int Today();
    // A run that must not depend on the clock (tests, scripted runs) names its date; nullopt gives the
    // clock back.
    static void SetToday(std::optional<int> date);
    // "2027-01-04" into 20270104; nullopt for anything that is not a real date of years 2000 to 9999.
    static std::optional<int> ParseDate(std::string_view text);
    // 20270104 as "2027-01-04".
    static std::string DateText(int date);
    // The random seed of a date's game, the same on every machine.
    static std::uint64_t Seed(int date);
};

// Seeds the run's random source for a daily game when the game scene starts, from the game's date and
// how many cards it has spawned, so that a daily game left and continued deals as it would have.
class DailySeeder : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace epochs
