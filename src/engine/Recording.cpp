// SPDX-License-Identifier: MIT
#include "engine/Recording.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/Json.hpp"
#include "engine/NumberText.hpp"
#include "engine/World.hpp"

namespace engine {

namespace {

using Kind = RecordedEvent::Kind;

// Turns a run into text and back: Write puts out a line of JSON, then one line per event and a
// closing end line, and Read takes the same lines apart, stopping at the first bad one. While the
// run goes on, Recorder appends events to the Recording it was given, and Finish sets the end
// frame that Write puts last. Both directions share this table by index, so its order must stay
// that of RecordedEvent::Kind: "step" is at 8, as Kind::Step is. Changing a word makes existing
// recordings unreadable.
constexpr std::array<std::string_view, 11> kWords{"press",  "move",       "release",      "key-down",
                                                  "key-up", "focus-lost", "focus-gained", "click",
                                                  "step",   "device",     "cancel"};
// Indexed by the value of PointerDevice in DeviceName and turned back into it in DeviceNamed, so
// the order must follow that enum.
constexpr std::array<std::string_view, 3> kDevices{"none", "mouse", "touch"};

// Shortest text that reads back as the same float, so a replay feeds exactly what was fed.
std::string FloatText(float value) {
    // Infinity and NaN are written as 0, which keeps the line's word count and leaves a plain
    // number in it.
    return std::isfinite(value) ? ShortestText(value) : "0";
}

// The whole word must be the number. `value` counts only when this returns true: "12x" fails but
// may already have stored 12.
template <typename T>
bool ReadNumber(std::string_view word, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        const auto read = ParseDecimalFloat(word);
        if (read) value = *read;
        return read.has_value();
    } else {
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // Both tests are needed: "12x" converts without an error but stops at the x, while a
        // number too large for T is consumed to its end and reported only in `ec`.
        return ec == std::errc{} && end == word.data() + word.size();
    }
}

// Lines are quoted back in errors up to here, so a huge line makes a short message.
constexpr std::size_t kLongestQuote = 80;

// A line of 200 bytes comes back as its first 80, three dots and "(200 characters)".
std::string Quoted(std::string_view line) {
    if (line.size() <= kLongestQuote) return "'" + std::string(line) + "'";
    return "'" + std::string(line.substr(0, kLongestQuote)) + "...' (" + std::to_string(line.size()) +
           " characters)";
}

// The words of an event line; an event has at most five, so a sixth says the line is none.
struct Words {
    // Views into the line that was split, so they must not outlive it.
    std::array<std::string_view, 6> parts;
    std::size_t size = 0;
};

Words SplitWords(std::string_view line) {
    Words words;
    std::size_t at = 0;
    while (words.size < words.parts.size()) {
        // The carriage return counts as a blank, so lines ending in CR LF split into the same
        // words.
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) break;
        // The last word has no blank after it; the search then gives npos, which the minimum turns
        // into the line's length.
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.parts[words.size++] = line.substr(at, end - at);
        at = end;
    }
    return words;
}

std::optional<Kind> KindOf(std::string_view word) {
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (kWords[i] == word) return static_cast<Kind>(i);
    }
    return std::nullopt;
}

// Read takes everything up to the first newline as the header, so this text has to stay on one
// line. A run without a starting save still writes the key, as null, because ReadHeader insists on
// it; a missing date is simply left out.
std::string Header(const Recording& recording) {
    json::Writer w;
    w.BeginObject();
    w.Key("epochsReplay");
    w.Int(1);
    w.Key("version");
    w.String(recording.version);
    w.Key("seed");
    // As text: a seed may exceed what a JSON integer holds.
    w.String(std::to_string(recording.seed));
    w.Key("fps");
    w.Int(recording.fps);
    w.Key("startingSave");
    if (recording.startingSave) {
        w.String(*recording.startingSave);
    } else {
        w.Null();
    }
    if (recording.date) {
        w.Key("date");
        w.String(*recording.date);
    }
    w.EndObject();
    return w.str();
}

// Returns an empty text on success and the reason otherwise, as ReadEndFrame and ReadEvent do. It
// must run before them, since their frame bound depends on the fps read here.
std::string ReadHeader(std::string_view line, Recording& recording) {
    // The starting save is the largest member: a save's own bound, with room for its escapes.
    json::Limits limits;
    limits.maxBytes = Recording::kMostHeaderBytes;
    limits.maxDepth = 4;
    limits.maxElements = 64;
    std::string error;
    const auto header = json::Parse(line, &error, limits);
    if (!header || !header->is_object())
        return "the first line is not a replay header" + (error.empty() ? "" : " (" + error + ")");
    const json::Value* mark = json::Find(*header, "epochsReplay");
    if (mark == nullptr || !mark->is_number_integer() || mark->get<std::int64_t>() != 1)
        return "not a replay file of this game";
    const json::Value* version = json::Find(*header, "version");
    const json::Value* seed = json::Find(*header, "seed");
    const json::Value* fps = json::Find(*header, "fps");
    const json::Value* save = json::Find(*header, "startingSave");
    // Each test guards those after it: presence, then type, then value. The bounds on fps keep it
    // from being zero, which Recorder divides by, and make the later cast to int exact.
    if (version == nullptr || !version->is_string() || seed == nullptr || !seed->is_string() ||
        !ReadNumber(seed->get<std::string>(), recording.seed) || fps == nullptr ||
        !fps->is_number_integer() || fps->get<std::int64_t>() < 1 || fps->get<std::int64_t>() > 1000 ||
        save == nullptr || !(save->is_null() || save->is_string())) {
        return "the replay header lacks its version, seed, fps or starting save";
    }
    // Optional, for the recordings made before it was noted; its form is for the game to judge.
    const json::Value* date = json::Find(*header, "date");
    if (date != nullptr && !date->is_null()) {
        if (!date->is_string()) return "the replay header's date is not a text";
        recording.date = date->get<std::string>();
    }
    recording.version = version->get<std::string>();
    recording.fps = static_cast<int>(fps->get<std::int64_t>());
    if (save->is_string()) recording.startingSave = save->get<std::string>();
    return {};
}

std::string ReadEndFrame(std::string_view word, Recording& recording) {
    if (!ReadNumber(word, recording.endFrame) || recording.endFrame < 0) return "a bad end frame";
    if (recording.endFrame > recording.LongestFrames()) {
        return "the end frame " + std::string(word) + " is past any real game (at most " +
               std::to_string(recording.LongestFrames()) +
               " frames: " + std::to_string(Recording::kLongestDays) + " days at " +
               std::to_string(recording.fps) + " frames a second)";
    }
    return {};
}

// Appends the line's event only after every check has passed. "120 press 1.5 -2 0" splits into
// five words and becomes a Press on frame 120 at (1.5, -2, 0); "end 300" sets the end frame
// instead.
std::string ReadEvent(std::string_view line, Recording& recording) {
    const Words words = SplitWords(line);
    const auto& parts = words.parts;
    if (words.size == 2 && parts[0] == "end") return ReadEndFrame(parts[1], recording);
    RecordedEvent event;
    const std::optional<Kind> kind = words.size >= 2 ? KindOf(parts[1]) : std::nullopt;
    if (!kind || !ReadNumber(parts[0], event.frame) || event.frame < 0)
        return "not an event: " + Quoted(line);
    if (event.frame > recording.LongestFrames()) return "an event past any real game: " + Quoted(line);
    // Equal frames are fine, as several events may precede one step. The order kept here lets Read
    // compare just the last event with the end frame.
    if (!recording.events.empty() && event.frame < recording.events.back().frame)
        return "events out of frame order";
    if (recording.events.size() >= Recording::kMostEvents)
        return "more than " + std::to_string(Recording::kMostEvents) + " events, more than a real game has";
    event.kind = *kind;
    // Release, the focus changes and Cancel have only a frame and a word. The other kinds raise
    // this count and read their values only when it matches; a wrong count falls through to the
    // check below the switch.
    std::size_t wanted = 2;
    switch (event.kind) {
        case Kind::Press:
        case Kind::Move:
            wanted = 5;
            if (words.size == wanted &&
                !(ReadNumber(parts[2], event.at.x) && ReadNumber(parts[3], event.at.y) &&
                  ReadNumber(parts[4], event.at.z)))
                return "a bad position: " + Quoted(line);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
        case Kind::Click:
            wanted = 3;
            if (words.size == wanted) event.text = std::string(parts[2]);
            break;
        case Kind::Device:
            wanted = 3;
            if (words.size == wanted) {
                if (!DeviceNamed(parts[2])) return "an unknown pointer device: " + Quoted(line);
                event.text = std::string(parts[2]);
            }
            break;
        case Kind::Step:
            wanted = 3;
            // Written as a negated comparison so that NaN, which fails every comparison, is
            // refused too. Both 0 and 1 are accepted.
            if (words.size == wanted &&
                (!ReadNumber(parts[2], event.dt) || !(event.dt >= 0.0f) || event.dt > 1.0f))
                return "a bad step: " + Quoted(line);
            break;
        default:
            break;
    }
    if (words.size != wanted) return "not an event: " + Quoted(line);
    recording.events.push_back(std::move(event));
    return {};
}

}  // namespace

// The value is used as an index without a check, so it must be one of the three named in kDevices.
std::string_view DeviceName(PointerDevice device) {
    return kDevices[static_cast<std::size_t>(device)];
}

std::optional<PointerDevice> DeviceNamed(std::string_view name) {
    for (std::size_t i = 0; i < kDevices.size(); ++i) {
        if (kDevices[i] == name) return static_cast<PointerDevice>(i);
    }
    return std::nullopt;
}

// Checks no bounds itself; Read does. A key event comes out as "12 key-down A", and the end line
// is always written because Read refuses a text without it.
std::string Recording::Write() const {
    std::string out = Header(*this);
    out += '\n';
    for (const RecordedEvent& event : events) {
        out += std::to_string(event.frame);
        out += ' ';
        out += kWords[static_cast<std::size_t>(event.kind)];
        switch (event.kind) {
            case Kind::Press:
            case Kind::Move:
                out +=
                    ' ' + FloatText(event.at.x) + ' ' + FloatText(event.at.y) + ' ' + FloatText(event.at.z);
                break;
            case Kind::KeyDown:
            case Kind::KeyUp:
            case Kind::Click:
            case Kind::Device:
                // ReadEvent wants exactly three words on these lines, so the text has to be a
                // single word without blanks.
                out += ' ' + event.text;
                break;
            case Kind::Step:
                out += ' ' + FloatText(event.dt);
                break;
            default:
                break;
        }
        out += '\n';
    }
    out += "end " + std::to_string(endFrame) + '\n';
    return out;
}

// At 60 frames a second this is 160,704,000; at the highest accepted rate, 1000, it is
// 2,678,400,000, which needs the 64-bit type.
std::int64_t Recording::LongestFrames() const {
    return static_cast<std::int64_t>(fps) * kLongestDays * 24 * 3600;
}

// On success `error` is left empty, since each line read overwrites it.
std::optional<Recording> Recording::Read(std::string_view text, std::string& error) {
    Recording recording;
    std::int64_t number = 0;
    bool ended = false;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline takes the rest of the text, and a final newline does not
        // start another line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (number == 1) {
            error = ReadHeader(line, recording);
        } else if (ended) {
            error = "lines after the end";
        } else if (!line.empty()) {
            error = ReadEvent(line, recording);
            ended = line.starts_with("end ");
        }
        if (!error.empty()) {
            error = "line " + std::to_string(number) + ": " + error;
            return std::nullopt;
        }
    }
    if (number == 0) {
        error = "the file is empty";
        return std::nullopt;
    }
    if (!ended) {
        error = "the recording has no end line (cut short?)";
        return std::nullopt;
    }
    if (!recording.events.empty() && recording.events.back().frame > recording.endFrame) {
        error = "events after the end frame";
        return std::nullopt;
    }
    return recording;
}

// The recording's fps must be set, and not zero, before this runs. World and recording are held by
// reference and have to outlive the recorder. lastStep_ starts at the fixed step, so a run that
// never leaves it notes no steps.
Recorder::Recorder(World& world, Recording& recording)
    : world_(world),
      recording_(recording),
      fixedStep_(1.0f / static_cast<float>(recording.fps)),
      lastStep_(fixedStep_) {
    world_.input().SetListener(this);
    focus_ = ScopedConnection(world_.focusChanged, world_.focusChanged.Subscribe([this](bool focused) {
        Add({world_.frame(), focused ? Kind::FocusGained : Kind::FocusLost, {}, {}, 0.0f});
    }));
}

Recorder::~Recorder() {
    world_.input().SetListener(nullptr);
}

void Recorder::PointerEvent(Pointer event, Vec3 world) {
    const Kind kind = event == Pointer::Press     ? Kind::Press
                      : event == Pointer::Move    ? Kind::Move
                      : event == Pointer::Release ? Kind::Release
                                                  : Kind::Cancel;
    // Only press and move lines carry coordinates, so the other kinds get a zero position rather
    // than one that Write would drop.
    const bool placed = kind == Kind::Press || kind == Kind::Move;
    Add({world_.frame(), kind, placed ? world : Vec3{}, {}, 0.0f});
}

void Recorder::KeyEvent(const std::string& key, bool down) {
    Add({world_.frame(), down ? Kind::KeyDown : Kind::KeyUp, {}, key, 0.0f});
}

void Recorder::DeviceEvent(PointerDevice device) {
    Add({world_.frame(), Kind::Device, {}, std::string(DeviceName(device)), 0.0f});
}

void Recorder::Click(std::string_view name) {
    Add({world_.frame(), Kind::Click, {}, std::string(name), 0.0f});
}

// Notes changes of length, not each odd step: after 1/60, the steps 0.02, 0.02, 1/60 give two
// events, one for the first 0.02 and one for the return to 1/60. A noted length therefore holds
// until the next step event.
void Recorder::Step(float dt) {
    if (dt == lastStep_) return;
    lastStep_ = dt;
    Add({world_.frame(), Kind::Step, {}, {}, dt});
}

// Belongs after the last step and before Write: an end frame left at 0 makes Read refuse any
// recording with later events.
void Recorder::Finish() {
    recording_.endFrame = world_.frame();
}

void Recorder::Add(RecordedEvent event) {
    recording_.events.push_back(std::move(event));
}

}  // namespace engine
