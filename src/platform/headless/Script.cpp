// SPDX-License-Identifier: MIT
#include "platform/headless/Script.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>

#include "engine/NumberText.hpp"
#include "game/board/GridSystem.hpp"
#include "game/model/Enums.hpp"

namespace epochs::headless {

namespace {

using Kind = ScriptCommand::Kind;

// Words quoted back in an error are cut here, so a huge line makes a short message.
constexpr std::size_t kLongestQuote = 40;

// Turns script text into checked commands. ParseScript cuts the text into lines and hands each to
// ParseScriptLine, which drops the comment, splits the rest at white space and looks the first
// word up in the Commands table. TakeArg then checks the arguments in turn and stores them in the
// command, figures in `numbers` and words in `text`. Errors come back as text, empty meaning
// success, and a command is appended only after its whole line has passed.
std::string Quoted(std::string_view word) {
    if (word.size() <= kLongestQuote) return "'" + std::string(word) + "'";
    // A word of 40 characters is still quoted whole; one of 41 shows its first 40, then dots and
    // "(41 characters)".
    return "'" + std::string(word.substr(0, kLongestQuote)) + "...' (" + std::to_string(word.size()) +
           " characters)";
}

// The kind decides the range allowed and whether the value goes to `numbers` or `text`. As `text`
// is a single string, a command has room for one text argument.
enum class Arg { Count, Seconds, Coord, Column, Row, Key, Name, OptionalFile, PngFile, Skill };

// The order of `args` is the order of the words on the line and of the values in `numbers`: "hold
// SPACE 0.5" gives the text SPACE and the numbers {0.5}. An OptionalFile has to come last, for
// ParseScriptLine looks only there for an argument that may be left out.
struct Syntax {
    std::string_view word;
    Kind kind;
    std::vector<Arg> args;
};

const std::vector<Syntax>& Commands() {
    // Built on the first call and kept for the whole run, so the pointer ParseScriptLine takes
    // into it stays good.
    static const std::vector<Syntax> commands{
        {"frames", Kind::Frames, {Arg::Count}},
        {"wait", Kind::Wait, {Arg::Seconds}},
        {"press", Kind::Press, {Arg::Coord, Arg::Coord}},
        {"move", Kind::Move, {Arg::Coord, Arg::Coord}},
        {"press-cell", Kind::PressCell, {Arg::Column, Arg::Row}},
        {"move-cell", Kind::MoveCell, {Arg::Column, Arg::Row}},
        {"release", Kind::Release, {}},
        {"tap", Kind::Tap, {Arg::Coord, Arg::Coord}},
        {"drag", Kind::Drag, {Arg::Column, Arg::Row, Arg::Column, Arg::Row}},
        {"key", Kind::Key, {Arg::Key}},
        {"hold", Kind::Hold, {Arg::Key, Arg::Seconds}},
        {"focus", Kind::FocusLost, {Arg::Name}},
        {"click", Kind::Click, {Arg::Name}},
        {"dump", Kind::Dump, {Arg::OptionalFile}},
        {"screenshot", Kind::Screenshot, {Arg::PngFile}},
        {"settle", Kind::Settle, {}},
        {"click-if-shown", Kind::ClickIfShown, {Arg::Name}},
        {"drag-hand", Kind::DragHand, {Arg::Skill, Arg::Column, Arg::Row}},
        {"press-hand", Kind::PressHand, {Arg::Skill}},
    };
    return commands;
}

std::optional<long long> ParseWhole(std::string_view word) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" stops at the x and is refused, as is a number too
    // large for a long long.
    if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Key names: the letters, the digits, the keypad's plus, the keys of play by keyboard, and Escape
// (which the window also reports for a phone's back key); "SHIFT+" before one holds Shift with it.
std::optional<std::string> ParseKey(std::string_view word) {
    static constexpr std::string_view kShift = "SHIFT+";
    // A bare "SHIFT+" and "SHIFT+SHIFT" skip this branch, match nothing further down and are
    // refused.
    if (word.starts_with(kShift) && word.size() > kShift.size() && word.substr(kShift.size()) != "SHIFT") {
        const auto key = ParseKey(word.substr(kShift.size()));
        // One prefix only: for "SHIFT+SHIFT+A" the inner call gives back "SHIFT+A", which already
        // has it.
        if (!key || key->starts_with(kShift)) return std::nullopt;
        return std::string(kShift) + *key;
    }
    static constexpr std::array<std::string_view, 12> kNamed{"KP_PLUS", "ESCAPE", "UP",       "DOWN",
                                                             "LEFT",    "RIGHT",  "SPACE",    "RETURN",
                                                             "TAB",     "PAGEUP", "PAGEDOWN", "SHIFT"};
    for (const std::string_view name : kNamed) {
        if (word == name) return std::string(word);
    }
    // The cast matters here and below: a negative char passed to the <cctype> functions is
    // undefined behaviour.
    if (word.size() == 1 && std::isdigit(static_cast<unsigned char>(word[0]))) return std::string(word);
    if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0]))) {
        // Letters are brought to upper case, so "a" and "A" are the same key; the named keys above
        // must match exactly, and "up" is refused.
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
    }
    return std::nullopt;
}

// Relies on the SkillName values running from 0 to kSkillNameCount - 1 without gaps.
std::string SkillNames() {
    std::string names;
    for (int i = 0; i < kSkillNameCount; ++i) {
        if (i > 0) names += ", ";
        names += ToString(static_cast<SkillName>(i));
    }
    return names;
}

// Checks one argument; returns an error text, empty when it is good.
std::string TakeArg(Arg arg, std::string_view word, ScriptCommand& command) {
    switch (arg) {
        case Arg::Count: {
            const auto n = ParseWhole(word);
            if (!n || *n < 0 || *n > 100'000'000) return "expected a frame count, got " + Quoted(word);
            // The limit of 100,000,000 is far inside what a double holds exactly, so the count
            // loses nothing by the change of type.
            command.numbers.push_back(static_cast<double>(*n));
            return {};
        }
        case Arg::Seconds: {
            const auto s = engine::ParseDecimal(word);
            if (!s || *s < 0.0 || *s > 1e6) return "expected seconds (0 or more), got " + Quoted(word);
            command.numbers.push_back(*s);
            return {};
        }
        case Arg::Coord: {
            const auto v = engine::ParseDecimal(word);
            if (!v || std::abs(*v) > 1e6) return "expected a world coordinate, got " + Quoted(word);
            command.numbers.push_back(*v);
            return {};
        }
        case Arg::Column:
        case Arg::Row: {
            const int limit = arg == Arg::Column ? GridSystem::kColumns : GridSystem::kRows;
            const auto n = ParseWhole(word);
            if (!n || *n < 0 || *n >= limit) {
                // The ranges in this message are fixed text, while the check uses the grid's
                // constants: change both together.
                return std::string("expected a ") + (arg == Arg::Column ? "column 0 to 5" : "row 0 to 7") +
                       ", got " + Quoted(word);
            }
            command.numbers.push_back(static_cast<double>(*n));
            return {};
        }
        case Arg::Key: {
            const auto key = ParseKey(word);
            if (!key)
                return "unknown key " + Quoted(word) +
                       " (keys: letters, digits, KP_PLUS, ESCAPE, UP, DOWN, LEFT, RIGHT, SPACE, RETURN, "
                       "TAB, PAGEUP, PAGEDOWN, SHIFT, and SHIFT+ before any of them)";
            command.text = *key;
            return {};
        }
        case Arg::Skill: {
            // The skill looked up serves only as a check; the command keeps the word itself.
            if (!SkillNameFromString(word))
                return "unknown skill " + Quoted(word) + " (skills: " + SkillNames() + ")";
            command.text = std::string(word);
            return {};
        }
        case Arg::PngFile: {
            // Screenshots are PNG pictures; any other name would hold PNG data under a false extension.
            std::string lower(word);
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The size test refuses a bare ".png", which has no name before the ending. Only the
            // copy is in lower case, so "Shot.PNG" passes and keeps its spelling.
            if (lower.size() <= 4 || !lower.ends_with(".png"))
                return "a screenshot is a PNG picture: give a file name ending in .png, got " + Quoted(word);
            command.text = std::string(word);
            return {};
        }
        // Any word passes here; the one given to "focus" is checked later, in ParseScriptLine.
        case Arg::Name:
        case Arg::OptionalFile:
            command.text = std::string(word);
            return {};
    }
    return {};
}

}  // namespace

std::string ParseScriptLine(std::string_view line, std::int64_t number, std::vector<ScriptCommand>& out) {
    // Measured before the comment is cut off, so a long comment counts towards the limit too.
    if (line.size() > kLongestScriptLine)
        return "longer than " + std::to_string(kLongestScriptLine) + " characters";
    // A '#' ends the line even inside a word: "click a#b" clicks "a".
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::istringstream words{std::string(line)};
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.empty()) return {};

    const Syntax* syntax = nullptr;
    for (const auto& candidate : Commands()) {
        if (candidate.word == parts[0]) syntax = &candidate;
    }
    if (syntax == nullptr) return "unknown command " + Quoted(parts[0]);

    ScriptCommand command{syntax->kind, number, {}, {}};
    const std::size_t given = parts.size() - 1;
    const bool optionalLast = !syntax->args.empty() && syntax->args.back() == Arg::OptionalFile;
    // "dump" has one argument, an optional one, so 0 or 1 words are good; "tap" needs exactly 2.
    const std::size_t needed = syntax->args.size() - (optionalLast ? 1 : 0);
    if (given < needed || given > syntax->args.size()) {
        return Quoted(parts[0]) + " takes " + std::to_string(syntax->args.size()) + " argument" +
               (syntax->args.size() == 1 ? "" : "s") + ", got " + std::to_string(given);
    }
    // Runs over the words given, not the table's arguments: a "dump" without a file leaves `text`
    // empty, which stands for standard output.
    for (std::size_t i = 0; i < given; ++i) {
        if (auto error = TakeArg(syntax->args[i], parts[i + 1], command); !error.empty()) return error;
    }
    // Both forms share one table row, so the kind is settled here, and the word is cleared once it
    // has done its work.
    if (syntax->word == "focus") {
        if (command.text == "lost") {
            command.kind = Kind::FocusLost;
        } else if (command.text == "gained") {
            command.kind = Kind::FocusGained;
        } else {
            return "expected 'focus lost' or 'focus gained'";
        }
        command.text.clear();
    }
    out.push_back(std::move(command));
    return {};
}

ParsedScript ParseScript(std::string_view text) {
    ParsedScript script;
    std::int64_t number = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted too, so the number in an error is the line's place
        // in the text.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // For "a\nb" the first pass leaves "b" and the second leaves nothing, which ends the loop.
        // A newline at the very end adds no further line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::string error = ParseScriptLine(line, number, script.commands);
        // Looked at after each line, so the list never grows more than one past the limit.
        if (error.empty() && script.commands.size() > kMostScriptCommands) {
            error =
                "more than " + std::to_string(kMostScriptCommands) + " commands, more than a script may have";
        }
        if (!error.empty()) {
            script.error = "line " + std::to_string(number) + ": " + error;
            // A script with an error gives no commands at all, not the good ones before the bad
            // line.
            script.commands.clear();
            return script;
        }
    }
    return script;
}

}  // namespace epochs::headless
