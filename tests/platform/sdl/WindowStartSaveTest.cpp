// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DataFolder.hpp"
#include "engine/World.hpp"
#include "game/persistence/SaveFileLoader.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "platform/host/GameHost.hpp"
#include "platform/sdl/EventFeed.hpp"

namespace epochs::sdl {
namespace {

using testing::ReadText;
using testing::WriteText;

// Checks that focus events arriving before the first step leave the save and its previous copy
// untouched, and that closing after one step writes the game that was read. WindowRun owns the
// host and passes events through an EventFeed, as the test calls Feed, Step and Close in that
// order. The counters 57 and 56 tell the two files apart.
constexpr const char* kSave = R"({"tutorialComplete":true,"resourceCounter":57,"sourceFood":12})";
constexpr const char* kPrevious = R"({"tutorialComplete":true,"resourceCounter":56,"sourceFood":13})";

class NoLog : public engine::Log {
  public:
    void Write(std::string_view) override {}
};

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The window's start as it runs it: the game launched, the first events fed before the first step,
// and a closing window losing focus one last time. `framesBeforeQuit` frames run between.
struct WindowRun {
    explicit WindowRun(const std::filesystem::path& dir) {
        host::GameHost::Options options;
        options.seed = 3;
        options.dataDir = dir;
        options.writesInBackground = true;
        game = std::make_unique<host::GameHost>(options, host::FrontEnd{&log, nullptr, nullptr, nullptr});
    }
    engine::World& world() { return game->world(); }
    void Feed(const SDL_Event& event) {
        OutputGeometry output;
        output.width = 540;
        output.height = 960;
        output.view = drawing::View::Fit(output.width, output.height);
        feed.Handle(event, world(), output);
    }
    // Quits first, then destroys the host; the test reads the files again only after this, because
    // writes run in the background.
    void Close() {
        game->Quit();
        game.reset();
    }
    // Declared before game so that it is destroyed after it: the host is given a pointer to this
    // log.
    NoLog log;
    std::unique_ptr<host::GameHost> game;
    EventFeed feed{false};
};

// Loads the text over the authored record and compares the value, since a rewritten save need not
// match the original text byte for byte.
int Counter(const std::string& text) {
    GameDatasScriptable record = LoadAuthoredRecord("GameDatasReso");
    LoadSaveText(text, record);
    return record.resourceCounter;
}

TEST(WindowStartSave, AFocusLostAmongTheFirstEventsWritesNothing) {
    testing::TempFolder dir;
    WriteText(dir.path() / "saveData.json", kSave);
    WriteText(dir.path() / "saveData.json.prev", kPrevious);
    {
        WindowRun run(dir.path());
        run.Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        run.Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        // The second loss follows a regained focus, and still no step has run, so there is no
        // loaded game worth writing.
        run.Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        EXPECT_EQ(ReadText(dir.path() / "saveData.json"), kSave);
        EXPECT_EQ(ReadText(dir.path() / "saveData.json.prev"), kPrevious);
        // The first frame reads the game; the window closing then writes the game it read.
        run.world().Step(1.0f / 60.0f);
        run.Close();
    }
    EXPECT_EQ(Counter(*ReadText(dir.path() / "saveData.json")), 57);
    // The write at closing moved the old text, with 57, into the previous copy and dropped the one
    // with 56.
    EXPECT_EQ(ReadText(dir.path() / "saveData.json.prev"), kSave);
}

}  // namespace
}  // namespace epochs::sdl
