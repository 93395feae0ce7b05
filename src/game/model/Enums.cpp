// SPDX-License-Identifier: MIT
#include "game/model/Enums.hpp"

#include <array>

namespace epochs {

namespace {
// Translates enum values to their names and saved numbers or names back to enum values. Each table
// is indexed by the enum's value, so its order must match the declaration; a name out of place
// would mislabel a card or, for skills, load a different one from a save.
constexpr std::array<std::string_view, kCardTypeCount> kCardTypeNames{
    "food", "industry", "human", "beast", "wonders", "rocketCard", "warBlock"};
constexpr std::array<std::string_view, kEraCount> kEraNames{
    "ancientEra", "classicEra", "medievalEra", "discoverEra", "industrialEra", "warEra", "modernEra"};
constexpr std::array<std::string_view, kSkillNameCount> kSkillNames{
    "seed",  "spear",      "wheel",           "religious", "craft", "currency",     "gunpower",
    "train", "fertilizer", "radioresistance", "rocket",    "plane", "mechanization"};
constexpr std::array<std::string_view, kSoundTypeCount> kSoundNames{"Bang",   "Blub", "Button",
                                                                    "CardUp", "Fail", "Woosh"};

// A value outside the table gives an empty name instead of reading past it. The sign is tested
// first, because a negative number cast to `size_t` would become a huge one.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, std::int32_t value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : "";
}
}  // namespace

std::string_view ToString(CardType value) {
    return NameAt(kCardTypeNames, static_cast<std::int32_t>(value));
}
std::string_view ToString(Eras value) {
    return NameAt(kEraNames, static_cast<std::int32_t>(value));
}
std::string_view ToString(SkillName value) {
    return NameAt(kSkillNames, static_cast<std::int32_t>(value));
}
std::string_view ToString(SoundTypes value) {
    return NameAt(kSoundNames, static_cast<std::int32_t>(value));
}

std::optional<CardType> CardTypeFromInt(std::int64_t value) {
    // Checked at the full 64 bits before the cast: 4294967296 cut down to 32 bits would come out
    // as 0 and pass for food.
    if (value < 0 || value >= kCardTypeCount) return std::nullopt;
    return static_cast<CardType>(value);
}

std::optional<Eras> ErasFromInt(std::int64_t value) {
    if (value < 0 || value >= kEraCount) return std::nullopt;
    return static_cast<Eras>(value);
}

std::optional<SkillName> SkillNameFromString(std::string_view name) {
    // The position in the table is the enum value, so "wheel" at index 2 gives `SkillName::wheel`.
    // The match is exact, and "Wheel" finds nothing.
    for (std::size_t i = 0; i < kSkillNames.size(); ++i) {
        if (kSkillNames[i] == name) return static_cast<SkillName>(i);
    }
    return std::nullopt;
}

}  // namespace epochs
