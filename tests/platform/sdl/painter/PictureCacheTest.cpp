// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/PictureCache.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/painter/PictureKey.hpp"
#include "platform/sdl/painter/PicturePieces.hpp"

namespace epochs::sdl {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Renderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

// One sample picture: a label for failure messages, its size in pixels and the function that
// paints it. The same function serves PixelsOf, which wants the raw pixels, and PictureCache::Get,
// which wants a texture, so both tests below judge the same pictures.
struct Painted {
    const char* what;
    int w;
    int h;
    std::function<void(drawing::Canvas&)> paint;
};

// Pictures as the board has them: opaque with soft corners, round, rings that are see-through inside,
// thin strokes, wholly opaque, wholly see-through, and pixels of every alpha.
std::vector<Painted> Pictures() {
    // Fully opaque, so where a picture painted only with this colour has a partial alpha, that
    // comes from a softened edge and not from the colour.
    const engine::Color colour{200, 120, 40, 255};
    return {
        {"card", 58, 58,
         [=](drawing::Canvas& c) {
             c.RoundedRect({0, 0, 58, 58}, 8.3f, colour);
         }},
        {"framed card", 70, 66,
         [=](drawing::Canvas& c) {
             // Inset by one pixel on each side, the fill's own soft edge ends up beneath the 2.5
             // pixel frame painted next.
             c.RoundedRect({1, 1, 68, 64}, 9.0f, colour);
             c.RoundedRect({0, 0, 70, 66}, 10.0f, {20, 20, 20, 255}, 2.5f);
         }},
        {"disc", 25, 25,
         [=](drawing::Canvas& c) {
             c.Ellipse({12.5f, 12.5f}, 12.5f, 12.5f, 0.0f, colour);
         }},
        {"ring", 36, 36,
         [=](drawing::Canvas& c) {
             // The last argument is the width of the line: 3 pixels are painted inside the rim and
             // the middle stays see-through, where the disc above is filled.
             c.Ellipse({18, 18}, 18, 18, 0.0f, colour, 3.0f);
         }},
        {"stroke", 40, 40,
         [=](drawing::Canvas& c) {
             c.Capsule({4, 30}, {35, 8}, 3.0f, colour);
         }},
        {"see-through card", 50, 30,
         [](drawing::Canvas& c) {
             // With an alpha of 140 no pixel here reaches 255, so a single piece marked opaque
             // would fail the first test.
             c.RoundedRect({0, 0, 50, 30}, 6.0f, {90, 200, 90, 140});
         }},
        {"solid", 64, 64,
         [=](drawing::Canvas& c) {
             c.RoundedRect({0, 0, 64, 64}, 0.0f, colour);
         }},
        {"nothing", 20, 20, [](drawing::Canvas&) {}},
        {"one pixel", 1, 1,
         [=](drawing::Canvas& c) {
             c.RoundedRect({0, 0, 1, 1}, 0.0f, colour);
         }},
    };
}

// Paints the picture on a fresh canvas, past the cache. The result holds one 32-bit value per
// pixel, row after row, with alpha in the top byte; the tests index it as y * w + x.
std::vector<std::uint32_t> PixelsOf(const Painted& picture) {
    drawing::Canvas canvas(picture.w, picture.h);
    picture.paint(canvas);
    return canvas.Argb();
}

TEST(PicturePieces, HoldEveryPixelThatShowsOnceAndCopyOnlyOpaqueOnes) {
    for (const Painted& picture : Pictures()) {
        SCOPED_TRACE(picture.what);
        const std::vector<std::uint32_t> argb = PixelsOf(picture);
        // Counts for each pixel how many pieces cover it.
        std::vector<int> held(argb.size(), 0);
        const std::vector<PicturePiece> pieces = CutIntoPieces(argb, picture.w, picture.h);
        for (const PicturePiece& piece : pieces) {
            const SDL_Rect& r = piece.from;
            // An ASSERT, not an EXPECT: a piece reaching outside the picture would make the loops
            // below read and write past the ends of argb and held, so the test has to stop here.
            ASSERT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= picture.w &&
                        r.y + r.h <= picture.h);
            for (int y = r.y; y < r.y + r.h; ++y) {
                for (int x = r.x; x < r.x + r.w; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * picture.w + x;
                    ++held[i];
                    // A piece marked opaque is copied without blending. One pixel in it with an
                    // alpha below 255 would replace the ground that should shine through.
                    if (piece.opaque) {
                        EXPECT_EQ(argb[i] >> 24, 0xFFu) << x << "," << y;
                    }
                }
            }
        }
        // A pixel that shows must lie in exactly one piece. In none it would be missing; in two it
        // would be blended twice, and an alpha of 140 would then cover about 80 percent of the
        // ground instead of 55.
        for (std::size_t i = 0; i < argb.size(); ++i) {
            if (argb[i] >> 24 != 0) {
                EXPECT_EQ(held[i], 1) << "pixel " << i;
            }
            // Wholly see-through pixels may be left out or taken along in a piece, but even they
            // may not be held twice.
            EXPECT_LE(held[i], 1) << "pixel " << i;
        }
        // A few pieces, not one a row.
        EXPECT_LE(pieces.size(), 16u);
    }
}

// Drawn piece by piece, a picture leaves the pixels one blended copy of it leaves, over any ground, on
// the formats a window's surface comes in, whole or in part and clipped or not.
TEST(PicturePieces, DrawnInPiecesLeaveThePixelsOfOneBlendedCopy) {
    constexpr int kWidth = 120;
    constexpr int kHeight = 100;
    const Uint32 formats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};
    struct Placing {
        const char* what;
        bool part;  // only its lower right quarter
        SDL_Rect clip;
    };
    // Pictures are drawn at 11, 7, so the second placing cuts off their first two columns and
    // first ten rows. The last one can hide everything: the lower right quarter of the 25 pixel
    // disc is 13 by 13 and fills rows 7 to 19, while the clip starts at row 20.
    const Placing placings[] = {
        {"whole", false, {0, 0, kWidth, kHeight}},
        {"clipped", false, {13, 17, 21, 19}},
        {"a part", true, {0, 0, kWidth, kHeight}},
        {"a part clipped", true, {20, 20, 9, 30}},
    };
    for (const Uint32 format : formats) {
        for (const Painted& picture : Pictures()) {
            for (const Placing& placing : placings) {
                SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ", " + picture.what + ", " +
                             placing.what);
                // The size is what remains after halving, so odd sizes lose nothing: 25 gives a
                // start of 12 and a width of 13. The one pixel picture gives a start of 0 and a
                // width of 1, never an empty rectangle.
                const SDL_Rect from = placing.part
                                          ? SDL_Rect{picture.w / 2, picture.h / 2, picture.w - picture.w / 2,
                                                     picture.h - picture.h / 2}
                                          : SDL_Rect{0, 0, picture.w, picture.h};
                const SDL_Point at{11, 7};
                // Each run builds its own surface, renderer and cache, so the two ways of drawing
                // cannot influence each other. On return the cache goes first, then the renderer,
                // while the surface moves out to the caller.
                const auto draw = [&](bool inPieces) {
                    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format),
                                    &SDL_FreeSurface);
                    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
                    // A ground that changes from pixel to pixel shows a wrong blend that a plain
                    // one could hide. The product is unsigned and may wrap. Pixels are indexed
                    // without the pitch, which works because rows of four-byte pixels need no
                    // padding.
                    for (int i = 0; i < kWidth * kHeight; ++i)
                        pixels[i] = 0x01000193u * static_cast<std::uint32_t>(i + 7);
                    Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
                    SDL_RenderSetClipRect(renderer.get(), &placing.clip);
                    PictureCache pictures(renderer.get());
                    // One key will do for every picture, because this cache lives for a single
                    // drawing. In a cache shared between pictures the second Get would return the
                    // first picture.
                    const PictureCache::Picture* kept =
                        pictures.Get(PictureKey::Disc(1, {}), picture.w, picture.h, picture.paint);
                    EXPECT_NE(kept, nullptr);
                    // ASSERT macros return without a value, which a lambda returning a Surface
                    // cannot do, so it leaves by hand.
                    if (kept == nullptr) return surface;
                    if (inPieces) {
                        CopyPicture(renderer.get(), *kept, from, at, placing.clip);
                    } else {
                        // Same size as the source rectangle, so SDL does not scale and the pixels
                        // can be compared one to one.
                        const SDL_Rect to{at.x, at.y, from.w, from.h};
                        SDL_RenderCopy(renderer.get(), kept->texture, &from, &to);
                    }
                    // SDL queues drawing commands; only after the flush does the surface hold the
                    // finished picture.
                    SDL_RenderFlush(renderer.get());
                    return surface;
                };
                const Surface pieces = draw(true);
                const Surface whole = draw(false);
                // The fourth byte of a pixel without alpha is never shown; SDL's copy and blend fill it
                // differently.
                const std::uint32_t shown = format == SDL_PIXELFORMAT_RGB888 ? 0x00FFFFFFu : 0xFFFFFFFFu;
                // Counted first and checked once, so a mismatch reports one number instead of up
                // to 12000 failures.
                int differing = 0;
                for (int i = 0; i < kWidth * kHeight; ++i) {
                    if ((static_cast<const std::uint32_t*>(pieces->pixels)[i] & shown) !=
                        (static_cast<const std::uint32_t*>(whole->pixels)[i] & shown))
                        ++differing;
                }
                EXPECT_EQ(differing, 0);
            }
        }
    }
}

// Keys that differ in any one thing a picture is painted from, or in the kind of picture, are different
// keys, and each finds a picture of its own.
TEST(PictureKey, PicturesOfDifferentMakingsNeverShareAKey) {
    const engine::Color red{200, 0, 0, 255};
    const engine::Color redder{201, 0, 0, 255};
    PictureKey shape;
    shape.kind = PictureKey::Kind::Shape;
    shape.w = 30;
    shape.h = 20;
    shape.radius = 24;
    shape.color = PictureKey::Packed(red);
    // The two icon keys made with the same size and colour differ only in the address passed, so
    // any two distinct objects will serve as drawings.
    const int otherShapes = 0;
    // Neighbouring entries share as much as they can: the disc of 6 and the ring of 6 and 0 have
    // the same colour and radius and must still be told apart by their kind.
    std::vector<std::pair<std::string, PictureKey>> keys = {
        {"solid", PictureKey::Solid(red)},
        {"another solid", PictureKey::Solid(redder)},
        {"disc", PictureKey::Disc(6, red)},
        {"larger disc", PictureKey::Disc(7, red)},
        {"ring", PictureKey::Ring(6, 0, red)},
        {"wider ring", PictureKey::Ring(6, 1, red)},
        {"icon", PictureKey::Icon(&shape, 30, red)},
        {"another icon", PictureKey::Icon(&otherShapes, 30, red)},
        {"larger icon", PictureKey::Icon(&shape, 31, red)},
        {"shape", shape},
    };
    // Copies the base shape and changes the copy, so each varied key differs from the base only in
    // what its lambda sets.
    const auto varied = [&](const char* what, auto&& change) {
        PictureKey key = shape;
        change(key);
        keys.emplace_back(what, key);
    };
    varied("circle", [](PictureKey& k) { k.circle = true; });
    varied("framed", [](PictureKey& k) { k.framed = true; });
    // Width and height trade places. 20 by 30 has the same sum and product as 30 by 20, so a
    // comparison that mixed the two would be caught.
    varied("wider", [](PictureKey& k) {
        k.w = 20;
        k.h = 30;
    });
    varied("rounder", [](PictureKey& k) { k.radius = 25; });
    varied("frame", [](PictureKey& k) { k.band = 1; });
    varied("cut", [](PictureKey& k) { k.cut = 4; });
    varied("colour", [&](PictureKey& k) { k.color = PictureKey::Packed(redder); });
    varied("outline", [](PictureKey& k) { k.outline = 1; });
    // Starting j after i compares each pair once and no key with itself.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            EXPECT_FALSE(keys[i].second == keys[j].second) << keys[i].first << " and " << keys[j].first;
    }

    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888),
                    &SDL_FreeSurface);
    Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
    PictureCache pictures(renderer.get());
    int painted = 0;
    std::vector<const PictureCache::Picture*> found;
    // Every Get asks for the same 4 by 4 size, so only the key can tell the pictures apart. If two
    // keys were taken for one, the second would find the first one's picture and the count of
    // paintings would fall short.
    for (const auto& [what, key] : keys)
        found.push_back(pictures.Get(key, 4, 4, [&](drawing::Canvas&) { ++painted; }));
    EXPECT_EQ(painted, static_cast<int>(keys.size()));
    // On the second round the pictures must be found again at the same addresses, although others
    // were added after them, and nothing may be painted anew.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(pictures.Find(keys[i].second), found[i]) << keys[i].first;
        EXPECT_EQ(pictures.Get(keys[i].second, 4, 4, [&](drawing::Canvas&) { ++painted; }), found[i]);
    }
    EXPECT_EQ(painted, static_cast<int>(keys.size()));
}

}  // namespace
}  // namespace epochs::sdl
