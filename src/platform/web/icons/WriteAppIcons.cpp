// SPDX-License-Identifier: MIT
// Paints the page's icons at build time, under node: each argument SHAPE:SIDE (rounded, maskable or
// touch) becomes OUT/SHAPE-SIDE.rgba, the picture's straight RGBA bytes row after row, which the site's
// build turns into PNG files.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/AppIcon.hpp"

namespace {

using epochs::drawing::AppIconShape;

// Turns each SHAPE:SIDE argument into a raw RGBA file in the folder the first argument names.
// Arguments are handled one at a time, parsed, checked, painted and written, so a bad one stops
// the run but leaves the files of those before it. The exit code is 2 for wrong arguments and 1
// for a failed write.
std::optional<AppIconShape> ShapeNamed(std::string_view name) {
    if (name == "rounded") return AppIconShape::Rounded;
    if (name == "maskable") return AppIconShape::Maskable;
    if (name == "touch") return AppIconShape::Touch;
    return std::nullopt;
}

bool Write(const std::string& folder, std::string_view shapeName, AppIconShape shape, int side) {
    const epochs::drawing::Canvas canvas = epochs::drawing::PaintAppIcon(side, shape);
    std::vector<char> bytes;
    // The largest side main lets through, 1024, needs 4194304 bytes, which fits an int.
    bytes.reserve(static_cast<std::size_t>(side * side * 4));
    for (const std::uint32_t argb : canvas.Argb()) {
        // Takes red, green, blue, then alpha out of the packed ARGB value: 0xff102030 is written
        // as 10 20 30 ff.
        for (const int shift : {16, 8, 0, 24}) bytes.push_back(static_cast<char>((argb >> shift) & 0xffu));
    }
    const std::string file = folder + "/" + std::string(shapeName) + "-" + std::to_string(side) + ".rgba";
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened shows here as well, since the stream is then already failed.
    if (!out) std::cerr << "write-app-icons: cannot write " << file << '\n';
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: write-app-icons OUT SHAPE:SIDE...\n";
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        const auto colon = arg.find(':');
        // Without a colon this takes the whole argument, and the number below is left empty, which
        // from_chars reports as an error.
        const auto shape = ShapeNamed(arg.substr(0, colon));
        int side = 0;
        const std::string_view number = colon == std::string_view::npos ? "" : arg.substr(colon + 1);
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), side);
        // The end must be reached too, or "64px" would pass as 64.
        if (!shape || ec != std::errc{} || end != number.data() + number.size() || side < 16 || side > 1024) {
            std::cerr << "write-app-icons: '" << arg
                      << "' is no SHAPE:SIDE (rounded, maskable or touch; 16 to 1024)\n";
            return 2;
        }
        if (!Write(argv[1], arg.substr(0, colon), *shape, side)) return 1;
    }
    return 0;
}
