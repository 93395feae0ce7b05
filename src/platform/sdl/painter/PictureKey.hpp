// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Drawing.hpp"

namespace epochs::sdl {

// What a kept picture was painted from, as plain numbers: looked up for every shape in every repaint,
// so it is compared field by field rather than written out as text. Every field a picture's pixels
// depend on has one of its own, and the kind keeps pictures of different makings apart, so two keys
// are equal only when they paint the same picture; a field a kind does not use stays 0.
struct PictureKey {
    enum class Kind : std::uint8_t { Solid, Shape, Disc, Ring, Icon };
    Kind kind = Kind::Solid;
    bool circle = false;  // a Shape's: a circle, else a rounded rectangle
    bool framed = false;  // a Shape's: drawn with its outline
    std::int32_t w = 0;   // a Shape's or an Icon's size in pixels
    std::int32_t h = 0;
    std::int32_t radius = 0;  // a Shape's corner in quarter pixels; a Disc's or a Ring's in pixels
    std::int32_t band = 0;    // a Shape's frame in quarter pixels; a Ring's in pixels
    std::int32_t cut = 0;     // a Shape's shown width in quarter pixels, when it is partly filled
    std::uint32_t color = 0;
    std::uint32_t outline = 0;
    const void* source = nullptr;  // an Icon's shapes: one per icon, however it was named

    static std::uint32_t Packed(engine::Color c) {
        return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
               (static_cast<std::uint32_t>(c.b) << 8) | c.a;
    }
    // A square of one opaque colour.
    static PictureKey Solid(engine::Color opaque) {
        PictureKey key;
        key.color = Packed({opaque.r, opaque.g, opaque.b, 255});
        return key;
    }
    // A filled disc of `radius` pixels.
    static PictureKey Disc(int radius, engine::Color color) {
        PictureKey key;
        key.kind = Kind::Disc;
        key.radius = radius;
        key.color = Packed(color);
        return key;
    }
    // A ring `band` pixels wide just inside a circle of `radius` pixels.
    static PictureKey Ring(int radius, int band, engine::Color outline) {
        PictureKey key;
        key.kind = Kind::Ring;
        key.radius = radius;
        key.band = band;
        key.outline = Packed(outline);
        return key;
    }
    // An icon's shapes painted `side` pixels square in `tint`.
    static PictureKey Icon(const void* shapes, int side, engine::Color tint) {
        PictureKey key;
        key.kind = Kind::Icon;
        key.source = shapes;
        key.w = key.h = side;
        key.color = Packed(tint);
        return key;
    }

    friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

struct PictureKeyHash {
    std::size_t operator()(const PictureKey& key) const {
        // Each field stirred in turn (a 64-bit multiply and a shift): cheap, and the fields of a board's
        // pictures, mostly small sizes and a few colours, spread over the buckets.
        std::uint64_t h = static_cast<std::uint64_t>(key.kind) | (std::uint64_t{key.circle} << 8) |
                          (std::uint64_t{key.framed} << 9);
        const auto mix = [&h](std::uint64_t v) {
            h = (h ^ v) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        };
        mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.w)) << 32) |
            static_cast<std::uint32_t>(key.h));
        mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.radius)) << 32) |
            static_cast<std::uint32_t>(key.band));
        mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.cut)) << 32) | key.color);
        mix((static_cast<std::uint64_t>(key.outline) << 32) ^ reinterpret_cast<std::uintptr_t>(key.source));
        return static_cast<std::size_t>(h);
    }
};

}  // namespace epochs::sdl
