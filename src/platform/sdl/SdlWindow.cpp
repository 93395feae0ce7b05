// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlWindow.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/DataFolder.hpp"
#include "engine/World.hpp"
#include "platform/host/GameHost.hpp"
#include "platform/sdl/ControllerWatch.hpp"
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

// After a frame: when the host lets the game rest (a frame that showed nothing new on a still board)
// the loop sleeps until the next input, the game's next timed event or the moment the silent audio
// device is to be closed; otherwise for the pacer's pause.
void Rest(double rest, const SdlAudio& audio, double pause) {
    if (rest <= 0.0) {
        if (pause > 0.0) SDL_Delay(static_cast<Uint32>(pause * 1000.0));
        return;
    }
    // Rounded up, so the loop wakes in the frame that is due rather than just before it.
    const double sleep = std::clamp(std::min(rest, audio.SecondsUntilRest()), pause, kForever);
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

// SDL with a display that shows something; false, with the reason said, when there is none.
bool StartSdl(std::ostream& err) {
    Introduce();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        ExplainNoWindow(err, SDL_GetError());
        return false;
    }
    if (DrawsNowhere()) {
        SDL_Quit();
        ExplainNoWindow(err, "no display found");
        return false;
    }
    return true;
}

// Controllers are looked for once the first frame is up: the search through the machine's devices took
// a millisecond of every launch. Those already plugged in arrive as events, as newly plugged ones do.
// Without controller support the game plays on by keys, mouse and touch.
void StartControllers(std::ostream& err) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        err << "epochs: no game controllers: " << SDL_GetError() << '\n';
}

// The window's frames until it is closed: its events in, the host's step on its clock, its painter out.
void PlayFrames(host::GameHost& game, Display& display, SdlAudio& audio, FramePacer& pacer, FileLog& log,
                bool developerKeys, std::ostream& err) {
    engine::World& world = game.world();
    sdl::SceneRenderer scene(display.renderer(), &log, display.keepsPicture());
    EventFeed events(developerKeys);
    ControllerWatch controllers;
    bool sdlReadsControllers = true;
    double last = Seconds();
    bool running = true;
    bool firstFrameShown = false;
    while (running) {
        const OutputGeometry output = display.Geometry(scene.worldView().centre);
        // SDL reads the controllers at every pump only while one is open (see ControllerWatch).
        const bool controllerOpen = events.anyControllerOpen();
        if (controllerOpen != sdlReadsControllers) {
            sdlReadsControllers = controllerOpen;
            SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, controllerOpen ? "1" : "0");
        }
        if (controllers.Due(Seconds(), controllerOpen)) SDL_GameControllerUpdate();
        SDL_Event event;
        while (running && SDL_PollEvent(&event) != 0) {
            if (TogglesFullscreen(event)) {
                display.ToggleFullscreen();
                scene.Invalidate();
                continue;
            }
            running = events.Handle(event, world, output);
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
                scene.Invalidate();
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                display.Resized();
        }
        const double now = Seconds();
        game.Advance(now - last, pacer.frameTime());
        last = now;
        // A hidden window draws nothing; once it shows again it is drawn whole.
        const bool hidden = display.hidden();
        if (hidden) scene.Invalidate();
        const bool shown = !hidden && display.Present(scene.Draw(world));
        if (shown && !firstFrameShown) {
            firstFrameShown = true;
            log.Write("First frame shown " + std::to_string(SDL_GetTicks()) + " ms after start-up began");
            // A few milliseconds of painting that the first frame need not wait for.
            display.ShowIcon();
            StartControllers(err);
        }
        // Looked for once the first frame is up, so that the search never delays it.
        audio.Open();
        audio.RestIfSilent();
        const double pause = pacer.Pause(Seconds());
        Rest(running ? game.SecondsToRest(!shown) : 0.0, audio, pause);
    }
}

// The game in an open window, with its log, its sound and its haptics, until the window is closed.
void Play(const WindowOptions& options, Display& display, const engine::DataFolder& config,
          const std::string& dataProblem, const std::string& placementProblem, std::ostream& err) {
    FileLog log(options.stateDir, options.verbose ? &err : nullptr, err);
    log.Write(StartLine(options, display));
    if (!placementProblem.empty()) log.Write("window: " + placementProblem);
    if (!dataProblem.empty()) {
        err << "epochs: " << dataProblem << "; the game goes on without saving\n";
        log.Write("data: " + dataProblem + "; the game goes on without saving");
    }
    ServiceCallLog serviceCalls(options.stateDir, &log);
    SdlAudio audio(&log, &Seconds, false);
    SdlHaptics haptics;
    FramePacer pacer;
    WindowScreen screen(display, pacer);
    host::GameHost::Options hosted;
    hosted.seed = options.seed;
    hosted.dataDir = options.dataDir;
    hosted.fps = static_cast<int>(1.0 / FramePacer::kFrameTime + 0.5);
    hosted.record = options.record;
    // A save after a move must never cost a frame.
    hosted.writesInBackground = true;
    hosted.serviceCalls = &serviceCalls;
    host::GameHost game(hosted, {&log, &audio, &haptics, &screen});
    if (!dataProblem.empty())
        ShowNotice(game.world(), "Not saving this game: cannot write in " + Shortened(options.dataDir));
    PlayFrames(game, display, audio, pacer, log, options.developerKeys, err);
    // Closing the window is the app losing focus for the last time: the game saves.
    game.Quit();
    std::string error;
    if (!display.Placement().Save(config, &error)) log.Write("window: " + error);
}

}  // namespace

int RunWindow(const WindowOptions& options, std::ostream& err) {
    if (!StartSdl(err)) return 1;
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
    Play(options, *display, config, dataProblem, placementProblem, err);
    display.reset();
    SDL_Quit();
    return 0;
}

}  // namespace epochs::sdl
