// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/ShapeDrawing.hpp"

#include <algorithm>
#include <cmath>

#include "platform/drawing/Rounding.hpp"

namespace epochs::sdl {

namespace {

// Above this many pixels a rounded rectangle is pieced together instead of painted whole.
constexpr int kWholePictureArea = 256 * 256;

// Only where it meets `clip`: SDL would clip it away, but not before its own work on the call.
void Fill(SDL_Renderer* renderer, PictureCache& pictures, const SDL_Rect& rect, engine::Color color,
          const SDL_Rect& clip) {
    // SDL_IntersectRect also reports false for an empty rectangle, so callers may pass strips of
    // no width or height, such as the sides of a frame that its top and bottom already fill,
    // without testing for them.
    SDL_Rect shown;
    if (color.a == 0 || SDL_IntersectRect(&rect, &clip, &shown) == SDL_FALSE) return;
    FillRect(renderer, pictures, shown, color);
}

// A frame needs both a visible colour and a width. The drawing, the picture key and the choice of
// way all ask here, so they agree on whether there is one.
bool Framed(const ShapeLook& look) {
    return look.outline.a > 0 && look.frame > 0.0f;
}

// Lays the filling first and the frame over it. A partial fill shortens only the filling; the
// frame still goes round the full rectangle.
void DrawRectangle(SDL_Renderer* renderer, PictureCache& pictures, const ShapeLook& look,
                   const SDL_Rect& clip) {
    const SDL_Rect& r = look.rect;
    // Half the shorter side is the most a band can take, or opposite bands would overlap. On a 10
    // by 6 rectangle a frame of 4 becomes min(4, 3) = 3, so the top and bottom bands cover all six
    // rows. A frame under half a pixel rounds to 0 and is not drawn.
    const int band =
        Framed(look) ? std::min(static_cast<int>(std::lround(look.frame)), std::min(r.w, r.h) / 2) : 0;
    const int shown =
        static_cast<int>(std::lround(static_cast<float>(r.w) * std::clamp(look.fill, 0.0f, 1.0f)));
    Fill(renderer, pictures, {r.x, r.y, shown, r.h}, look.color, clip);
    if (band <= 0) return;
    Fill(renderer, pictures, {r.x, r.y, r.w, band}, look.outline, clip);
    Fill(renderer, pictures, {r.x, r.y + r.h - band, r.w, band}, look.outline, clip);
    // The sides run only between the top and bottom bands. Were they full height, a translucent
    // outline would be blended twice in the corners and show darker there.
    Fill(renderer, pictures, {r.x, r.y + band, band, r.h - 2 * band}, look.outline, clip);
    Fill(renderer, pictures, {r.x + r.w - band, r.y + band, band, r.h - 2 * band}, look.outline, clip);
}

// Where a partial fill ends, in quarter pixels from the left: a width of 10 filled to 0.33 gives
// 13.2, so 13, which is 3.25 pixels. The key and the painting both take the cut from here, so a
// kept picture has the cut its key names.
int CutOf(const ShapeLook& look) {
    return drawing::RoundToInt(static_cast<float>(look.rect.w) * std::clamp(look.fill, 0.0f, 1.0f) * 4.0f);
}

// A picture of the whole shape: what its pixels depend on, sizes in quarter pixels as they are kept.
PictureKey WholeKey(const ShapeLook& look) {
    // The position is left out, so a shape that moves finds the same picture again. Without a
    // frame, band and outline are set to 0, so that shapes differing only in an outline nobody
    // sees share one picture.
    const bool framed = Framed(look);
    PictureKey key;
    key.kind = PictureKey::Kind::Shape;
    key.circle = look.shape == engine::Sprite::Shape::Circle;
    key.framed = framed;
    key.w = look.rect.w;
    key.h = look.rect.h;
    // Rounding to quarters lets nearly equal radii share a picture: 3.0 and 3.1 both become 12.
    key.radius = drawing::RoundToInt(look.radius * 4.0f);
    key.band = framed ? drawing::RoundToInt(look.frame * 4.0f) : 0;
    key.cut = CutOf(look);
    key.color = PictureKey::Packed(look.color);
    key.outline = framed ? PictureKey::Packed(look.outline) : 0;
    return key;
}

// Paints the shape at its own origin into a picture kept under WholeKey, then copies it to its
// place. Whatever the lambda uses to decide a pixel must have its part in WholeKey, or a picture
// made for another look would be shown.
void DrawWhole(SDL_Renderer* renderer, PictureCache& pictures, const ShapeLook& look, const SDL_Rect& clip) {
    const SDL_Rect& r = look.rect;
    const bool framed = Framed(look);
    const int cut = CutOf(look);
    const auto* picture = pictures.Get(WholeKey(look), r.w, r.h, [&](drawing::Canvas& canvas) {
        const float w = static_cast<float>(r.w);
        const float h = static_cast<float>(r.h);
        // The filling reaches halfway under the frame, so no pixel between them is left uncovered.
        const float under = framed ? look.frame * 0.5f : 0.0f;
        if (look.shape == engine::Sprite::Shape::Circle) {
            canvas.Ellipse({w * 0.5f, h * 0.5f}, w * 0.5f - under, h * 0.5f - under, 0.0f, look.color);
        } else {
            // The corner radius shrinks by the same amount as the sides move in, which keeps the
            // filling's corners concentric with the outline's: radius 8 under a frame of 4 gives a
            // filling inset by 2 with corners of 6.
            canvas.RoundedRect({under, under, w - 2.0f * under, h - 2.0f * under}, look.radius - under,
                               look.color);
        }
        // The cut comes before the frame is painted, so it takes away only filling and the outline
        // stays closed round the empty part.
        if (look.fill < 1.0f) canvas.CutRight(static_cast<float>(cut) * 0.25f);
        if (!framed) return;
        if (look.shape == engine::Sprite::Shape::Circle) {
            canvas.Ellipse({w * 0.5f, h * 0.5f}, w * 0.5f, h * 0.5f, 0.0f, look.outline, look.frame);
        } else {
            canvas.RoundedRect({0.0f, 0.0f, w, h}, look.radius, look.outline, look.frame);
        }
    });
    if (picture != nullptr) CopyPicture(renderer, *picture, {0, 0, r.w, r.h}, {r.x, r.y}, clip);
}

// The four quarters of a round picture at the corners of `r`, each `radius` square, where they meet
// `clip`; the picture is asked for only then.
template <typename GetRound>
void Corners(SDL_Renderer* renderer, GetRound&& getRound, const SDL_Rect& r, int radius,
             const SDL_Rect& clip) {
    // Source and target quarters are listed in the same order: top left, top right, bottom left,
    // bottom right. The picture must be 2 * radius on each side for the source quarters to lie
    // within it.
    const SDL_Rect from[4] = {{0, 0, radius, radius},
                              {radius, 0, radius, radius},
                              {0, radius, radius, radius},
                              {radius, radius, radius, radius}};
    const SDL_Rect to[4] = {{r.x, r.y, radius, radius},
                            {r.x + r.w - radius, r.y, radius, radius},
                            {r.x, r.y + r.h - radius, radius, radius},
                            {r.x + r.w - radius, r.y + r.h - radius, radius, radius}};
    const PictureCache::Picture* round = nullptr;
    for (int i = 0; i < 4; ++i) {
        // A repaint that touches only the middle of a panel passes over all four corners and never
        // asks for the picture.
        if (SDL_HasIntersection(&to[i], &clip) == SDL_FALSE) continue;
        // The first corner in view fetches the picture and the later ones reuse it. With no
        // picture to be had the corners are left out, and the caller goes on with its straight
        // parts.
        if (round == nullptr && (round = getRound()) == nullptr) return;
        CopyPicture(renderer, *round, from[i], {to[i].x, to[i].y}, clip);
    }
}

// How a large rounded rectangle is pieced together: its frame's band, its corners' radius, and its
// filling inset by half the frame.
struct Pieced {
    // All in whole pixels, so the straight parts can be plain fills that meet the corner pictures
    // without a seam.
    int band;
    int radius;
    SDL_Rect inner;
    int innerRadius;

    explicit Pieced(const ShapeLook& look) {
        const SDL_Rect& r = look.rect;
        // Unlike a plain rectangle's, this band is at least one pixel: a frame of 0.3 rounds to 0
        // and is raised to 1.
        band = Framed(look) ? std::max(1, static_cast<int>(std::lround(look.frame))) : 0;
        radius = std::clamp(static_cast<int>(std::lround(look.radius)), band, std::min(r.w, r.h) / 2);
        // Whole division: a band of 5 insets the filling by 2. With a radius of 20 the filling's
        // corners are then 18, and a 300 by 300 shape at the origin has its filling at 2, 2 with
        // sides of 296.
        const int under = band / 2;
        inner = {r.x + under, r.y + under, r.w - 2 * under, r.h - 2 * under};
        innerRadius = std::max(0, radius - under);
    }
    // The part of the filling between its left and right corners, at full height, with no smoothed
    // pixel in it. For the 300 by 300 shape above it is 260 wide, from x = 20. OpaqueArea relies
    // on this being plain fill throughout.
    SDL_Rect Middle() const { return {inner.x + innerRadius, inner.y, inner.w - 2 * innerRadius, inner.h}; }
};

// Draws the filling as four corner quarters and three rectangles, then the frame as four ring
// quarters and four strips. The parts of each layer do not overlap, so a translucent colour is
// blended once per pixel.
void DrawPieced(SDL_Renderer* renderer, PictureCache& pictures, const ShapeLook& look, const SDL_Rect& clip) {
    const SDL_Rect& r = look.rect;
    const bool framed = Framed(look);
    const Pieced pieced(look);
    const int band = pieced.band;
    const int radius = pieced.radius;
    const SDL_Rect& inner = pieced.inner;
    const int innerRadius = pieced.innerRadius;

    // The filling, cut to its shown part.
    if (look.fill < 1.0f) {
        // The cut is made by SDL's own clip rectangle, while `clip` keeps its full size for the
        // tests in Corners and Fill. A width of 400 filled to 0.25 leaves the first 100 columns
        // open.
        SDL_Rect shown{r.x, clip.y,
                       static_cast<int>(std::lround(static_cast<float>(r.w) * std::max(0.0f, look.fill))),
                       clip.h};
        SDL_IntersectRect(&shown, &clip, &shown);
        SDL_RenderSetClipRect(renderer, &shown);
    }
    // An unframed shape one pixel thin gets a radius of 0, as half its short side rounds down to
    // that. A picture of no size is then not asked for.
    if (innerRadius > 0) {
        const auto disc = [&] {
            // The key holds only the radius and the colour, so panels of different sizes with the
            // same corners share one disc.
            return pictures.Get(
                PictureKey::Disc(innerRadius, look.color), 2 * innerRadius, 2 * innerRadius,
                [&](drawing::Canvas& canvas) {
                    const float d = static_cast<float>(2 * innerRadius);
                    canvas.Ellipse({d * 0.5f, d * 0.5f}, d * 0.5f, d * 0.5f, 0.0f, look.color);
                });
        };
        Corners(renderer, disc, inner, innerRadius, clip);
    }
    Fill(renderer, pictures, pieced.Middle(), look.color, clip);
    // With the corners and the middle these two side strips complete the filling. They start and
    // end where the corner quarters do.
    Fill(renderer, pictures, {inner.x, inner.y + innerRadius, innerRadius, inner.h - 2 * innerRadius},
         look.color, clip);
    Fill(renderer, pictures,
         {inner.x + inner.w - innerRadius, inner.y + innerRadius, innerRadius, inner.h - 2 * innerRadius},
         look.color, clip);
    // Must come before the frame, which is drawn whole round a partial fill, and before returning,
    // since later drawing counts on `clip` being in force.
    if (look.fill < 1.0f) SDL_RenderSetClipRect(renderer, &clip);
    if (!framed) return;

    // The ring is fitted to the outer rectangle and the outer radius, where the disc was fitted to
    // the inset filling. Its line is as wide as the band, so it joins the straight strips below.
    const auto ring = [&] {
        return pictures.Get(PictureKey::Ring(radius, band, look.outline), 2 * radius, 2 * radius,
                            [&](drawing::Canvas& canvas) {
                                const float d = static_cast<float>(2 * radius);
                                canvas.Ellipse({d * 0.5f, d * 0.5f}, d * 0.5f, d * 0.5f, 0.0f, look.outline,
                                               static_cast<float>(band));
                            });
    };
    Corners(renderer, ring, r, radius, clip);
    Fill(renderer, pictures, {r.x + radius, r.y, r.w - 2 * radius, band}, look.outline, clip);
    Fill(renderer, pictures, {r.x + radius, r.y + r.h - band, r.w - 2 * radius, band}, look.outline, clip);
    Fill(renderer, pictures, {r.x, r.y + radius, band, r.h - 2 * radius}, look.outline, clip);
    Fill(renderer, pictures, {r.x + r.w - band, r.y + radius, band, r.h - 2 * radius}, look.outline, clip);
}

// DrawShape and OpaqueArea both go by this choice, so what is reported as opaque matches the way
// the shape is really drawn.
enum class Way { Nothing, Rectangle, Whole, Pieced };

Way WayOf(const ShapeLook& look) {
    // An empty fill still has something to draw when there is a frame, as with a gauge standing at
    // zero.
    if (look.rect.w <= 0 || look.rect.h <= 0 || (look.fill <= 0.0f && !Framed(look))) return Way::Nothing;
    // A circle counts as rounded whatever its radius says. A rounded rectangle with corners under
    // half a pixel is drawn as a plain one.
    const bool rounded = look.shape == engine::Sprite::Shape::Circle ||
                         (look.shape == engine::Sprite::Shape::RoundedRectangle && look.radius >= 0.5f);
    if (!rounded) return Way::Rectangle;
    // Circles have no straight parts to piece together, so they are whole at any size. A rounded
    // rectangle of 256 by 256 is still whole; one of 400 by 200, with 80000 pixels, is pieced.
    if (look.shape == engine::Sprite::Shape::Circle || look.rect.w * look.rect.h <= kWholePictureArea)
        return Way::Whole;
    return Way::Pieced;
}

}  // namespace

void FillRect(SDL_Renderer* renderer, PictureCache& pictures, const SDL_Rect& rect, engine::Color color) {
    if (rect.w <= 0 || rect.h <= 0) return;
    // An opaque fill only replaces what is under it: copied from a square of the colour, tile by tile, the
    // pixels come out as SDL's fill makes them, many times faster on a CPU surface.
    const PictureCache::Picture* solid = color.a == 255 ? pictures.Solid(color) : nullptr;
    if (solid != nullptr && solid->opaqueTexture != nullptr) {
        // Source and tile have the same size, so the copy is never scaled. The last column and row
        // are cut to what is left: a rectangle one pixel wider than a tile ends in a column one
        // pixel wide.
        constexpr int kSide = PictureCache::kSolidSide;
        for (int y = rect.y; y < rect.y + rect.h; y += kSide) {
            for (int x = rect.x; x < rect.x + rect.w; x += kSide) {
                const SDL_Rect tile{x, y, std::min(kSide, rect.x + rect.w - x),
                                    std::min(kSide, rect.y + rect.h - y)};
                const SDL_Rect from{0, 0, tile.w, tile.h};
                SDL_RenderCopy(renderer, solid->opaqueTexture, &from, &tile);
            }
        }
        return;
    }
    // Translucent colours come here, and opaque ones for which no square is to be had. Blend mode
    // and draw colour stay set on the renderer between calls, so both are set afresh each time.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &rect);
}

void DrawShape(SDL_Renderer* renderer, PictureCache& pictures, const ShapeLook& look, const SDL_Rect& clip) {
    switch (WayOf(look)) {
        case Way::Nothing:
            break;
        case Way::Rectangle:
            DrawRectangle(renderer, pictures, look, clip);
            break;
        case Way::Whole:
            DrawWhole(renderer, pictures, look, clip);
            break;
        case Way::Pieced:
            DrawPieced(renderer, pictures, look, clip);
            break;
    }
}

// An area named too small only costs some drawing, while one too large would leave holes in what
// lies beneath. Hence each way answers with a part that is sure to be covered, or with an empty
// rectangle.
SDL_Rect OpaqueArea(PictureCache& pictures, const ShapeLook& look) {
    // A filling in full and opaque is laid down first; what the shape draws over it blends with it alone.
    const bool solid = look.color.a == 255 && look.fill >= 1.0f;
    switch (WayOf(look)) {
        case Way::Nothing:
            break;
        case Way::Rectangle:
            if (solid) return look.rect;
            break;
        case Way::Whole:
            // Only a picture already made is known; the first frame of a new shape hides nothing.
            if (const PictureCache::Picture* picture = pictures.Find(WholeKey(look))) {
                // The core is measured from the picture's own corner, so it is moved to where the
                // shape stands.
                const SDL_Rect& core = picture->opaqueCore;
                if (core.w > 0) return {look.rect.x + core.x, look.rect.y + core.y, core.w, core.h};
            }
            break;
        case Way::Pieced:
            // The rounded corners let the background through, so only the middle column is named.
            if (solid) return Pieced(look).Middle();
            break;
    }
    return {};
}

}  // namespace epochs::sdl
