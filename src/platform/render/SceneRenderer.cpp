/*
 * Turns the world into pixels in two stages. Each sprite of the draw list is first resolved into a
 * look in whole pixels, and the looks are then compared with those of the last frame. Depending on
 * the outcome, Draw paints nothing, a few areas or the whole picture. The looks kept in `shown_`
 * serve both as the source for painting and as the basis for the next comparison, so they must
 * match what the target shows.
 */
#include "platform/render/SceneRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/World.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/FrameDiff.hpp"
#include "platform/render/IconPainter.hpp"
#include "platform/render/ShapeDrawing.hpp"
#include "platform/render/SpriteGeometry.hpp"
#include "platform/render/TextLines.hpp"

namespace epochs::render {

namespace {

// The bars beside the portrait frame.
constexpr engine::Color kLetterbox{14, 15, 19, 255};

int Whole(float v) {
    return static_cast<int>(std::lround(v));
}

// Snapped to whole pixels by its edges, so that neighbours meet without gaps or overlaps.
SDL_Rect Snapped(const PixelRect& r) {
    // Rounding the width by itself could open a gap: a box from 0.4 with width 10.2 ends at 10.6,
    // so it spans 0 to 11, and a neighbour starting at 10.6 starts at 11.
    const int x0 = Whole(r.x);
    const int y0 = Whole(r.y);
    return {x0, y0, Whole(r.x + r.w) - x0, Whole(r.y + r.h) - y0};
}

// Empty rectangles add nothing, and empty bounds are replaced rather than joined, so the first
// part does not stretch them to the origin.
void Include(SDL_Rect& bounds, const SDL_Rect& more) {
    if (more.w <= 0 || more.h <= 0) return;
    if (bounds.w <= 0 || bounds.h <= 0) {
        bounds = more;
    } else {
        SDL_UnionRect(&bounds, &more, &bounds);
    }
}

// Size and tint are part of the key because the picture is painted for exactly these. Opaque red
// at side 32 ends in "/32/4278190335". The casts to unsigned keep a red of 128 or more from
// overflowing a signed int when shifted.
std::string IconKey(const std::string& name, int side, engine::Color tint) {
    return "i" + name + "/" + std::to_string(side) + "/" +
           std::to_string((static_cast<unsigned>(tint.r) << 24) | (static_cast<unsigned>(tint.g) << 16) |
                          (static_cast<unsigned>(tint.b) << 8) | tint.a);
}

}  // namespace

// `keepsPicture` promises that the target still holds the last frame when the next one is drawn;
// without it Draw never repaints areas alone.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, engine::Log* log, bool keepsPicture)
    : renderer_(renderer), keepsPicture_(keepsPicture), pictures_(renderer), text_(renderer, log) {}

ItemLook SceneRenderer::LookOf(const DrawItem& item) {
    const engine::Sprite& sprite = *item.sprite;
    const SpriteGeometry g = MeasureSprite(item, sprite.screenSpace ? screenView_ : worldView_);

    ItemLook look;
    // A sprite with a transparent fill still has a shape if its outline shows.
    if (sprite.color.a > 0 || (sprite.outline.a > 0 && sprite.outlineWidth > 0.0f)) {
        ShapeLook shape;
        shape.shape = sprite.shape;
        shape.rect = Snapped(g.box);
        shape.radius = g.radius;
        shape.frame = g.frame;
        shape.color = sprite.color;
        shape.outline = sprite.outline;
        shape.fill = sprite.fill;
        if (shape.rect.w > 0 && shape.rect.h > 0) {
            Include(look.bounds, shape.rect);
            look.shape = shape;
        }
    }
    const int side = g.iconSide;
    // An unknown icon name is dropped here, so Paint can use the result of its own lookup without
    // a test.
    if (!sprite.icon.empty() && sprite.iconTint.a > 0 && side >= 2 && FindIcon(sprite.icon) != nullptr) {
        look.icon = sprite.icon;
        look.iconTint = sprite.iconTint;
        look.iconRect = {Whole(g.centre.x - static_cast<float>(side) * 0.5f),
                         Whole(g.centre.y - static_cast<float>(side) * 0.5f), side, side};
        Include(look.bounds, look.iconRect);
    }
    if (!sprite.text.empty()) {
        TextLook text{sprite.text,      g.box,           g.em,           sprite.textColor,
                      sprite.textAlign, sprite.boldText, sprite.wrapText};
        // Measured before fitting, since FitToWidth starts from the width the text covers at its
        // full size.
        SDL_Rect covered = text_.Bounds(text);
        if (sprite.fitText) covered = FitToWidth(text, covered);
        if (covered.w > 0) {
            Include(look.bounds, covered);
            look.text = std::move(text);
        }
    }
    // A pixel more all round, for the soft edges.
    if (look.bounds.w > 0)
        look.bounds = {look.bounds.x - 1, look.bounds.y - 1, look.bounds.w + 2, look.bounds.h + 2};
    return look;
}

// Each size FittedEm tries is set in `text` and measured, so `covered` ends as the bounds of the
// last try, or stays as passed in when nothing is tried.
SDL_Rect SceneRenderer::FitToWidth(TextLook& text, SDL_Rect covered) {
    text.em = FittedEm(text.em, text.box.w, covered.w, [&](int em) {
        text.em = em;
        covered = text_.Bounds(text);
        return covered.w;
    });
    return covered;
}

// Shape, then icon, then text, so that later parts lie on top.
void SceneRenderer::Paint(const ItemLook& look, const SDL_Rect& clip) {
    if (look.shape) DrawShape(renderer_, pictures_, *look.shape, clip);
    if (!look.icon.empty()) {
        const Icon* icon = FindIcon(look.icon);
        const int side = look.iconRect.w;
        const auto* picture = pictures_.Get(IconKey(look.icon, side, look.iconTint), side, side,
                                            [&](Canvas& canvas) { PaintIcon(canvas, *icon, look.iconTint); });
        if (picture != nullptr) SDL_RenderCopy(renderer_, picture->texture, nullptr, &look.iconRect);
    }
    if (look.text) text_.Draw(*look.text);
}

// Repaints everything within `clip` from the background up, in the back to front order of
// `shown_`. Looks whose bounds miss the clip are skipped, so bounds that are too small would leave
// stale pixels.
void SceneRenderer::PaintAll(const SDL_Rect& clip, engine::Color background) {
    SDL_RenderSetClipRect(renderer_, &clip);
    FillRect(renderer_, clip, {background.r, background.g, background.b, 255});
    for (const ItemLook& look : shown_) {
        SDL_Rect touched;
        if (SDL_IntersectRect(&look.bounds, &clip, &touched) == SDL_TRUE) Paint(look, clip);
    }
}

FrameUpdate SceneRenderer::Draw(const engine::World& world) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const FrameDescription frame = DescribeFrame(world);
    screenView_ = View::Fit(width, height);
    worldView_ = screenView_.MovedTo(frame.cameraCentre);
    const SDL_Rect clip = Snapped(screenView_.Frame());

    std::vector<ItemLook> looks;
    looks.reserve(frame.items.size());
    for (const DrawItem& item : frame.items) looks.push_back(LookOf(item));

    // A new size or background changes pixels that no look accounts for, so comparing looks would
    // not be enough.
    const bool whole = whole_ || width != width_ || height != height_ || !(frame.background == background_);
    FrameUpdate update;
    if (!whole && looks == shown_) {
        update.kind = FrameUpdate::Kind::Nothing;
    } else if (!whole && keepsPicture_) {
        // When no areas come back, `update` is left as it was. An empty list is also possible,
        // when the change lies outside the frame; then nothing is painted.
        if (auto areas = ChangedAreas(shown_, looks, clip)) {
            update.kind = FrameUpdate::Kind::Areas;
            update.areas = std::move(*areas);
        }
    }
    // Must follow the comparison, which needs the old looks, and precede the painting, which reads
    // the new ones from `shown_`.
    shown_ = std::move(looks);
    width_ = width;
    height_ = height;
    background_ = frame.background;
    whole_ = false;

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (update.kind == FrameUpdate::Kind::Whole) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
        SDL_RenderClear(renderer_);
        PaintAll(clip, frame.background);
    } else {
        // The areas lie within the frame, so the bars beside it need no repainting. After an
        // unchanged frame the list is empty.
        for (const SDL_Rect& area : update.areas) PaintAll(area, frame.background);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Reached on every path, so both caches are told of the frame's end even when nothing was
    // painted.
    pictures_.EndFrame();
    text_.EndFrame();
    return update;
}

}  // namespace epochs::render
