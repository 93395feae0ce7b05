// SPDX-License-Identifier: MIT
#include "platform/headless/HeadlessGame.hpp"

#include <ostream>
#include <set>
#include <string>

#include "engine/Button.hpp"
#include "engine/FileAccess.hpp"

#include "game/board/GridSystem.hpp"
#include "game/skills/SkillActiveControl.hpp"
#include "game/skills/SkillManager.hpp"
#include "platform/headless/Settle.hpp"
#include "platform/headless/StateDump.hpp"
#include "platform/sdl/painter/Screenshot.hpp"

namespace epochs::headless {

namespace {

// The script's mark of a key pressed with Shift held ("SHIFT+TAB").
constexpr std::string_view kShiftPlus = "SHIFT+";

// Runs the game without a player at the controls, driving it from script commands. Execute turns a
// command into pointer, key, focus or click input, or into waiting, a dump or a screenshot; Frame,
// Frames, Wait and Settle advance the host, which owns the world. Input is only queued or set by a
// press, move or release, so frames must run before the game can respond. Tap, drag, key and click
// commands run their own frames, while single pointer commands leave that to the script.
engine::Vec3 CellCentre(const ScriptCommand& command, std::size_t first) {
    // `first` is where the cell's pair starts: with numbers 1 2 4 5, index 0 gives cell (1, 2) and
    // index 2 gives (4, 5). The cast drops any fraction.
    return GridSystem::GridPosCalculator(static_cast<int>(command.numbers[first]),
                                         static_cast<int>(command.numbers[first + 1]));
}

// Stops at an inactive object without looking at its children, as they are hidden with it. The set
// sorts the names and keeps a shared name once.
void CollectShownControls(const engine::GameObject& object, std::set<std::string>& names) {
    if (!object.activeSelf()) return;
    if (object.GetComponent<engine::Button>() != nullptr) names.insert(object.name());
    for (const engine::GameObject* child : object.children()) CollectShownControls(*child, names);
}

// The names `click` accepts at this moment, for the error that a name is not among them.
std::string ShownControls(const engine::World& world) {
    std::set<std::string> names;
    for (const engine::GameObject* root : world.Roots()) CollectShownControls(*root, names);
    if (names.empty()) return "no control is shown";
    std::string list = "shown now:";
    for (const std::string& name : names) list += " " + name;
    return list;
}

engine::Vec3 Point(const ScriptCommand& command) {
    return {static_cast<float>(command.numbers[0]), static_cast<float>(command.numbers[1]), 0.0f};
}

// The shown hand card of a skill, if the hand shows one.
const engine::GameObject* HandCard(std::string_view skill) {
    if (SkillManager::Instance == nullptr) return nullptr;
    // The first match in list order wins; empty references are skipped before they are read.
    for (const auto& control : SkillManager::Instance->activeControlList) {
        if (control && ToString(control->skillName) == skill && control->gameObject().activeInHierarchy())
            return &control->gameObject();
    }
    return nullptr;
}
}  // namespace

// Takes 13 frames: one after the press, ten moves of one frame each, one resting at the target and
// one after the release. The rest lets the game see the pointer at its end point before it lets
// go.
void HeadlessGame::DragPointer(engine::Vec3 from, engine::Vec3 to) {
    engine::Input& input = world().input();
    input.PressPointer(from);
    Frames(1);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        // The cast makes this a float division; whole numbers would give 0 until the last step. A
        // drag from x 0 to x 5 moves by 0.5 a step and ends exactly on the target.
        input.MovePointer(engine::Vec3::Lerp(from, to, static_cast<float>(i) / kSteps));
        Frames(1);
    }
    Frames(1);
    input.ReleasePointer();
    Frames(1);
}

namespace {
host::GameHost::Options HostOptions(const HeadlessGame::Options& options) {
    host::GameHost::Options hosted;
    hosted.seed = options.seed;
    hosted.dataDir = options.dataDir;
    hosted.fps = options.fps;
    hosted.record = options.record;
    hosted.writesInBackground = options.writesInBackground;
    hosted.throwawayFolder = options.throwawayFolder;
    // Set here for every headless game, not taken from the caller's options.
    hosted.keepsAnalytics = true;
    return hosted;
}
}  // namespace

// The host receives the addresses of this object's log, audio, haptics and screen, so they must
// stay in place while it uses them. `fps` must not be 0, as the frame time is its reciprocal: 50
// gives 0.02 s.
HeadlessGame::HeadlessGame(const Options& options)
    : log(options.echoLog),
      frameTime_(1.0f / static_cast<float>(options.fps)),
      skipStillFrames_(options.skipStillFrames),
      host_(HostOptions(options), {&log, &audio, &haptics, &screen}) {
    // Attached only now because the world belongs to the host, which has to be built first.
    audio.attach(&host_.world());
}

HeadlessGame::~HeadlessGame() = default;

// Counts the frames for which the host returns false. Settle calls the host directly, so its
// frames never enter this count.
void HeadlessGame::Frame() {
    if (!host_.Frame(frameTime_, skipStillFrames_)) ++stillFrames_;
}

void HeadlessGame::Frames(long long count) {
    for (long long i = 0; i < count; ++i) Frame();
}

// Waits by the world's time, in whole frames, so it may run slightly past `seconds`. The small
// tolerance keeps a rounding error from costing an extra frame. `clock` counts from the start of
// the wait but can end it only while the time scale is 0: if time stops 0.4 s into a 1 s wait,
// about 0.6 s of frames remain.
void HeadlessGame::Wait(double seconds) {
    const double start = world().time();
    double clock = 0.0;
    // While the game's time stands still the clock on the wall still ends the wait.
    while (world().time() - start + 1e-9 < seconds &&
           !(world().timeScale() == 0.0f && clock + 1e-9 >= seconds)) {
        Frame();
        clock += frameTime_;
    }
}

bool HeadlessGame::Settle(double limit) {
    const double start = world().time();
    // An idle board still owes the game the press or release just given: a release left undelivered
    // would leave the card held, and refuse the next press.
    if (world().input().EventsPending()) host_.Frame(frameTime_, false);
    // Rest is tested before the limit, so a game that settles on the last allowed frame still
    // returns true, and one already at rest runs no frames here.
    while (!Settled(world())) {
        if (world().time() - start + 1e-9 >= limit) {
            log.Write("settle: the game was still busy after " + std::to_string(static_cast<int>(limit)) +
                      " s");
            return false;
        }
        // Passes false where Frame passes `skipStillFrames_`, so settling does not depend on that
        // option.
        host_.Frame(frameTime_, false);
    }
    return true;
}

bool HeadlessGame::Click(std::string_view name) {
    engine::GameObject* control = world().Find(name);
    if (control == nullptr) return false;
    // Recorded before the click acts, and only once the control is found; a host without a
    // recorder returns null.
    if (engine::Recorder* recorder = host_.recorder()) recorder->Click(name);
    world().Click(*control);
    Frames(1);
    return true;
}

// Returns an empty string when the script may go on and an error text otherwise. The numbers and
// text are used as they come, so the command must already carry what its kind needs.
std::string HeadlessGame::Execute(const ScriptCommand& command, std::ostream& out) {
    using Kind = ScriptCommand::Kind;
    engine::Input& input = world().input();
    switch (command.kind) {
        case Kind::Frames:
            Frames(static_cast<long long>(command.numbers[0]));
            break;
        case Kind::Wait:
            Wait(command.numbers[0]);
            break;
        case Kind::Press:
            input.PressPointer(Point(command));
            break;
        case Kind::Move:
            input.MovePointer(Point(command));
            break;
        case Kind::PressCell:
            input.PressPointer(CellCentre(command, 0));
            break;
        case Kind::MoveCell:
            input.MovePointer(CellCentre(command, 0));
            break;
        case Kind::Release:
            input.ReleasePointer();
            break;
        case Kind::Tap:
            input.PressPointer(Point(command));
            Frames(1);
            input.ReleasePointer();
            Frames(1);
            break;
        case Kind::Drag:
            DragPointer(CellCentre(command, 0), CellCentre(command, 2));
            break;
        case Kind::DragHand:
        case Kind::PressHand: {
            const engine::GameObject* card = HandCard(command.text);
            if (card == nullptr) {
                // The hand changes as the game goes; a script that asks too early is told, not stopped.
                world().LogLine("script line " + std::to_string(command.line) + ": the " + command.text +
                                " card is not shown in the hand");
                break;
            }
            if (command.kind == Kind::PressHand) {
                input.PressPointer(card->position());
            } else {
                // The start is passed by value, so the drag keeps its path even if the card moves
                // once it is picked up.
                DragPointer(card->position(), CellCentre(command, 0));
            }
            break;
        }
        case Kind::Key:
        case Kind::Hold: {
            // "SHIFT+TAB": Shift goes down first and up last, as fingers press them.
            const bool shifted = command.text.starts_with(kShiftPlus);
            // The prefix is 6 characters long, so "SHIFT+TAB" leaves "TAB"; a key without it is
            // used whole.
            const std::string key = shifted ? command.text.substr(kShiftPlus.size()) : command.text;
            if (shifted) input.PressKey("SHIFT");
            input.PressKey(key);
            if (command.kind == Kind::Key) {
                Frames(1);
            } else {
                Wait(command.numbers[0]);
            }
            input.ReleaseKey(key);
            if (shifted) input.ReleaseKey("SHIFT");
            break;
        }
        case Kind::FocusLost:
            world().SetFocus(false);
            break;
        case Kind::FocusGained:
            world().SetFocus(true);
            break;
        case Kind::Click:
            if (!Click(command.text))
                return "no shown control named '" + command.text + "' (" + ShownControls(world()) + ")";
            break;
        case Kind::ClickIfShown:
            // The result is dropped on purpose: a control that is not shown is no error for this
            // kind.
            Click(command.text);
            break;
        case Kind::Settle:
            Settle();
            break;
        case Kind::Dump:
            // Without a file name the dump goes to `out`; with one, a failed write is returned as
            // the command's error.
            if (command.text.empty()) {
                out << Dump() << '\n';
            } else {
                std::string error;
                if (!engine::WriteNamedFile(command.text, Dump() + '\n', &error)) return "the dump: " + error;
            }
            break;
        case Kind::Screenshot:
            // The text SaveScreenshot returns becomes the command's own result.
            return sdl::SaveScreenshot(world(), command.text, &log);
    }
    return {};
}

void HeadlessGame::Quit() {
    host_.Quit();
}

std::string HeadlessGame::Dump() const {
    return StateDump(*this);
}

}  // namespace epochs::headless
