// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "engine/Tail.hpp"
#include "game/services/AnalyticsSink.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/RecordingServices.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::headless {
namespace {

// A long run's records keep their latest entries, in order, and count what they let go.
TEST(KeptTail, ARecordKeepsItsLatestEntriesAndCountsTheRest) {
    // A record grows to twice kKeptTail entries, and the next write drops the oldest kKeptTail
    // before it is added. Write 2k + 1 therefore leaves k + 1 entries with k cut, and every
    // further k writes cut again: after 10k + 3 writes nine cuts have taken 9k entries and k + 3
    // remain.
    const struct {
        std::size_t written;
        std::size_t kept;
        std::uint64_t cut;
    } cases[] = {
        {0, 0, 0},
        {engine::kKeptTail, engine::kKeptTail, 0},
        {2 * engine::kKeptTail, 2 * engine::kKeptTail, 0},
        {2 * engine::kKeptTail + 1, engine::kKeptTail + 1, engine::kKeptTail},
        {10 * engine::kKeptTail + 3, engine::kKeptTail + 3, 9 * engine::kKeptTail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        RecordingLog log;
        RecordingAudio audio;
        for (std::size_t i = 0; i < c.written; ++i) {
            log.Write(std::to_string(i));
            audio.Play(std::to_string(i));
        }
        ASSERT_EQ(log.lines.size(), c.kept);
        EXPECT_EQ(log.cut, c.cut);
        EXPECT_EQ(audio.played.size(), c.kept);
        EXPECT_EQ(audio.cut, c.cut);
        // The empty case has no front or back to read.
        if (c.kept > 0) {
            EXPECT_EQ(log.lines.back(), std::to_string(c.written - 1));
            // Entries are numbered from 0, so the oldest one left bears the number of entries
            // dropped before it: with 5 cut, the first line kept is "5".
            EXPECT_EQ(log.lines.front(), std::to_string(c.cut));
            EXPECT_EQ(audio.played.front().clip, std::to_string(c.cut));
        }
    }
}

TEST(KeptTail, AnalyticsAreKeptOnlyWhereAskedAndThenOnlyTheLatest) {
    // The sink's state is static and outlives a test, so recording is switched off and emptied
    // before anything is checked.
    AnalyticsSink::Keep(false);
    AnalyticsSink::Clear();
    AnalyticsSink::Send({AnalyticsSink::kPublisher, "handedOn", {}});
    EXPECT_TRUE(AnalyticsSink::Recorded().empty()) << "a window or a page keeps none";

    AnalyticsSink::Keep(true);
    for (std::size_t i = 0; i < 3 * engine::kKeptTail; ++i)
        AnalyticsSink::Send({AnalyticsSink::kGameAnalytics, std::to_string(i), {}});
    // The size is only bounded here, and the sum below ties it to the count of dropped events, so
    // none can vanish uncounted.
    EXPECT_LE(AnalyticsSink::Recorded().size(), 2 * engine::kKeptTail);
    EXPECT_EQ(AnalyticsSink::Recorded().back().event, std::to_string(3 * engine::kKeptTail - 1));
    EXPECT_EQ(AnalyticsSink::Cut() + AnalyticsSink::Recorded().size(), 3 * engine::kKeptTail);
    AnalyticsSink::Clear();
    EXPECT_EQ(AnalyticsSink::Cut(), 0u);
}

TEST(KeptTail, ADumpSaysWhenItsRecordsWereCut) {
    testing::TempFolder folder;
    HeadlessGame::Options options;
    options.dataDir = folder.path();
    HeadlessGame game(options);
    game.Frames(2);
    // The pattern matches any key that ends in Cut, so it rules out both logCut and soundsCut. It
    // has to run before the loop that overfills the records.
    EXPECT_EQ(game.Dump().find("Cut\""), std::string::npos);
    // One entry past twice kKeptTail is the fewest that force a cut; whatever the game wrote by
    // itself only adds to them.
    for (std::size_t i = 0; i < 2 * engine::kKeptTail + 1; ++i) {
        game.log.Write("a line");
        game.audio.Play("Woosh");
    }
    const std::string dump = game.Dump();
    EXPECT_NE(dump.find("\"logCut\":"), std::string::npos);
    EXPECT_NE(dump.find("\"soundsCut\":"), std::string::npos);
}

}  // namespace
}  // namespace epochs::headless
