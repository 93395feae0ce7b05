// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataFolder;
}

namespace epochs {

// The player's choices that belong to the player, not to a game: kept in "settings.json" beside the
// save, so that a Restart, which deletes the save, keeps them. The file is one small JSON object; a
// member it lacks or holds in the wrong form keeps its default, and members it does not know are kept
// as they were when the file is written again.
struct PlayerSettings {
    static constexpr std::string_view kFileName = "settings.json";

    bool colorBlind = false;  // colours that stay apart for colour-blind eyes and in grey
    bool largeText = false;
    std::optional<bool> reducedMotion;  // unset: as the system prefers
    std::string language;               // empty: the system's

    // What the system prefers when the player has not chosen: the page tells the browser's
    // prefers-reduced-motion before the game starts; the window has no such source and says no.
    static inline bool systemReducedMotion = false;

    bool ReducedMotion() const { return reducedMotion.value_or(systemReducedMotion); }
    // How much larger every text is drawn: a text made to fit its box still shrinks to fit it.
    static constexpr float kLargeTextScale = 1.2f;
    float TextScale() const { return largeText ? kLargeTextScale : 1.0f; }

    // The settings in force, read from the data folder when the game scene is built.
    static PlayerSettings& Current();
    // Reads the folder's file into Current (the defaults when there is none); problems go to `problems`.
    static void Load(const engine::DataFolder* folder, std::vector<std::string>& problems);
    // Writes Current to the folder's file; false with the reason in `error` when it cannot.
    static bool Save(const engine::DataFolder* folder, std::string* error);

    static PlayerSettings Parse(std::string_view text, std::vector<std::string>& problems);
    std::string ToJson() const;

    // Members of the file that this version does not know, written back as they came.
    std::string unknown;

    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

}  // namespace epochs
