// SPDX-License-Identifier: MIT
#include "game/wiring/ProcessState.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "game/services/AnalyticsSink.hpp"
#include "game/services/LocalServices.hpp"
#include "game/skills/ReligiousFixer.hpp"
#include "support/BoardScenario.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::wiring {
namespace {

using epochs::testing::RunLines;
using epochs::testing::TempFolder;

// Checks the tables of state that lives as long as the process: channels, singletons and plain
// values. Play brings a game to the middle of a move, which gives the statics something to hold.
// The tests then end that game and ask LeftBehindByWorld what remains, or change values by hand
// and expect ResetProcessState to restore them. Where the source folder is known, the game's
// headers are also searched for declarations the tables do not list.
std::unique_ptr<headless::HeadlessGame> Play(const std::filesystem::path& folder) {
    headless::HeadlessGame::Options options;
    options.seed = 5;
    options.dataDir = folder;
    auto game = std::make_unique<headless::HeadlessGame>(options);
    // The lesson's first move, left half-way: a card held, the board busy, the state the lesson's.
    EXPECT_EQ(RunLines(*game, "wait 4\ndrag 0 4 0 3\nwait 0.1\npress-cell 1 5\nmove-cell 2 4"), "");
    return game;
}

TEST(ProcessStateTest, EveryEntryHasOneNameAndEveryChannelSaysWhoRaisesAndWhoListens) {
    // One set serves all three tables, so a name may not appear twice even across them; insert
    // reports false in second for a name already there.
    std::set<std::string_view> names;
    for (const ChannelEntry& entry : Channels()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_FALSE(entry.payload.empty()) << entry.name;
        EXPECT_FALSE(entry.raisedBy.empty()) << entry.name;
        EXPECT_FALSE(entry.listeners.empty()) << entry.name;
    }
    for (const SingletonEntry& entry : Singletons())
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    for (const ValueEntry& entry : Values()) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
}

#ifdef EPOCHS_SOURCE_DIR
// The table stays whole: every channel and singleton the game's headers declare is in it.
TEST(ProcessStateTest, EveryChannelAndSingletonTheGameDeclaresIsListed) {
    std::set<std::string> listed;
    for (const ChannelEntry& entry : Channels()) listed.emplace(entry.name);
    for (const SingletonEntry& entry : Singletons()) listed.emplace(entry.name);
    // Finds a class whose opening brace is on the same line. No semicolon may come between, so a
    // forward declaration such as "class GridSystem;" does not change the current owner.
    const std::regex owner(R"(class (\w+)[^;]*\{)");
    // Matches a static channel or raw pointer declared on one line, with or without inline and a
    // nullptr initialiser. From "static inline GridSystem* Instance;" it takes the name Instance.
    const std::regex declared(R"(static (?:inline )?(?:engine::Channel<.*>|\w+\*) (\w+)(?: = nullptr)?;)");
    int found = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(EPOCHS_SOURCE_DIR "/src/game")) {
        if (file.path().extension() != ".hpp") continue;
        std::ifstream in(file.path());
        std::string className;
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            // The latest class seen owns the members that follow, so a match below class
            // GridSystem is looked up as GridSystem::Instance. Lines with T* are skipped because
            // they belong to a template and not to one named owner.
            if (std::regex_search(line, match, owner)) className = match[1];
            if (!std::regex_search(line, match, declared) || line.find("T*") != std::string::npos) continue;
            const std::string name = className + "::" + match[1].str();
            if (name.ends_with("::haptics")) continue;  // a value, listed with the values
            // Counted as well as looked up: the lookup finds a declaration missing from the
            // tables, and the total below finds a table entry with no declaration.
            ++found;
            EXPECT_TRUE(listed.contains(name)) << name << " in " << file.path();
        }
    }
    // The handlers of the outside services share one template's pointer, one per handler.
    EXPECT_EQ(found + 7, static_cast<int>(listed.size()));
}
#endif

TEST(ProcessStateTest, AWorldThatEndsMidMoveLeavesNoSingletonNorSubscriberBehind) {
    TempFolder folder;
    auto game = Play(folder.path());
    ASSERT_NE(GridSystem::Instance, nullptr);
    // Without this check the empty result after the reset could also come from a table that never
    // sees anything.
    EXPECT_FALSE(LeftBehindByWorld().empty()) << "the table sees a live game";
    // Destroying the game ends its world while a card is still held; by then each singleton must
    // be cleared and each subscriber gone.
    game.reset();
    EXPECT_EQ(LeftBehindByWorld(), std::vector<std::string>{});
}

TEST(ProcessStateTest, TheResetPutsEveryValueBackAsALaunchedAppHasIt) {
    TempFolder folder;
    auto game = Play(folder.path());
    // The world goes first, so that what is set below can be put back only by the reset and not by
    // a component on its way out.
    game.reset();
    // What a run may leave in the statics that no component owns.
    GameStates::gameState = GameStatesEnum::upgrade;
    GridSystem::MatchActive = true;
    GridAreaSystem::activeMoveGridObjes.resize(3);
    ReligiousFixer::activeRelig = 4;
    GameDatas::gameDataReso().sourceFood = 999;
    PlayerSettings::Current().largeText = true;
    // Keeping has to be on before the event is sent, so that there is a record for the reset to
    // drop.
    AnalyticsSink::Keep(true);
    AnalyticsSink::Send({"test", "Event", {}});
    LocalServices::Instance().started.push_back("test");
    PlayerSettings::systemReducedMotion = true;

    ResetProcessState();
    for (const ValueEntry& entry : Values()) EXPECT_TRUE(entry.asAtLaunch()) << entry.name;
    for (const SingletonEntry& entry : Singletons()) EXPECT_FALSE(entry.set()) << entry.name;
    for (const ChannelEntry& entry : Channels()) EXPECT_EQ(entry.subscribers(), 0u) << entry.name;
    // Sent after the reset, this shows two things at once: the earlier event is gone, and keeping
    // is off again.
    AnalyticsSink::Send({"test", "Event", {}});
    EXPECT_TRUE(AnalyticsSink::Recorded().empty()) << "nothing is kept until a front end asks";
    EXPECT_TRUE(PlayerSettings::systemReducedMotion) << "what the system prefers is the front end's";
    // The reset leaves this value alone, so the test clears it by hand; otherwise later tests in
    // the same process would run with reduced motion.
    PlayerSettings::systemReducedMotion = false;
}

}  // namespace
}  // namespace epochs::wiring
