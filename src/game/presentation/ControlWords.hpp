// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace epochs {

// A control the keys focus, in the words its player reads on it, in the run's language: a hand card
// by its card's name, a technology by its title and what it does, a settings row by its label (with a
// switch's state), an icon by the words the catalogue gives it ("spoken.control.<name>"), any other
// control by the text drawn on it.
struct ControlWords {
    std::string label;
    std::optional<bool> on;  // a switch's state; none for a plain button
    bool handCard = false;

    static ControlWords Of(const engine::GameObject& control);
    // The state of the settings switch of that name; none for any other control.
    static std::optional<bool> SwitchState(std::string_view name);
    // The sentence that says it: "Sound: on, button."
    std::string Sentence() const;
};

}  // namespace epochs
