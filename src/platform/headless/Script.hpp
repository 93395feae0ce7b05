// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace epochs::headless {

// One line of a driver script, checked and ready to run.
struct ScriptCommand {
    enum class Kind {
        Frames,     // count
        Wait,       // seconds
        Press,      // x, y
        Move,       // x, y
        PressCell,  // column, row
        MoveCell,   // column, row
        Release,
        Tap,   // x, y
        Drag,  // column, row, column2, row2
        Key,   // text: key name
        Hold,  // text: key name, seconds
        FocusLost,
        FocusGained,
        Click,       // text: object name
        Dump,        // text: file, empty for standard output
        Screenshot,  // text: file
        Settle,
        ClickIfShown,  // text: object name
        DragHand,      // text: skill name; column, row
        PressHand,     // text: skill name
    };
    Kind kind;
    std::int64_t line = 0;
    std::vector<double> numbers;
    std::string text;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." for the first bad line; empty when the script is good
    bool ok() const { return error.empty(); }
};

// One command a line; '#' starts a comment; blank lines are skipped. A script of more than
// kMostScriptCommands commands is refused at the first one past it.
ParsedScript ParseScript(std::string_view text);

// No line of a real script comes near this; a longer one is refused.
inline constexpr std::size_t kLongestScriptLine = 4096;
// Generated scripts run to some hundred thousand lines; past this a script is no test of the game.
inline constexpr std::size_t kMostScriptCommands = 1'000'000;

// One line as the interactive driver reads it: appends the command (none for a blank or comment
// line) and returns an error text, empty when the line is good.
std::string ParseScriptLine(std::string_view line, std::int64_t number, std::vector<ScriptCommand>& out);

}  // namespace epochs::headless
