// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/ShapeDrawing.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace epochs::sdl {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Renderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

// An opaque fill is copied from a square of its colour, tile by tile; it must leave exactly the pixels
// SDL's own fill leaves, on the formats a window's surface comes in, clipped or not.
TEST(FillRect, AnOpaqueFillLeavesThePixelsOfSdlsOwnFill) {
    constexpr int kWidth = 450;
    constexpr int kHeight = 800;
    struct Case {
        const char* what;
        SDL_Rect rect;
        SDL_Rect clip;  // empty for none
    };
    // The fourth rectangle starts at -20, -30 and ends at 480, 870, so it passes the 450 by 800
    // surface on every side. The third is large enough to need several tiles.
    const Case cases[] = {
        {"small", {37, 201, 100, 60}, {}},
        {"thin", {41, 203, 3, 160}, {}},
        {"larger than a tile", {10, 20, 300, 410}, {}},
        {"the whole surface and beyond", {-20, -30, 500, 900}, {}},
        {"clipped", {0, 0, 400, 700}, {55, 66, 130, 257}},
    };
    const Uint32 formats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};
    // Each colour has three different channels, so two that were swapped would show, and values at
    // or near 0 and 255 would show a rounding error.
    const engine::Color colours[] = {{40, 44, 58, 255}, {255, 0, 7, 255}, {1, 2, 3, 255}};
    for (const Uint32 format : formats) {
        for (const Case& c : cases) {
            for (const engine::Color colour : colours) {
                SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ", " + c.what);
                // Draws the same rectangle on a fresh surface, either with FillRect or with SDL's
                // own fill as the reference. Ground, clip and format are the same, so any
                // difference comes from the fill.
                const auto draw = [&](bool ours) {
                    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format),
                                    &SDL_FreeSurface);
                    Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
                    // This ground matches none of the fill colours, so a pixel missed or filled by
                    // mistake stands out.
                    SDL_SetRenderDrawColor(renderer.get(), 90, 10, 200, 255);
                    SDL_RenderClear(renderer.get());
                    if (c.clip.w > 0) SDL_RenderSetClipRect(renderer.get(), &c.clip);
                    PictureCache pictures(renderer.get());
                    if (ours) {
                        FillRect(renderer.get(), pictures, c.rect, colour);
                    } else {
                        // Without blending SDL writes the colour as it is, which is what an opaque
                        // fill has to equal.
                        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
                        SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, 255);
                        SDL_RenderFillRect(renderer.get(), &c.rect);
                    }
                    // The fill may still be waiting in SDL's queue; it must reach the surface
                    // before the pixels are compared.
                    SDL_RenderFlush(renderer.get());
                    return surface;
                };
                const Surface ours = draw(true);
                const Surface sdls = draw(false);
                bool same = true;
                for (int y = 0; y < kHeight && same; ++y) {
                    // Compares the 1800 bytes of pixels in each row and steps by the pitch, so
                    // padding would not matter. All four bytes count, even the one RGB888 does not
                    // show. The loop ends at the first row that differs.
                    same = std::memcmp(static_cast<const char*>(ours->pixels) + y * ours->pitch,
                                       static_cast<const char*>(sdls->pixels) + y * sdls->pitch,
                                       static_cast<std::size_t>(kWidth) * 4) == 0;
                }
                EXPECT_TRUE(same);
            }
        }
    }
}

// Shapes that differ in any one thing are drawn one after another with the pictures kept from the ones
// before; each must come out as it does with nothing kept, so no two of them may share a picture.
TEST(DrawShape, ShapesDifferingInOneThingNeverShareAPicture) {
    using Shape = engine::Sprite::Shape;
    // The look that the others vary. It is drawn first, so its pictures are already kept when the
    // variations come.
    ShapeLook card;
    card.rect = {10, 12, 60, 44};
    card.radius = 8.0f;
    card.color = {200, 120, 40, 255};
    std::vector<std::pair<const char*, ShapeLook>> looks = {{"card", card}};
    // Changes a copy and leaves the card alone, so differences do not add up from one look to the
    // next.
    const auto varied = [&](const char* what, auto&& change) {
        ShapeLook look = card;
        change(look);
        looks.emplace_back(what, look);
    };
    varied("circle", [](ShapeLook& l) { l.shape = Shape::Circle; });
    varied("wider", [](ShapeLook& l) { l.rect.w = 61; });
    varied("taller", [](ShapeLook& l) { l.rect.h = 45; });
    varied("rounder", [](ShapeLook& l) { l.radius = 9.0f; });
    varied("framed", [](ShapeLook& l) { l.frame = 2.0f, l.outline = {20, 20, 20, 255}; });
    varied("framed wider", [](ShapeLook& l) { l.frame = 3.0f, l.outline = {20, 20, 20, 255}; });
    // Its near twin is "framed", not the card: the two outlines differ by a single step of blue,
    // 20 against 21.
    varied("framed in another colour", [](ShapeLook& l) { l.frame = 2.0f, l.outline = {20, 20, 21, 255}; });
    varied("another colour", [](ShapeLook& l) { l.color = {200, 121, 40, 255}; });
    // An alpha of 254 is one step from the card's 255, hardly visible but enough to need a picture
    // of its own.
    varied("see-through", [](ShapeLook& l) { l.color = {200, 120, 40, 254}; });
    varied("partly filled", [](ShapeLook& l) { l.fill = 0.5f; });
    // The large looks share this rectangle, so they test against each other whether radius and
    // frame are told apart at this size.
    varied("large", [](ShapeLook& l) { l.rect = {5, 5, 300, 280}; });
    varied("large and rounder", [](ShapeLook& l) { l.rect = {5, 5, 300, 280}, l.radius = 9.0f; });
    varied("large, framed", [](ShapeLook& l) {
        l.rect = {5, 5, 300, 280}, l.frame = 2.0f, l.outline = {20, 20, 20, 255};
    });
    // The large looks end at 305, so every shape fits on the surface whole.
    constexpr int kSide = 320;
    // Hands back two things: the surface as the result and its renderer through the parameter. The
    // renderer draws into that surface, so the caller must keep the surface for as long as it
    // draws.
    const auto surfaceWith = [&](Renderer& renderer) {
        Surface surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888),
                        &SDL_FreeSurface);
        renderer = Renderer(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
        return surface;
    };
    // Clears the whole surface and sets colour and blend mode anew for each look. Otherwise the
    // kept surface would still show the look before and differ from the fresh one for that reason
    // alone.
    const auto drawn = [&](SDL_Renderer* renderer, PictureCache& pictures, const ShapeLook& look) {
        const SDL_Rect all{0, 0, kSide, kSide};
        SDL_SetRenderDrawColor(renderer, 90, 10, 200, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        DrawShape(renderer, pictures, look, all);
        SDL_RenderFlush(renderer);
    };
    Renderer keptRenderer(nullptr, &SDL_DestroyRenderer);
    const Surface kept = surfaceWith(keptRenderer);
    // Lives through the whole loop and gathers the pictures of every look, while freshPictures
    // starts empty each time. If two looks shared a picture, the later one would come out here
    // with the earlier one's pixels.
    PictureCache keptPictures(keptRenderer.get());
    for (const auto& [what, look] : looks) {
        SCOPED_TRACE(what);
        drawn(keptRenderer.get(), keptPictures, look);
        Renderer freshRenderer(nullptr, &SDL_DestroyRenderer);
        const Surface fresh = surfaceWith(freshRenderer);
        PictureCache freshPictures(freshRenderer.get());
        drawn(freshRenderer.get(), freshPictures, look);
        // The whole surface is compared in one go: rows of 320 four-byte pixels have no padding,
        // so the 409600 bytes are all pixels.
        EXPECT_EQ(std::memcmp(kept->pixels, fresh->pixels, static_cast<std::size_t>(kSide) * kSide * 4), 0);
    }
}

}  // namespace
}  // namespace epochs::sdl
