// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/headless/Script.hpp"

namespace epochs::headless {
namespace {

using Kind = ScriptCommand::Kind;

// Runs one script through the parser that holds nearly every kind of command, with comments on
// their own line and after a command, and checks the kinds in order before looking at single
// arguments.
TEST(ScriptTest, ParsesEveryCommandSkippingCommentsAndBlankLines) {
    const auto script = ParseScript(
        "# a comment\n"
        "\n"
        "frames 3\n"
        "wait 0.5   # trailing comment\n"
        "press 1.5 -2\nmove 0 0\nrelease\n"
        "press-cell 5 7\nmove-cell 0 0\n"
        "tap 0.1 0.2\n"
        "drag 0 0 5 7\n"
        "key f\nhold KP_PLUS 1.5\n"
        "focus lost\nfocus gained\n"
        "click Restart\n"
        "dump\ndump out.json\n"
        "screenshot shot.png\nscreenshot SHOT.PNG\nkey ESCAPE\n");
    ASSERT_TRUE(script.ok()) << script.error;
    // One kind for each command in script order; the comment and the blank line add no entry. The
    // two screenshot lines also show that the .png ending is accepted in either case.
    const std::vector<Kind> kinds = {Kind::Frames,      Kind::Wait,       Kind::Press,    Kind::Move,
                                     Kind::Release,     Kind::PressCell,  Kind::MoveCell, Kind::Tap,
                                     Kind::Drag,        Kind::Key,        Kind::Hold,     Kind::FocusLost,
                                     Kind::FocusGained, Kind::Click,      Kind::Dump,     Kind::Dump,
                                     Kind::Screenshot,  Kind::Screenshot, Kind::Key};
    // The loop indexes both lists by the same number, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(script.commands.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(script.commands[i].kind, kinds[i]) << i;
    EXPECT_EQ(script.commands[0].line, 3);
    // Numbers keep the order in which they were written, and a world coordinate may be negative or
    // fractional.
    EXPECT_EQ(script.commands[2].numbers, (std::vector<double>{1.5, -2}));
    EXPECT_EQ(script.commands[9].text, "F") << "letters are case-blind";
    EXPECT_EQ(script.commands[10].text, "KP_PLUS");
    // A dump without a file name is valid and leaves the text empty; the next command carries its
    // name.
    EXPECT_EQ(script.commands[14].text, "");
    EXPECT_EQ(script.commands[15].text, "out.json");
    EXPECT_EQ(script.commands[18].text, "ESCAPE") << "Escape, which the window also reports for the back key";
}

TEST(ScriptTest, AKeyMayBePressedWithShiftHeld) {
    // SHIFT serves both as a prefix and as a key by itself. The prefix stays in the command's
    // text, and a letter after it is still raised to upper case, so SHIFT+a becomes SHIFT+A.
    const auto script = ParseScript("key SHIFT+TAB\nkey SHIFT+UP\nhold SHIFT 0.5\nkey SHIFT+a\n");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.commands.size(), 4u);
    EXPECT_EQ(script.commands[0].text, "SHIFT+TAB");
    EXPECT_EQ(script.commands[2].text, "SHIFT");
    EXPECT_EQ(script.commands[3].text, "SHIFT+A");
}

TEST(ScriptTest, HandCommandsNameTheSkillAndTheCell) {
    // The skill's name goes into the text and the cell into the numbers, column first; press-hand
    // takes the name alone.
    const auto script = ParseScript("drag-hand seed 3 1\npress-hand mechanization\n");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].kind, Kind::DragHand);
    EXPECT_EQ(script.commands[0].text, "seed");
    EXPECT_EQ(script.commands[0].numbers, (std::vector<double>{3, 1}));
    EXPECT_EQ(script.commands[1].kind, Kind::PressHand);
    EXPECT_EQ(script.commands[1].text, "mechanization");
}

// Each case pairs a script with the whole message it must give. Because the full text is compared,
// a new key or skill, or a reordered list, changes the expected messages here too.
TEST(ScriptTest, BadLinesNameTheirLineNumber) {
    // Among the rules covered: columns run 0 to 5 and rows 0 to 7; nan is refused as a coordinate;
    // skill names are case-sensitive, unlike key letters, so Seed fails where seed passes. A
    // screenshot needs a name before its .png. The length limit counts the raw line, so even a
    // line of spaces or a comment is refused past 4096 characters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump 3", "line 1: unknown command 'jump'"},
        {"frames\n", "line 1: 'frames' takes 1 argument, got 0"},
        {"frames 1\nframes -2", "line 2: expected a frame count, got '-2'"},
        {"wait soon", "line 1: expected seconds (0 or more), got 'soon'"},
        {"press 1", "line 1: 'press' takes 2 arguments, got 1"},
        {"press-cell 6 0", "line 1: expected a column 0 to 5, got '6'"},
        {"drag 0 8 1 1", "line 1: expected a row 0 to 7, got '8'"},
        {"key ESC",
         "line 1: unknown key 'ESC'"
         " (keys: letters, digits, KP_PLUS, ESCAPE, UP, DOWN, LEFT, RIGHT, SPACE, RETURN, TAB, PAGEUP, "
         "PAGEDOWN, "
         "SHIFT, and SHIFT+ before any of them)"},
        {"key SHIFT+ESC",
         "line 1: unknown key 'SHIFT+ESC'"
         " (keys: letters, digits, KP_PLUS, ESCAPE, UP, DOWN, LEFT, RIGHT, SPACE, RETURN, TAB, PAGEUP, "
         "PAGEDOWN, "
         "SHIFT, and SHIFT+ before any of them)"},
        {"key SHIFT+SHIFT+TAB",
         "line 1: unknown key 'SHIFT+SHIFT+TAB'"
         " (keys: letters, digits, KP_PLUS, ESCAPE, UP, DOWN, LEFT, RIGHT, SPACE, RETURN, TAB, PAGEUP, "
         "PAGEDOWN, "
         "SHIFT, and SHIFT+ before any of them)"},
        {"key SHIFT+",
         "line 1: unknown key 'SHIFT+'"
         " (keys: letters, digits, KP_PLUS, ESCAPE, UP, DOWN, LEFT, RIGHT, SPACE, RETURN, TAB, PAGEUP, "
         "PAGEDOWN, "
         "SHIFT, and SHIFT+ before any of them)"},
        {"focus maybe", "line 1: expected 'focus lost' or 'focus gained'"},
        {"tap nan 1", "line 1: expected a world coordinate, got 'nan'"},
        {"release now", "line 1: 'release' takes 0 arguments, got 1"},
        {"drag-hand sword 1 1",
         "line 1: unknown skill 'sword' (skills: seed, spear, wheel, religious, craft, currency, gunpower, "
         "train, fertilizer, radioresistance, rocket, plane, mechanization)"},
        {"frames 1\npress-hand Seed",
         "line 2: unknown skill 'Seed' (skills: seed, spear, wheel, religious, "
         "craft, currency, gunpower, train, fertilizer, radioresistance, rocket, "
         "plane, mechanization)"},
        {"drag-hand seed 6 0", "line 1: expected a column 0 to 5, got '6'"},
        {"drag-hand seed 1", "line 1: 'drag-hand' takes 3 arguments, got 2"},
        {"wait 1\nscreenshot out.jpg",
         "line 2: a screenshot is a PNG picture: give a file name ending in .png, got 'out.jpg'"},
        {"screenshot .png",
         "line 1: a screenshot is a PNG picture: give a file name ending in .png, got '.png'"},
        // Quoted text is cut, so a huge word makes a short message.
        {"frames " + std::string(3000, '9'),
         "line 1: expected a frame count, got '" + std::string(40, '9') + "...' (3000 characters)"},
        {std::string(2000, 'x'),
         "line 1: unknown command '" + std::string(40, 'x') + "...' (2000 characters)"},
        {"wait 1\n" + std::string(100'000, ' '), "line 2: longer than 4096 characters"},
        {"# " + std::string(5000, '#'), "line 1: longer than 4096 characters"},
    };
    for (const auto& [text, error] : cases) {
        const auto script = ParseScript(text);
        EXPECT_EQ(script.error, error) << text;
        EXPECT_TRUE(script.commands.empty()) << "a bad script runs nothing";
    }
}

TEST(ScriptTest, AScriptOfMoreCommandsThanAnyTestHasIsRefusedAtTheFirstPastTheBound) {
    std::string text;
    // A comment follows each command, so the text has twice as many lines as commands. This shows
    // that the bound counts commands and not lines.
    for (std::size_t i = 0; i < kMostScriptCommands; ++i) text += "release\n# and a comment\n";
    const ParsedScript most = ParseScript(text);
    ASSERT_TRUE(most.ok()) << most.error;
    EXPECT_EQ(most.commands.size(), kMostScriptCommands);
    const ParsedScript more = ParseScript(text + "\nrelease\n");
    EXPECT_EQ(more.error, "line " + std::to_string(2 * kMostScriptCommands + 2) + ": more than " +
                              std::to_string(kMostScriptCommands) + " commands, more than a script may have");
    // The commands within the bound are dropped as well, not just the one past it.
    EXPECT_TRUE(more.commands.empty());
}

}  // namespace
}  // namespace epochs::headless
