// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/Recording.hpp"

namespace engine {
namespace {

// Checks that a Recording survives being written as text and read back, and that damaged text is
// refused with a useful message. Sample builds one recording whose values are hard to carry
// through text, and the first tests send it through Write and Read. The later tests feed Read
// handmade text: a JSON header on the first line, then one event a line in frame order, then an
// end line. Read returns nothing on failure and puts the reason in the error string it is given.
Recording Sample() {
    Recording recording;
    recording.version = "1.2.3";
    recording.seed = 18446744073709551615ull;  // past what a JSON integer holds
    recording.fps = 30;
    recording.startingSave = R"({"tutorialComplete":true})";
    recording.date = "2027-01-04";
    // Each kind fills only the fields it uses: a position, a text or a step length. Values such as
    // 0.1f and 1.0f / 3.0f have no exact decimal form, so they come back unchanged only if enough
    // digits are written. Frames may repeat, as 4 and 21 do, but may not go back.
    recording.events = {{3, RecordedEvent::Kind::Press, {0.1f, -2.625f, 0.0f}, {}, 0.0f},
                        {4, RecordedEvent::Kind::Move, {1.0f / 3.0f, 7.0f, 0.0f}, {}, 0.0f},
                        {4, RecordedEvent::Kind::Release, {}, {}, 0.0f},
                        {5, RecordedEvent::Kind::Press, {0.0f, 0.0f, 0.0f}, {}, 0.0f},
                        {6, RecordedEvent::Kind::Cancel, {}, {}, 0.0f},
                        {9, RecordedEvent::Kind::KeyDown, {}, "KP_PLUS", 0.0f},
                        {10, RecordedEvent::Kind::KeyUp, {}, "KP_PLUS", 0.0f},
                        {12, RecordedEvent::Kind::Click, {}, "Farming", 0.0f},
                        {15, RecordedEvent::Kind::Step, {}, {}, 0.0123f},
                        {20, RecordedEvent::Kind::FocusLost, {}, {}, 0.0f},
                        {21, RecordedEvent::Kind::FocusGained, {}, {}, 0.0f},
                        {21, RecordedEvent::Kind::Device, {}, "touch", 0.0f}};
    // Equal to the frame of the last event, which is the lowest end frame Read accepts for these
    // events.
    recording.endFrame = 21;
    return recording;
}

TEST(RecordingTest, ReadsBackWhatItWroteExactly) {
    const Recording written = Sample();
    std::string error;
    const auto read = Recording::Read(written.Write(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->version, written.version);
    EXPECT_EQ(read->seed, written.seed);
    EXPECT_EQ(read->fps, written.fps);
    EXPECT_EQ(read->startingSave, written.startingSave);
    EXPECT_EQ(read->date, written.date);
    EXPECT_EQ(read->endFrame, written.endFrame);
    // Has to stop the test when the sizes differ, because the loop indexes both lists.
    ASSERT_EQ(read->events.size(), written.events.size());
    for (std::size_t i = 0; i < written.events.size(); ++i) {
        const RecordedEvent& a = read->events[i];
        const RecordedEvent& b = written.events[i];
        EXPECT_EQ(a.frame, b.frame) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        // Bit for bit: a replay feeds exactly the positions and steps that were fed.
        EXPECT_EQ(a.at.x, b.at.x) << i;
        EXPECT_EQ(a.at.y, b.at.y) << i;
        EXPECT_EQ(a.text, b.text) << i;
        EXPECT_EQ(a.dt, b.dt) << i;
    }
    // Writing the result again also catches a difference in anything Write puts out that is not
    // compared above.
    EXPECT_EQ(read->Write(), written.Write());
}

TEST(RecordingTest, ARunWithoutAStartingSaveSaysSo) {
    Recording recording = Sample();
    // The optional is now empty, which has to come back as empty and not as an empty text.
    recording.startingSave.reset();
    std::string error;
    const auto read = Recording::Read(recording.Write(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_FALSE(read->startingSave);
    EXPECT_EQ(read->date, "2027-01-04");
}

TEST(RecordingTest, DamagedFilesAreRefusedWithTheirLine) {
    const std::string header = R"({"epochsReplay":1,"version":"1","seed":"5","fps":60,"startingSave":null})"
                               "\n";
    // Each pair holds a text and the start of the message it must give. Most texts have a single
    // fault and are otherwise complete, so that "3 press 1 x 0" fails for its number and "3 press
    // 1 2" for its missing field. Faults of the text as a whole, such as a missing end line, are
    // reported without a line number.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "the file is empty"},
        {"hello\n", "line 1: the first line is not a replay header"},
        {R"({"epochsReplay":2,"version":"1","seed":"5","fps":60,"startingSave":null})",
         "line 1: not a replay"},
        {R"({"epochsReplay":1,"version":"1","seed":"-5","fps":60,"startingSave":null})",
         "line 1: the replay"},
        {R"({"epochsReplay":1,"version":"1","seed":"5","fps":0,"startingSave":null})", "line 1: the replay"},
        {R"({"epochsReplay":1,"version":"1","seed":"5","fps":60,"startingSave":null,"date":20270104})",
         "line 1: the replay header's date is not a text"},
        {header + "3 press 1 2 0\n", "the recording has no end line"},
        {header + "3 jump\nend 3\n", "line 2: not an event: '3 jump'"},
        {header + "3 press 1 x 0\nend 3\n", "line 2: a bad position"},
        {header + "3 press 1 2\nend 3\n", "line 2: not an event"},
        {header + "5 release\n3 release\nend 5\n", "line 3: events out of frame order"},
        {header + "3 step 5\nend 3\n", "line 2: a bad step"},
        {header + "3 step nan\nend 3\n", "line 2: a bad step"},
        {header + "9 release\nend 5\n", "events after the end frame"},
        {header + "end 5\n3 release\n", "line 3: lines after the end"},
        {header + "end -1\n", "line 2: a bad end frame"},
        {header + "3 device pen\nend 3\n", "line 2: an unknown pointer device"},
        // A replay that never ends would hold its player for ever.
        {header + "end 9223372036854775807\n",
         "line 2: the end frame 9223372036854775807 is past any real game (at most 160704000 frames: 31 days "
         "at 60 frames a second)"},
        {header + "3 release\n9223372036854775807 release\nend 3\n", "line 3: an event past any real game"},
        {header + "end 160704001\n", "line 2: the end frame 160704001 is past any real game"},
        {header + "3 key-down " + std::string(100'000, 'K') + " x\nend 3\n",
         "line 2: not an event: '3 key-down KKK"},
    };
    for (const auto& [text, start] : cases) {
        std::string error;
        EXPECT_FALSE(Recording::Read(text, error)) << text.substr(0, 200);
        // Searching backwards from position 0 can match only there, so this asks whether the
        // message starts with the expected text.
        EXPECT_EQ(error.rfind(start, 0), 0u) << "'" << error << "' for:\n" << text.substr(0, 200);
        // Matters for the case with a key name of 100,000 letters, which must not be copied whole
        // into the message.
        EXPECT_LT(error.size(), 300u) << "a long line is quoted short";
    }
    std::string error;
    // The bound itself is accepted: 31 days * 86400 seconds * 60 frames = 160704000, and the case
    // above with one frame more is refused.
    EXPECT_TRUE(Recording::Read(header + "end 160704000\n", error))
        << error << ": a month of frames is a game";
}

TEST(RecordingTest, AReplayOfMoreEventsThanAGameHasIsRefusedAtTheFirstPastTheBound) {
    std::string text = R"({"epochsReplay":1,"version":"1","seed":"5","fps":60,"startingSave":null})"
                       "\n";
    // The <= adds one event more than allowed. They share frame 7, which is valid, so only their
    // number is wrong.
    for (std::size_t i = 0; i <= Recording::kMostEvents; ++i) text += "7 release\n";
    text += "end 7\n";
    std::string error;
    EXPECT_FALSE(Recording::Read(text, error));
    EXPECT_EQ(error, "line " + std::to_string(Recording::kMostEvents + 2) + ": more than " +
                         std::to_string(Recording::kMostEvents) + " events, more than a real game has");
}

}  // namespace
}  // namespace engine
