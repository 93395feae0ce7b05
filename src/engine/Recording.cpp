/*
 * Turns a run into text and back: a JSON header line, then events as frame, word and arguments,
 * then an end line. Recorder listens to a world's input and focus and appends events, stamped with
 * the world's current frame, to a Recording the caller owns. Write and Read mirror each other, so
 * a new kind of event needs its word, its arguments in Write and its case in ReadEvent. Finish has
 * to come before Write, since it sets the frame that the end line carries.
 */
#include "engine/Recording.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <type_traits>

#include "engine/Json.hpp"
#include "engine/NumberText.hpp"
#include "engine/World.hpp"

namespace engine {

namespace {

using Kind = RecordedEvent::Kind;

// Indexed by Kind, and cast back to it by KindOf, so the words must stand in the enum's order:
// Move is 1 and is written as "move".
constexpr std::array<std::string_view, 10> kWords{"press",  "move",       "release",      "key-down",
                                                  "key-up", "focus-lost", "focus-gained", "click",
                                                  "step",   "device"};
// The order must follow PointerDevice's values, which DeviceName uses as an index and DeviceNamed
// casts back to.
constexpr std::array<std::string_view, 3> kDevices{"none", "mouse", "touch"};

// Shortest text that reads back as the same float, so a replay feeds exactly what was fed.
std::string FloatText(float value) {
    // The reader takes no inf or nan, so a non-finite value is written as 0 to keep the line
    // readable.
    return std::isfinite(value) ? ShortestText(value) : "0";
}

// The whole word has to be a number: "12x" fails even though from_chars reads the 12. An integer
// value has then already been overwritten, whereas a failed float leaves it as it was.
template <typename T>
bool ReadNumber(const std::string& word, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        const auto read = ParseDecimalFloat(word);
        if (read) value = *read;
        return read.has_value();
    } else {
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        return ec == std::errc{} && end == word.data() + word.size();
    }
}

std::optional<Kind> KindOf(std::string_view word) {
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (kWords[i] == word) return static_cast<Kind>(i);
    }
    return std::nullopt;
}

std::string Header(const Recording& recording) {
    json::Writer w;
    w.BeginObject();
    w.Key("epochsReplay");
    // ReadHeader accepts only this number, so the two must change together.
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
    w.EndObject();
    return w.str();
}

// Returns an empty string on success and the reason otherwise. The seed is read into the recording
// while the fields are still being checked, so a refused header may leave it set; Read then drops
// the whole recording.
std::string ReadHeader(const std::string& line, Recording& recording) {
    std::string error;
    const auto header = json::Parse(line, &error);
    if (!header || !header->is_object())
        return "the first line is not a replay header" + (error.empty() ? "" : " (" + error + ")");
    const json::Value* mark = json::Find(*header, "epochsReplay");
    if (mark == nullptr || !mark->is_number_integer() || mark->get<std::int64_t>() != 1)
        return "not a replay file of this game";
    const json::Value* version = json::Find(*header, "version");
    const json::Value* seed = json::Find(*header, "seed");
    const json::Value* fps = json::Find(*header, "fps");
    const json::Value* save = json::Find(*header, "startingSave");
    if (version == nullptr || !version->is_string() || seed == nullptr || !seed->is_string() ||
        !ReadNumber(seed->get<std::string>(), recording.seed) || fps == nullptr ||
        !fps->is_number_integer() || fps->get<std::int64_t>() < 1 || fps->get<std::int64_t>() > 1000 ||
        save == nullptr || !(save->is_null() || save->is_string())) {
        return "the replay header lacks its version, seed, fps or starting save";
    }
    recording.version = version->get<std::string>();
    recording.fps = static_cast<int>(fps->get<std::int64_t>());
    if (save->is_string()) recording.startingSave = save->get<std::string>();
    return {};
}

// Splits the line at white space and appends one event or sets the end frame; an empty result
// means success. "120 move 1 2 0" becomes a Move at frame 120 with position (1, 2, 0). The event
// is added only once its checks have passed.
std::string ReadEvent(const std::string& line, Recording& recording) {
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.size() == 2 && parts[0] == "end") {
        if (!ReadNumber(parts[1], recording.endFrame) || recording.endFrame < 0) return "a bad end frame";
        return {};
    }
    RecordedEvent event;
    const std::optional<Kind> kind = parts.size() >= 2 ? KindOf(parts[1]) : std::nullopt;
    if (!kind || !ReadNumber(parts[0], event.frame) || event.frame < 0) return "not an event: '" + line + "'";
    // Equal frames are allowed, as several events may precede one step.
    if (!recording.events.empty() && event.frame < recording.events.back().frame)
        return "events out of frame order";
    event.kind = *kind;
    // Counts the words of the line, the frame and the event's word included. Kinds with arguments
    // raise it and look at their parts only when the count fits; the check after the switch
    // refuses the rest.
    std::size_t wanted = 2;
    switch (event.kind) {
        case Kind::Press:
        case Kind::Move:
            wanted = 5;
            if (parts.size() == wanted &&
                !(ReadNumber(parts[2], event.at.x) && ReadNumber(parts[3], event.at.y) &&
                  ReadNumber(parts[4], event.at.z)))
                return "a bad position: '" + line + "'";
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
        case Kind::Click:
            wanted = 3;
            if (parts.size() == wanted) event.text = parts[2];
            break;
        case Kind::Device:
            wanted = 3;
            if (parts.size() == wanted) {
                if (!DeviceNamed(parts[2])) return "an unknown pointer device: '" + line + "'";
                event.text = parts[2];
            }
            break;
        case Kind::Step:
            wanted = 3;
            // Lengths from 0 to 1 pass; the negated comparison would refuse a NaN as well.
            if (parts.size() == wanted &&
                (!ReadNumber(parts[2], event.dt) || !(event.dt >= 0.0f) || event.dt > 1.0f))
                return "a bad step: '" + line + "'";
            break;
        default:
            break;
    }
    if (parts.size() != wanted) return "not an event: '" + line + "'";
    recording.events.push_back(std::move(event));
    return {};
}

}  // namespace

std::string_view DeviceName(PointerDevice device) {
    return kDevices[static_cast<std::size_t>(device)];
}

std::optional<PointerDevice> DeviceNamed(std::string_view name) {
    for (std::size_t i = 0; i < kDevices.size(); ++i) {
        if (kDevices[i] == name) return static_cast<PointerDevice>(i);
    }
    return std::nullopt;
}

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

// Stops at the first bad line and puts its number, counted from 1, before the reason. Blank lines
// between the header and the end line are skipped.
std::optional<Recording> Recording::Read(std::string_view text, std::string& error) {
    Recording recording;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    bool ended = false;
    while (std::getline(lines, line)) {
        ++number;
        if (number == 1) {
            error = ReadHeader(line, recording);
        } else if (ended) {
            error = "lines after the end";
        } else if (!line.empty()) {
            error = ReadEvent(line, recording);
            ended = line.rfind("end ", 0) == 0;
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
    // Without this check a truncated file would pass as a shorter run.
    if (!ended) {
        error = "the recording has no end line (cut short?)";
        return std::nullopt;
    }
    // ReadEvent keeps the frames in order, so testing the last event covers them all.
    if (!recording.events.empty() && recording.events.back().frame > recording.endFrame) {
        error = "events after the end frame";
        return std::nullopt;
    }
    return recording;
}

// Keeps references to both arguments, so they must outlive it. The fixed step is worked out here,
// so fps must already be set and not zero: 60 gives 1/60 of a second.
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
    const Kind kind = event == Pointer::Press  ? Kind::Press
                      : event == Pointer::Move ? Kind::Move
                                               : Kind::Release;
    // A release is kept without its position, matching Write, which puts none on its line.
    Add({world_.frame(), kind, kind == Kind::Release ? Vec3{} : world, {}, 0.0f});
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

void Recorder::Step(float dt) {
    // Only a change of length is noted, and a return to the fixed step counts as one. At 60 fps,
    // steps of 1/60, 0.05, 0.05 and 1/60 add two events, 0.05 and then 1/60, so a noted length
    // holds until the next one.
    if (dt == lastStep_) return;
    lastStep_ = dt;
    Add({world_.frame(), Kind::Step, {}, {}, dt});
}

void Recorder::Finish() {
    recording_.endFrame = world_.frame();
}

void Recorder::Add(RecordedEvent event) {
    recording_.events.push_back(std::move(event));
}

}  // namespace engine
