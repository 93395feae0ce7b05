// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace epochs {

// The kind of a card. The values are stored in save files.
enum class CardType : std::int32_t {
    food = 0,
    industry = 1,
    human = 2,
    beast = 3,
    wonders = 4,
    rocketCard = 5,
    warBlock = 6
};
inline constexpr int kCardTypeCount = 7;

// The seven eras, in the order they are played.
enum class Eras : std::int32_t {
    ancientEra = 0,
    classicEra = 1,
    medievalEra = 2,
    discoverEra = 3,
    industrialEra = 4,
    warEra = 5,
    modernEra = 6,
};
inline constexpr int kEraCount = 7;

// The skills of the cards in the player's hand; held skills are saved by these member names.
enum class SkillName : std::int32_t {
    seed = 0,
    spear = 1,
    wheel = 2,
    religious = 3,
    craft = 4,
    currency = 5,
    gunpower = 6,
    train = 7,
    fertilizer = 8,
    radioresistance = 9,
    rocket = 10,
    plane = 11,
    mechanization = 12,
};
inline constexpr int kSkillNameCount = 13;

enum class SoundTypes : std::int32_t { Bang = 0, Blub = 1, Button = 2, CardUp = 3, Fail = 4, Woosh = 5 };
inline constexpr int kSoundTypeCount = 6;

std::string_view ToString(CardType value);
std::string_view ToString(Eras value);
std::string_view ToString(SkillName value);
std::string_view ToString(SoundTypes value);

// From a saved integer; empty when the number names no member.
std::optional<CardType> CardTypeFromInt(std::int64_t value);
std::optional<Eras> ErasFromInt(std::int64_t value);
// From a member name, exactly as spelt.
std::optional<SkillName> SkillNameFromString(std::string_view name);

// True for the three kinds that have levels and merge.
constexpr bool IsResource(CardType type) {
    return type == CardType::food || type == CardType::industry || type == CardType::human;
}

}  // namespace epochs
