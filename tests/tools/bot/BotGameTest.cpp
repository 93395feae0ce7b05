// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/DataFolder.hpp"
#include "game/persistence/SaveSystem.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "support/BoardScenario.hpp"
#include "tools/bot/BotGame.hpp"
#include "tools/replay/Replay.hpp"

namespace epochs::bot {
namespace {

using epochs::testing::TempFolder;

// Short games keep the test quick; the balance itself is measured over whole games elsewhere.
constexpr int kRounds = 40;

// Plays short bot games on fixed seeds and checks the record, the save and the recorded input they
// leave behind. Play runs one game of at most kRounds rounds in its own temporary folder and
// returns the record with the text of the save; tests that need other options call PlayGame
// themselves. When a Recording is passed in, it gathers the game's input events, which the tests
// then search for taps, measure for timing or replay in a HeadlessGame.
struct Played {
    GameRecord record;
    std::string save;  // the save file the game left when the app quit
};

Played Play(std::uint64_t seed, PolicyKind policy, engine::Recording* recording = nullptr) {
    TempFolder folder;
    BotOptions options;
    options.policy = policy;
    options.maxRounds = kRounds;
    Played played;
    played.record = PlayGame(seed, options, folder.path(), recording);
    // Read here because the folder and the save in it are removed when this function returns. A
    // missing save becomes an empty string.
    played.save = engine::DataFolder(folder.path()).Read(SaveSystem::FILE_NAME).value_or("");
    return played;
}

TEST(BotGameTest, BothPoliciesPlayRoundsThroughThePointer) {
    for (const PolicyKind policy : {PolicyKind::greedy, PolicyKind::random}) {
        const Played played = Play(4, policy);
        const GameRecord& game = played.record;
        EXPECT_NE(game.result, "stuck") << "every drag the bot made was one the board took";
        EXPECT_GT(game.rounds, 5);
        EXPECT_LE(game.rounds, kRounds);
        // A game may end early for another reason, but one that reports the round cap must have
        // played exactly kRounds rounds.
        EXPECT_TRUE(game.result != "round cap" || game.rounds == kRounds);
        ASSERT_FALSE(game.eraStarts.empty());
        EXPECT_EQ(game.eraStarts.front(), 0);
        ASSERT_FALSE(game.samples.empty());
        EXPECT_EQ(game.samples.back().round, game.rounds);
        for (const auto& sample : game.samples) EXPECT_GE(sample.food, game.lowestFood);
        EXPECT_NE(played.save.find("\"tutorialComplete\":true"), std::string::npos)
            << "the bot plays from the starting layout, the lesson done";
    }
}

TEST(BotGameTest, GreedyBuysTechnologiesAndOutlastsRandom) {
    const Played greedy = Play(6, PolicyKind::greedy);
    EXPECT_FALSE(greedy.record.technologies.empty());
    int randomRounds = 0;
    int greedyRounds = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        greedyRounds += Play(seed, PolicyKind::greedy).record.rounds;
        randomRounds += Play(seed, PolicyKind::random).record.rounds;
    }
    // Only the totals over the three seeds are compared, so a single random game may outlast its
    // greedy counterpart.
    EXPECT_GT(greedyRounds, randomRounds);
}

// On this seed a technology that grants a skill is bought and a hand card is carried at once; the
// skill's hint opens over that move and the next technology waits for the hint to close.
TEST(BotGameTest, AHintThatOpensOverAMoveIsClosedAndTheGameGoesOn) {
    TempFolder folder;
    BotOptions options;
    options.maxRounds = kRounds;
    const GameRecord game = PlayGame(48, options, folder.path());
    // Ending at the cap shows that the hint did not stall the game: a bot that could not close it
    // would not play all the rounds.
    EXPECT_EQ(game.result, "round cap");
    EXPECT_EQ(game.rounds, options.maxRounds);
}

TEST(BotGameTest, GreedyTapsTheFreeSpearOnceABeastStands) {
    engine::Recording recording;
    const Played played = Play(3, PolicyKind::greedy, &recording);
    const auto taps = std::count_if(recording.events.begin(), recording.events.end(), [](const auto& event) {
        return event.kind == engine::RecordedEvent::Kind::Click && event.text == "UnlockSpear";
    });
    EXPECT_EQ(taps, 1) << "one tap gives the card; the button then shrinks away";
    EXPECT_GT(played.record.skillsUsed.count("spear"), 0u);
}

// A person's pace: every tap on a panel, a hint, the banner or a cloud comes after a reading time, every
// card is pressed a while after the last was let go, some drags begin while the board is still busy, and
// no era ends with one of its technologies unbought.
TEST(BotGameTest, AtAHumanPaceNoTechnologyIsLost) {
    // Frames are counted at 60 to the second, so this is 2 s, and the 36 frames below are 36 / 60
    // = 0.6 s.
    constexpr std::int64_t kReadingFrames = 2 * 60;
    constexpr std::int64_t kMoveGapFrames = 36;  // 0.6 s
    // Summed over the three seeds and checked once at the end, since a single game may have no
    // press on a busy board.
    int busyPresses = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempFolder folder;
        BotOptions options;
        options.pace = Pace::human;
        options.maxRounds = 150;
        engine::Recording recording;
        const GameRecord game = PlayGame(seed, options, folder.path(), &recording);
        EXPECT_NE(game.result, "stuck");
        ASSERT_GE(game.eraStarts.size(), 2u) << "at least one era ended";
        ASSERT_EQ(game.eras.size(), game.eraStarts.size());
        // The last era is left out: the game can stop in the middle of it, with technologies on
        // offer that there was no time to buy.
        for (std::size_t era = 0; era + 1 < game.eras.size(); ++era) {
            SCOPED_TRACE("era " + std::to_string(era));
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(game.eras[era].lost.empty()) << game.eras[era].lost.front();
            for (const std::string& name : game.eras[era].offered) {
                EXPECT_NE(std::find(game.eras[era].taken.begin(), game.eras[era].taken.end(), name),
                          game.eras[era].taken.end())
                    << name << " was offered and never taken";
            }
        }
        busyPresses += game.busyPresses;

        using Kind = engine::RecordedEvent::Kind;
        // Starting at -1 measures the first click from the launch, so frame 119 is the earliest it
        // may come. For lastRelease, -1 means that no card has been let go yet, and the first
        // press is not measured.
        std::int64_t lastInput = -1;
        std::int64_t lastRelease = -1;
        int clicks = 0;
        for (const engine::RecordedEvent& event : recording.events) {
            // These events are not the player's taps or drags; counting them as input would
            // shorten the measured pauses.
            if (event.kind == Kind::Step || event.kind == Kind::Device) continue;
            if (event.kind == Kind::Click) {
                ++clicks;
                // Measured from the last input of whatever kind, not from the last click. After a
                // release at frame 300, a click may come from frame 420 and a press from frame
                // 336.
                EXPECT_GE(event.frame - lastInput, kReadingFrames)
                    << event.text << " at frame " << event.frame;
            }
            if (event.kind == Kind::Press && lastRelease >= 0) {
                EXPECT_GE(event.frame - lastRelease, kMoveGapFrames) << "a press at frame " << event.frame;
            }
            if (event.kind == Kind::Release) lastRelease = event.frame;
            // Set after the checks, so that an event is compared with the one before it and not
            // with itself.
            lastInput = event.frame;
        }
        // Without clicks the timing check above would pass without having measured anything.
        EXPECT_GT(clicks, 5);
    }
    EXPECT_GT(busyPresses, 0);
}

TEST(BotGameTest, TheSameSeedPlaysTheSameGame) {
    const Played first = Play(11, PolicyKind::greedy);
    const Played second = Play(11, PolicyKind::greedy);
    EXPECT_EQ(first.record.rounds, second.record.rounds);
    EXPECT_EQ(first.record.technologies, second.record.technologies);
    // Equal frame counts show that the two games also kept the same timing, not just the same
    // choices.
    EXPECT_EQ(first.record.frames, second.record.frames);
    EXPECT_EQ(first.save, second.save);
}

TEST(BotGameTest, AReplayOfABotGameEndsOnTheSameStateByteForByte) {
    engine::Recording recording;
    recording.version = "test";
    const Played played = Play(8, PolicyKind::greedy, &recording);
    // A missing save reads as an empty string on both sides, so without this check the final
    // comparison could pass with nothing saved.
    ASSERT_FALSE(played.save.empty());
    ASSERT_FALSE(recording.events.empty());
    EXPECT_EQ(recording.endFrame, played.record.frames);

    // Through the file's text, as a bug report would carry it.
    std::string error;
    const auto read = engine::Recording::Read(recording.Write(), error);
    ASSERT_TRUE(read) << error;
    TempFolder folder;
    ASSERT_TRUE(read->startingSave);
    // The starting save has to be in the folder before the game is built on it, so that the replay
    // opens on the same board as the recorded game.
    ASSERT_TRUE(engine::DataFolder(folder.path()).Write(SaveSystem::FILE_NAME, *read->startingSave));
    headless::HeadlessGame::Options options;
    // Seed and frame rate come from the recording as read back from text, so a value lost in
    // writing would show as a different game.
    options.seed = read->seed;
    options.fps = read->fps;
    options.dataDir = folder.path();
    headless::HeadlessGame game(options);
    // An empty string means the whole recording was played without an error.
    ASSERT_EQ(headless::PlayRecording(game, *read), "");
    EXPECT_EQ(game.world().frame(), played.record.frames);
    // The replaying game is still alive here, so its save must have been written during the replay
    // and not by its destructor.
    EXPECT_EQ(engine::DataFolder(folder.path()).Read(SaveSystem::FILE_NAME).value_or(""), played.save);
}

}  // namespace
}  // namespace epochs::bot
