// SPDX-License-Identifier: MIT
#include "platform/headless/KeyboardDump.hpp"

#include "game/presentation/KeyboardPlay.hpp"

namespace epochs::headless {

// Adds the "cursor" and "focus" keys to the object the caller has open in the writer. With no
// KeyboardPlay instance it writes the start cell, nothing held and a null focus, so both keys are
// there either way.
void WriteKeyboard(engine::json::Writer& w) {
    const KeyboardPlay* keys = KeyboardPlay::Instance;
    w.Key("cursor");
    w.BeginObject();
    w.Key("x");
    w.Int(keys != nullptr ? keys->cursorX : KeyboardPlay::kStartColumn);
    w.Key("y");
    w.Int(keys != nullptr ? keys->cursorY : KeyboardPlay::kStartRow);
    w.Key("holding");
    w.Bool(keys != nullptr && keys->holding());
    w.EndObject();
    w.Key("focus");
    const std::string focus = keys != nullptr ? keys->FocusName() : std::string();
    if (focus.empty()) {
        w.Null();
    } else {
        w.String(focus);
    }
}

}  // namespace epochs::headless
