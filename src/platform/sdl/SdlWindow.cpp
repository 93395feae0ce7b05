// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlWindow.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/DataFolder.hpp"
#include "engine/FrameAdvance.hpp"
#include "engine/World.hpp"
#include "game/persistence/SaveSystem.hpp"
#include "game/scene/Scenes.hpp"
#include "game/services/AnalyticsSink.hpp"
#include "game/wiring/ProcessState.hpp"
#include "platform/sdl/Display.hpp"
#include "platform/sdl/EventFeed.hpp"
#include "platform/sdl/FileLog.hpp"
#include "platform/sdl/FramePacer.hpp"
#include "platform/sdl/Notice.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlHaptics.hpp"
#include "platform/sdl/ServiceCallLog.hpp"
#include "platform/sdl/WindowPlacement.hpp"
#include "platform/sdl/painter/SceneRenderer.hpp"

namespace epochs::sdl {

namespace {

// The longest step the game takes in one frame, so that a stall (a dragged window) is no jump.
constexpr float kLongestStep = 0.1f;
// The longest a still board sleeps without input; a wait for nothing still wakes now and then.
constexpr double kForever = 3600.0;

void ExplainNoWindow(std::ostream& err, std::string_view reason) {
    err << "epochs: cannot open a window (" << reason << ").\n"
        << "Without a display, play headless: epochs run --headless --script FILE (see epochs --help).\n";
}

// SDL falls back to drivers that draw nowhere when there is no display; a player would see nothing.
bool DrawsNowhere() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || asked != nullptr) return false;
    const std::string_view name(driver);
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

// The window as the game's screen. Its resolution stays the player's: drawing below it is a phone's
// power saving, and on a desktop it would only blur the picture.
class WindowScreen : public engine::Screen {
  public:
    WindowScreen(const Display& display, FramePacer& pacer) : display_(display), pacer_(pacer) {}
    int width() const override { return display_.Geometry({}).width; }
    int height() const override { return display_.Geometry({}).height; }
    void SetTargetFrameRate(int framesPerSecond) override { pacer_.SetTargetFrameRate(framesPerSecond); }
    void SetResolution(int, int, bool) override {}
    void ShowSystemPointer(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

  private:
    const Display& display_;
    FramePacer& pacer_;
};

// After a frame that showed nothing new: on a still board the loop sleeps until the next input, the
// game's next timed event or the moment the silent audio device is to be closed; otherwise for the
// pacer's pause.
void SleepUntilDue(engine::World& world, const SdlAudio& audio, double pause) {
    const double wallWait = engine::SecondsUntilDue(world);
    if (wallWait <= 0.0) {
        if (pause > 0.0) SDL_Delay(static_cast<Uint32>(pause * 1000.0));
        return;
    }
    // Rounded up, so the loop wakes in the frame that is due rather than just before it.
    const double sleep = std::clamp(std::min(wallWait, audio.SecondsUntilRest()), pause, kForever);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(sleep * 1000.0)));
}

// What the desktop knows the game by: its window class (X11) and app id (Wayland) match the desktop
// entry's name, so docks group the window under the menu's icon. A player's own setting comes first.
// A puzzle waits for its player: the screensaver may start as usual.
void Introduce() {
    ::setenv("SDL_VIDEO_X11_WMCLASS", EPOCHS_APP_ID, 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", EPOCHS_APP_ID, 0);
    SDL_SetHintWithPriority(SDL_HINT_APP_NAME, "Epochs", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1", SDL_HINT_DEFAULT);
}

// A folder as a player reads it: the home folder as "~".
std::string Shortened(const std::filesystem::path& folder) {
    const std::string path = folder.string();
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return path;
    const std::string prefix = std::filesystem::path(home).string();
    if (path.size() > prefix.size() && path.starts_with(prefix) && path[prefix.size()] == '/')
        return "~" + path.substr(prefix.size());
    return path;
}

// The first line of a run's log (its time comes first, as on every line).
std::string StartLine(const WindowOptions& options, const Display& display) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return "Epochs " + options.version + " started; video driver " + (driver != nullptr ? driver : "none") +
           ", renderer " + display.rendererName() + (display.fullscreen() ? ", filling the screen" : "");
}

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int RunWindow(const WindowOptions& options, std::ostream& err) {
    Introduce();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        ExplainNoWindow(err, SDL_GetError());
        return 1;
    }
    // Without controller support the game plays on by keys, mouse and touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        err << "epochs: no game controllers: " << SDL_GetError() << '\n';
    if (DrawsNowhere()) {
        SDL_Quit();
        ExplainNoWindow(err, "no display found");
        return 1;
    }
    std::string error;
    // Two games on one folder would write over each other's saves: the second one says so and goes.
    bool heldElsewhere = false;
    const auto lock = engine::FolderLock::Acquire(options.dataDir, &error, &heldElsewhere);
    if (!lock && heldElsewhere) {
        const std::string message = "Epochs is already running on this saved game (" + error + ").";
        err << "epochs: " << message << '\n';
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Epochs", message.c_str(), nullptr);
        SDL_Quit();
        return 1;
    }
    // A folder that cannot be made or written (a read-only home, a full disk) is no reason not to play:
    // the game goes on in memory, and the player is told it is not being saved.
    std::string dataProblem = engine::DataFolder(options.dataDir).WriteProblem();
    if (dataProblem.empty() && !lock) dataProblem = error;
    const engine::DataFolder config(options.configDir);
    std::string placementProblem;
    const WindowPlacement placement = WindowPlacement::Load(config, &placementProblem);
    std::unique_ptr<Display> display = Display::Open(engine::DataFolder(options.cacheDir), placement, error);
    if (!display) {
        ExplainNoWindow(err, error);
        SDL_Quit();
        return 1;
    }
    {
        engine::DataFolder dataFolder(options.dataDir);
        FileLog log(options.stateDir, options.verbose ? &err : nullptr, err);
        log.Write(StartLine(options, *display));
        if (!placementProblem.empty()) log.Write("window: " + placementProblem);
        if (!dataProblem.empty()) {
            err << "epochs: " << dataProblem << "; the game goes on without saving\n";
            log.Write("data: " + dataProblem + "; the game goes on without saving");
        }
        ServiceCallLog serviceCalls(options.stateDir, &log);
        wiring::ResetProcessState();
        AnalyticsSink::EchoTo(&serviceCalls);
        SdlAudio audio(&log, &Seconds, false);
        SdlHaptics haptics;
        FramePacer pacer;
        WindowScreen screen(*display, pacer);
        engine::Services services;
        services.dataFolder = &dataFolder;
        services.log = &log;
        services.audio = &audio;
        services.haptics = &haptics;
        services.screen = &screen;
        // A save after a move must never cost a frame.
        services.writesInBackground = true;
        if (options.record != nullptr) {
            options.record->seed = options.seed;
            options.record->fps = static_cast<int>(1.0 / FramePacer::kFrameTime + 0.5);
            options.record->startingSave =
                dataFolder.Read(SaveSystem::FILE_NAME, nullptr, SaveSystem::MOST_SAVE_BYTES);
        }
        auto world = std::make_unique<engine::World>(services, options.seed);
        RegisterGame(*world);
        LaunchGame(*world);
        if (!dataProblem.empty())
            ShowNotice(*world, "Not saving this game: cannot write in " + Shortened(options.dataDir));
        std::optional<engine::Recorder> recorder;
        if (options.record != nullptr) recorder.emplace(*world, *options.record);

        render::SceneRenderer scene(display->renderer(), &log, display->keepsPicture());
        EventFeed events(options.developerKeys);
        double last = Seconds();
        bool running = true;
        bool firstFrameShown = false;
        while (running) {
            const OutputGeometry output = display->Geometry(scene.worldView().centre);
            SDL_Event event;
            while (running && SDL_PollEvent(&event) != 0) {
                if (TogglesFullscreen(event)) {
                    display->ToggleFullscreen();
                    scene.Invalidate();
                    continue;
                }
                running = events.Handle(event, *world, output);
                if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
                    scene.Invalidate();
                if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    display->Resized();
            }
            const double now = Seconds();
            engine::AdvanceFrame(*world, now - last, pacer.frameTime(), kLongestStep,
                                 recorder ? &*recorder : nullptr);
            last = now;
            // A hidden window draws nothing; once it shows again it is drawn whole.
            const bool hidden = display->hidden();
            if (hidden) scene.Invalidate();
            const bool shown = !hidden && display->Present(scene.Draw(*world));
            if (shown && !firstFrameShown) {
                firstFrameShown = true;
                log.Write("First frame shown " + std::to_string(SDL_GetTicks()) + " ms after start-up began");
                // A few milliseconds of painting that the first frame need not wait for.
                display->ShowIcon();
            }
            // Looked for once the first frame is up, so that the search never delays it.
            audio.Open();
            audio.RestIfSilent();
            const double pause = pacer.Pause(Seconds());
            if (!shown && running) {
                SleepUntilDue(*world, audio, pause);
            } else if (pause > 0.0) {
                SDL_Delay(static_cast<Uint32>(pause * 1000.0));
            }
        }
        // Closing the window is the app losing focus for the last time: the game saves.
        world->SetFocus(false);
        if (!display->Placement().Save(config, &error)) log.Write("window: " + error);
        if (recorder) recorder->Finish();
        recorder.reset();
        world.reset();
        AnalyticsSink::EchoTo(nullptr);
    }
    display.reset();
    SDL_Quit();
    return 0;
}

}  // namespace epochs::sdl
