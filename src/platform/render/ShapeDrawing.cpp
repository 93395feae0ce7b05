/*
 * Paints filled and framed shapes through SDL: plain rectangles straight from solid fills, round
 * shapes from pictures fetched out of a PictureCache. DrawShape is the entry point and chooses one
 * of three routes by shape, corner radius and area. A picture is looked up under a text key that
 * spells out what its painter draws, so a new property that changes the pixels has to go into the
 * key as well. The caller's clip is used to leave out hidden pieces, and is put back on the
 * renderer after one route narrows it.
 */
#include "platform/render/ShapeDrawing.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace epochs::render {

namespace {

// Above this many pixels a rounded rectangle is pieced together instead of painted whole.
constexpr int kWholePictureArea = 256 * 256;

// Packs the four channels into one number, red highest and alpha lowest, and writes it in decimal:
// 255, 0, 0, 255 becomes 4278190335. As part of a key it only has to differ from colour to colour.
std::string Hex(engine::Color c) {
    return std::to_string((static_cast<unsigned>(c.r) << 24) | (static_cast<unsigned>(c.g) << 16) |
                          (static_cast<unsigned>(c.b) << 8) | c.a);
}

// Rounds to quarter pixels, so that nearly equal sizes share a key: 2.25 and 2.3 both give "9".
std::string Quarters(float v) {
    return std::to_string(static_cast<int>(std::lround(v * 4.0f)));
}

void Fill(SDL_Renderer* renderer, const SDL_Rect& rect, engine::Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a == 0) return;
    FillRect(renderer, rect, color);
}

bool Framed(const ShapeLook& look) {
    return look.outline.a > 0 && look.frame > 0.0f;
}

void DrawRectangle(SDL_Renderer* renderer, const ShapeLook& look) {
    const SDL_Rect& r = look.rect;
    // At most half the shorter side, so opposite bands never cross: a frame of 8 on a 100 by 10
    // rectangle becomes 5. A frame that rounds to 0 is not drawn.
    const int band =
        Framed(look) ? std::min(static_cast<int>(std::lround(look.frame)), std::min(r.w, r.h) / 2) : 0;
    const int shown =
        static_cast<int>(std::lround(static_cast<float>(r.w) * std::clamp(look.fill, 0.0f, 1.0f)));
    Fill(renderer, {r.x, r.y, shown, r.h}, look.color);
    if (band <= 0) return;
    Fill(renderer, {r.x, r.y, r.w, band}, look.outline);
    Fill(renderer, {r.x, r.y + r.h - band, r.w, band}, look.outline);
    // The side bands start below the top one and stop above the bottom one; overlapping corners
    // would be blended twice with a translucent outline.
    Fill(renderer, {r.x, r.y + band, band, r.h - 2 * band}, look.outline);
    Fill(renderer, {r.x + r.w - band, r.y + band, band, r.h - 2 * band}, look.outline);
}

// The picture at its own size at `to`, piece by piece, each only where it meets `clip`.
void CopyWhole(SDL_Renderer* renderer, const PictureCache::Picture& picture, const SDL_Rect& to,
               const SDL_Rect& clip) {
    for (int i = 0; i < picture.pieceCount; ++i) {
        const PictureCache::Piece& piece = picture.pieces[i];
        const SDL_Rect target{to.x + piece.from.x, to.y + piece.from.y, piece.from.w, piece.from.h};
        if (SDL_HasIntersection(&target, &clip) == SDL_FALSE) continue;
        // Blending is switched off for this one copy only. The mode belongs to the texture, which
        // the other pieces share, so it has to be turned back on before a piece with see-through
        // pixels is copied.
        if (piece.opaque) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, picture.texture, &piece.from, &target);
        if (piece.opaque) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    }
}

void DrawWhole(SDL_Renderer* renderer, PictureCache& pictures, const ShapeLook& look, const SDL_Rect& clip) {
    const SDL_Rect& r = look.rect;
    const bool framed = Framed(look);
    // The filled width in quarter pixels: half of 101 gives 202, which CutRight below receives as
    // 50.5.
    const int cut =
        static_cast<int>(std::lround(static_cast<float>(r.w) * std::clamp(look.fill, 0.0f, 1.0f) * 4.0f));
    // Without a frame, its width and colour are left out of the key, so looks that differ only in
    // an unused outline share one picture.
    const std::string key = std::string(look.shape == engine::Sprite::Shape::Circle ? "c" : "r") +
                            std::to_string(r.w) + "x" + std::to_string(r.h) + "/" + Quarters(look.radius) +
                            "/" + Quarters(framed ? look.frame : 0.0f) + "/" + std::to_string(cut) + "/" +
                            Hex(look.color) + "/" + (framed ? Hex(look.outline) : "");
    const auto* picture = pictures.Get(key, r.w, r.h, [&](Canvas& canvas) {
        const float w = static_cast<float>(r.w);
        const float h = static_cast<float>(r.h);
        // The filling reaches halfway under the frame, so no pixel between them is left uncovered.
        const float under = framed ? look.frame * 0.5f : 0.0f;
        if (look.shape == engine::Sprite::Shape::Circle) {
            canvas.Ellipse({w * 0.5f, h * 0.5f}, w * 0.5f - under, h * 0.5f - under, 0.0f, look.color);
        } else {
            canvas.RoundedRect({under, under, w - 2.0f * under, h - 2.0f * under}, look.radius - under,
                               look.color);
        }
        // Cut before the outline is painted, so a partly filled shape still gets its frame all the
        // way round.
        if (look.fill < 1.0f) canvas.CutRight(static_cast<float>(cut) * 0.25f);
        if (!framed) return;
        if (look.shape == engine::Sprite::Shape::Circle) {
            canvas.Ellipse({w * 0.5f, h * 0.5f}, w * 0.5f, h * 0.5f, 0.0f, look.outline, look.frame);
        } else {
            canvas.RoundedRect({0.0f, 0.0f, w, h}, look.radius, look.outline, look.frame);
        }
    });
    if (picture != nullptr) CopyWhole(renderer, *picture, r, clip);
}

// The four quarters of a round picture at the corners of `r`, each `radius` square.
void Corners(SDL_Renderer* renderer, const PictureCache::Picture& round, const SDL_Rect& r, int radius) {
    const SDL_Rect from[4] = {{0, 0, radius, radius},
                              {radius, 0, radius, radius},
                              {0, radius, radius, radius},
                              {radius, radius, radius, radius}};
    const SDL_Rect to[4] = {{r.x, r.y, radius, radius},
                            {r.x + r.w - radius, r.y, radius, radius},
                            {r.x, r.y + r.h - radius, radius, radius},
                            {r.x + r.w - radius, r.y + r.h - radius, radius, radius}};
    for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer, round.texture, &from[i], &to[i]);
}

void DrawPieced(SDL_Renderer* renderer, PictureCache& pictures, const ShapeLook& look, const SDL_Rect& clip) {
    const SDL_Rect& r = look.rect;
    const bool framed = Framed(look);
    const int band = framed ? std::max(1, static_cast<int>(std::lround(look.frame))) : 0;
    // At least the band, so the ring's stroke fits inside its corner, and at most half the shorter
    // side, so corners do not overlap: 150 on a 400 by 200 shape becomes 100.
    const int radius = std::clamp(static_cast<int>(std::lround(look.radius)), band, std::min(r.w, r.h) / 2);

    // The filling, inset by half the frame and cut to its shown part.
    const int under = band / 2;
    const SDL_Rect inner{r.x + under, r.y + under, r.w - 2 * under, r.h - 2 * under};
    // Shrinks by the same amount as the inset, which keeps the filling's corners concentric with
    // the frame's.
    const int innerRadius = std::max(0, radius - under);
    if (look.fill < 1.0f) {
        SDL_Rect shown{r.x, clip.y,
                       static_cast<int>(std::lround(static_cast<float>(r.w) * std::max(0.0f, look.fill))),
                       clip.h};
        // Narrowing the caller's clip instead of replacing it keeps the filling out of areas that
        // are not being redrawn.
        SDL_IntersectRect(&shown, &clip, &shown);
        SDL_RenderSetClipRect(renderer, &shown);
    }
    if (innerRadius > 0) {
        // The key holds only radius and colour, so shapes of different sizes with equal corners
        // use the same disc.
        const std::string key = "d" + std::to_string(innerRadius) + "/" + Hex(look.color);
        const auto* disc = pictures.Get(key, 2 * innerRadius, 2 * innerRadius, [&](Canvas& canvas) {
            const float d = static_cast<float>(2 * innerRadius);
            canvas.Ellipse({d * 0.5f, d * 0.5f}, d * 0.5f, d * 0.5f, 0.0f, look.color);
        });
        if (disc != nullptr) Corners(renderer, *disc, inner, innerRadius);
    }
    // A full-height middle and two side strips between the corners, without overlap: an inner 400
    // by 300 with radius 20 gives 360 by 300 and twice 20 by 260.
    Fill(renderer, {inner.x + innerRadius, inner.y, inner.w - 2 * innerRadius, inner.h}, look.color);
    Fill(renderer, {inner.x, inner.y + innerRadius, innerRadius, inner.h - 2 * innerRadius}, look.color);
    Fill(renderer,
         {inner.x + inner.w - innerRadius, inner.y + innerRadius, innerRadius, inner.h - 2 * innerRadius},
         look.color);
    // Back to the caller's clip before the frame, which is drawn at full width whatever the fill.
    if (look.fill < 1.0f) SDL_RenderSetClipRect(renderer, &clip);
    if (!framed) return;

    const std::string key =
        "f" + std::to_string(radius) + "/" + std::to_string(band) + "/" + Hex(look.outline);
    const auto* ring = pictures.Get(key, 2 * radius, 2 * radius, [&](Canvas& canvas) {
        const float d = static_cast<float>(2 * radius);
        canvas.Ellipse({d * 0.5f, d * 0.5f}, d * 0.5f, d * 0.5f, 0.0f, look.outline,
                       static_cast<float>(band));
    });
    if (ring != nullptr) Corners(renderer, *ring, r, radius);
    // The straight edges run between the ring's corners. Where the radius takes up a whole side
    // their length is 0 and Fill skips them.
    Fill(renderer, {r.x + radius, r.y, r.w - 2 * radius, band}, look.outline);
    Fill(renderer, {r.x + radius, r.y + r.h - band, r.w - 2 * radius, band}, look.outline);
    Fill(renderer, {r.x, r.y + radius, band, r.h - 2 * radius}, look.outline);
    Fill(renderer, {r.x + r.w - band, r.y + radius, band, r.h - 2 * radius}, look.outline);
}

}  // namespace

void FillRect(SDL_Renderer* renderer, const SDL_Rect& rect, engine::Color color) {
    // An opaque fill only replaces what is under it, which SDL's software renderer does many times faster
    // than it blends; the pixels come out the same.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Blend mode and colour stay set on the renderer afterwards, so other drawing code must set
    // its own.
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &rect);
}

void DrawShape(SDL_Renderer* renderer, PictureCache& pictures, const ShapeLook& look, const SDL_Rect& clip) {
    // An empty filling still leaves a frame to draw, so a fill of 0 ends here only without one.
    if (look.rect.w <= 0 || look.rect.h <= 0 || (look.fill <= 0.0f && !Framed(look))) return;
    const bool rounded = look.shape == engine::Sprite::Shape::Circle ||
                         (look.shape == engine::Sprite::Shape::RoundedRectangle && look.radius >= 0.5f);
    // Circles are painted whole at any size, since piecing together relies on straight edges. A
    // rounded rectangle of 300 by 200 (60000 pixels) is painted whole too, one of 400 by 200
    // (80000) is pieced.
    if (!rounded) {
        DrawRectangle(renderer, look);
    } else if (look.shape == engine::Sprite::Shape::Circle ||
               look.rect.w * look.rect.h <= kWholePictureArea) {
        DrawWhole(renderer, pictures, look, clip);
    } else {
        DrawPieced(renderer, pictures, look, clip);
    }
}

}  // namespace epochs::render
