// SPDX-License-Identifier: MIT
#include "platform/sdl/RendererMemory.hpp"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/FileAccess.hpp"
#include "engine/Json.hpp"

namespace epochs::sdl {

namespace {

// Anything larger is not a file this class wrote, nor a device's attribute in /sys.
constexpr std::size_t kMostBytes = 4096;

// A file that cannot be read gives an empty string. Cutting at the newline keeps the line ending
// of a /sys attribute out of the key; without a newline the whole text is returned.
std::string FirstLine(const std::filesystem::path& file) {
    const std::string text = engine::ReadRegularFile(file, kMostBytes).value_or("");
    return text.substr(0, text.find('\n'));
}

}  // namespace

std::optional<bool> RendererMemory::OnlyCpuOpenGl(std::int64_t now) const {
    const std::optional<std::string> text = folder_.Read(kFileName, nullptr, kMostBytes);
    if (!text) return std::nullopt;
    const std::optional<engine::json::Value> kept = engine::json::Parse(*text);
    if (!kept) return std::nullopt;
    const engine::json::Value* machine = engine::json::Find(*kept, "machine");
    const engine::json::Value* onlyCpu = engine::json::Find(*kept, "onlyCpuOpenGl");
    const engine::json::Value* found = engine::json::Find(*kept, "foundAt");
    // Each value is checked for presence and type before it is read, and the machine text must
    // match exactly, so a file that parses but has another shape counts as no answer.
    if (machine == nullptr || !machine->is_string() || *machine != machine_ || onlyCpu == nullptr ||
        !onlyCpu->is_boolean() || found == nullptr || !found->is_number_integer()) {
        return std::nullopt;
    }
    // Both ends are checked before the difference is taken: a hostile time must not overflow it.
    const std::int64_t foundAt = found->get<std::int64_t>();
    // A time in the future, as after the clock was set back, is refused too. The limit is
    // 2,592,000 seconds: with now at 10,000,000, an answer from 7,408,000 still counts and one
    // from 7,407,999 does not.
    if (foundAt > now || foundAt < now - kForgetAfterSeconds) return std::nullopt;
    return onlyCpu->get<bool>();
}

// Writes the three members OnlyCpuOpenGl insists on; the names and types must stay the same in
// both.
void RendererMemory::Remember(bool onlyCpuOpenGl, std::int64_t now) const {
    engine::json::Writer out;
    out.BeginObject();
    out.Key("machine");
    out.String(machine_);
    out.Key("onlyCpuOpenGl");
    out.Bool(onlyCpuOpenGl);
    out.Key("foundAt");
    out.Int(now);
    out.EndObject();
    folder_.Write(kFileName, out.str());
}

std::string GraphicsMachineKey() {
    std::string key;
    std::error_code ignored;
    std::vector<std::string> devices;
    // With the error code passed in, a folder that cannot be opened yields no entries instead of
    // throwing, and the key is made from the kernel and settings alone.
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/drm", ignored)) {
        const std::string name = entry.path().filename().string();
        // The cards themselves, not their connectors ("card0-HDMI-A-1") or render nodes.
        if (name.rfind("card", 0) != 0 || name.find('-') != std::string::npos) continue;
        const std::filesystem::path device = entry.path() / "device";
        // The link's target ends in the driver's name, and only that last part goes into the key.
        // A failed read leaves it empty.
        const std::filesystem::path driver = std::filesystem::read_symlink(device / "driver", ignored);
        devices.push_back(name + ":" + FirstLine(device / "vendor") + ":" + FirstLine(device / "device") +
                          ":" + driver.filename().string());
    }
    // Directory entries come in no fixed order; sorting gives the same machine the same key at
    // each launch.
    std::sort(devices.begin(), devices.end());
    for (const std::string& device : devices) key += device + ";";
    utsname system{};
    if (uname(&system) == 0) key += std::string("kernel=") + system.release + ";";
    for (const char* setting :
         {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
          "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME"}) {
        // An unset variable adds nothing, while one set to an empty value still adds its name and
        // "=", so the two cases give different keys.
        if (const char* value = std::getenv(setting)) key += std::string(setting) + "=" + value + ";";
    }
    return key;
}

}  // namespace epochs::sdl
