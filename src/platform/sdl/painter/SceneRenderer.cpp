// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/SceneRenderer.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/World.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "platform/drawing/AreaMerge.hpp"
#include "platform/drawing/DrawList.hpp"
#include "platform/drawing/IconPainter.hpp"
#include "platform/drawing/Rounding.hpp"
#include "platform/drawing/SpriteGeometry.hpp"
#include "platform/drawing/TextLines.hpp"
#include "platform/sdl/painter/FrameDiff.hpp"
#include "platform/sdl/painter/ShapeDrawing.hpp"

namespace epochs::sdl {

namespace {

// The bars beside the portrait frame.
constexpr engine::Color kLetterbox{14, 15, 19, 255};

// Snapped to whole pixels by its edges, so that neighbours meet without gaps or overlaps.
SDL_Rect Snapped(const drawing::PixelRect& r) {
    // Both edges are rounded and the width is their difference. A box at 10.4 that is 5.2 wide
    // runs from 10 to 16, and a neighbour starting at 15.6 starts at 16; rounding the width itself
    // would give 5 and leave column 15 bare.
    const int x0 = drawing::RoundToInt(r.x);
    const int y0 = drawing::RoundToInt(r.y);
    return {x0, y0, drawing::RoundToInt(r.x + r.w) - x0, drawing::RoundToInt(r.y + r.h) - y0};
}

void Include(SDL_Rect& bounds, const SDL_Rect& more) {
    // Rectangles without area count as nothing: they leave the bounds as they are, and bounds that
    // are still empty take the new rectangle over instead of being joined with it.
    if (more.w <= 0 || more.h <= 0) return;
    if (bounds.w <= 0 || bounds.h <= 0) {
        bounds = more;
    } else {
        SDL_UnionRect(&bounds, &more, &bounds);
    }
}

}  // namespace

// The renderer is held as a plain pointer and not owned, and both the picture cache and the text
// painter are made with it, so it has to outlive this object.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, engine::Log* log, bool keepsPicture)
    : renderer_(renderer), keepsPicture_(keepsPicture), pictures_(renderer), text_(renderer, log) {}

void SceneRenderer::LookOf(const drawing::DrawItem& item, ItemLook& look) {
    const engine::Sprite& sprite = *item.sprite;
    const drawing::SpriteGeometry g =
        drawing::MeasureSprite(item, sprite.screenSpace ? screenView_ : worldView_);

    // Only what would wrongly survive from the sprite before is cleared here. The icon's name, its
    // shapes and the text stay, because the shortcuts below compare the new sprite with them.
    look.shape.reset();
    look.iconRect = {};
    look.iconTint = {};
    look.bounds = {};
    if (sprite.color.a > 0 || (sprite.outline.a > 0 && sprite.outlineWidth > 0.0f)) {
        ShapeLook shape;
        shape.shape = sprite.shape;
        shape.rect = Snapped(g.box);
        shape.radius = g.radius;
        shape.frame = g.frame;
        shape.color = sprite.color;
        shape.outline = sprite.outline;
        shape.fill = sprite.fill;
        // A box thinner than a pixel can snap to no width or height; then there is no shape at
        // all, and the bounds do not grow.
        if (shape.rect.w > 0 && shape.rect.h > 0) {
            Include(look.bounds, shape.rect);
            look.shape = shape;
        }
    }
    const int side = g.iconSide;
    // The look being refilled mostly showed the same icon before, and remembers where it was found.
    const drawing::Icon* icon = nullptr;
    if (!sprite.icon.empty() && sprite.iconTint.a > 0 && side >= 2)
        icon = look.icon == sprite.icon ? look.iconShapes : drawing::FindIcon(sprite.icon);
    // The name and the shapes are set or cleared together. A name left behind without its shapes
    // would make the shortcut above take the null pointer for the icon the next time the sprite
    // asks for it.
    if (icon == nullptr) {
        look.icon.clear();
        look.iconShapes = nullptr;
    } else {
        look.icon.assign(sprite.icon);
        look.iconShapes = icon;
        look.iconTint = sprite.iconTint;
        look.iconRect = {drawing::RoundToInt(g.centre.x - static_cast<float>(side) * 0.5f),
                         drawing::RoundToInt(g.centre.y - static_cast<float>(side) * 0.5f), side, side};
        Include(look.bounds, look.iconRect);
    }
    look.showsText = false;
    // Without text the covered area is emptied, which also makes the comparison below fail when a
    // text comes back, so that it is measured afresh.
    if (sprite.text.empty()) {
        look.textCovered = {};
    } else {
        TextLook& text = look.text;
        const bool fit = drawing::FitsItsBox(sprite);
        // The look being refilled mostly showed this very text: the same request covers the same pixels,
        // without building its key and looking its layout up again.
        const bool asBefore = look.textCovered.w > 0 && text.text == sprite.text && text.box == g.box &&
                              look.textAskedEm == g.em && look.textFitted == fit &&
                              text.color == sprite.textColor && text.align == sprite.textAlign &&
                              text.bold == sprite.boldText && look.textAskedWrap == sprite.wrapText;
        // The size and the wrapping are compared as they were asked for, not as they stand in the
        // text, since fitting changes those. A text asked for at 30 and shrunk to 24 would
        // otherwise differ from its own request every time and be fitted again.
        if (!asBefore) {
            text.text.assign(sprite.text);
            text.box = g.box;
            text.em = g.em;
            text.color = sprite.textColor;
            text.align = sprite.textAlign;
            text.bold = sprite.boldText;
            text.wrap = sprite.wrapText;
            look.textAskedEm = g.em;
            look.textAskedWrap = sprite.wrapText;
            look.textFitted = fit;
            look.textCovered = text_.Bounds(text);
            // The width comes first because it may turn wrapping on, and the height is only fitted
            // for a wrapped text, by the line after this.
            if (fit) look.textCovered = FitToWidth(text, look.textCovered, g.smallestEm);
            if (text.wrap) look.textCovered = FitToHeight(text, look.textCovered, g.smallestEm);
        }
        if (look.textCovered.w > 0) {
            Include(look.bounds, look.textCovered);
            look.showsText = true;
        }
    }
    // A pixel more all round, for the soft edges.
    if (look.bounds.w > 0)
        look.bounds = {look.bounds.x - 1, look.bounds.y - 1, look.bounds.w + 2, look.bounds.h + 2};
}

// Measuring a size also writes it into the text and its bounds into the captured rectangle, so
// each later step goes on from the latest measurement and not from the one passed in.
SDL_Rect SceneRenderer::FitToWidth(TextLook& text, SDL_Rect covered, int smallestEm) {
    const auto fit = [&](int smallest) {
        text.em = drawing::FittedEm(text.em, text.box.w, covered.w, smallest, [&](int em) {
            text.em = em;
            covered = text_.Bounds(text);
            return covered.w;
        });
    };
    fit(smallestEm);
    if (text.wrap || !drawing::Overruns(covered.w, text.box.w)) return covered;
    // Still too wide at the smallest letters: into lines where the box holds them, else smaller.
    text.wrap = true;
    const SDL_Rect wrapped = text_.Bounds(text);
    if (!drawing::Overruns(wrapped.w, text.box.w) && !drawing::Overruns(wrapped.h, text.box.h))
        return wrapped;
    // The trial in lines was kept in a variable of its own, so the size and the covered area still
    // belong to the single line, and shrinking goes on from there with 0 as the smallest size.
    text.wrap = false;
    fit(0);
    return covered;
}

// Starts from the size that fitting to the width left behind, so the letters can only be asked to
// shrink further. A text that already fits is returned without measuring.
SDL_Rect SceneRenderer::FitToHeight(TextLook& text, SDL_Rect covered, int smallestEm) {
    if (!drawing::Overruns(covered.h, text.box.h)) return covered;
    text.em = drawing::FittedEm(text.em, text.box.h, covered.h, smallestEm, [&](int em) {
        text.em = em;
        covered = text_.Bounds(text);
        return covered.h;
    });
    return covered;
}

// Shape, icon and text go on in this order, each over the one before. The text is given no clip,
// so the caller must have set the renderer's clip rectangle to the same area first.
void SceneRenderer::Paint(const ItemLook& look, const SDL_Rect& clip) {
    if (look.shape) DrawShape(renderer_, pictures_, *look.shape, clip);
    if (look.iconShapes != nullptr) {
        const drawing::Icon* icon = look.iconShapes;
        const int side = look.iconRect.w;
        // The key holds the icon, the side and the tint, which is all that the painting below
        // depends on; anything more that it came to use would have to join the key.
        const auto* picture =
            pictures_.Get(PictureKey::Icon(icon, side, look.iconTint), side, side,
                          [&](drawing::Canvas& canvas) { drawing::PaintIcon(canvas, *icon, look.iconTint); });
        if (picture != nullptr)
            CopyPicture(renderer_, *picture, {0, 0, side, side}, {look.iconRect.x, look.iconRect.y}, clip);
    }
    if (look.showsText) text_.Draw(look.text);
}

// Gathers the looks that touch the area, lays the ground and then paints them back to front. The
// list points into shown_, which must not change until the painting is done.
void SceneRenderer::PaintAll(const SDL_Rect& clip, engine::Color background) {
    SDL_RenderSetClipRect(renderer_, &clip);
    touching_.clear();
    for (const ItemLook& look : shown_) {
        // Most sprites are nowhere near the area: a plain test before SDL's call.
        if (look.bounds.x >= clip.x + clip.w || clip.x >= look.bounds.x + look.bounds.w ||
            look.bounds.y >= clip.y + clip.h || clip.y >= look.bounds.y + look.bounds.h)
            continue;
        Touching touching{&look, {}, {}};
        if (SDL_IntersectRect(&look.bounds, &clip, &touching.part) == SDL_FALSE) continue;
        if (look.shape) {
            // A sliver would only cut what it hides into more pieces than it saves.
            constexpr int kLeastCover = 16 * 16;
            const SDL_Rect opaque = OpaqueArea(pictures_, *look.shape);
            // The cover is cut to the area before it is weighed: 10 by 20 pixels inside it make
            // 200, under the 256 needed, and are dropped, while 16 by 20 make 320 and count.
            if (SDL_IntersectRect(&opaque, &clip, &touching.cover) == SDL_FALSE ||
                touching.cover.w * touching.cover.h < kLeastCover)
                touching.cover = {};
        }
        touching_.push_back(touching);
    }
    // Painted back to front as ever, but not where a sprite drawn later lays opaque pixels of its own:
    // the picture is the same, and the cards' shadows and the cells under a held card cost nothing. The
    // background is mostly under the board.
    const engine::Color ground{background.r, background.g, background.b, 255};
    // Every sprite lies over the ground, so covers count from the first. A true result with no
    // parts left means the ground is wholly hidden, and the loop then fills nothing.
    if (!VisibleParts(clip, 0)) {
        FillRect(renderer_, pictures_, clip, ground);
    } else {
        for (const SDL_Rect& part : visible_) FillRect(renderer_, pictures_, part, ground);
    }
    for (std::size_t i = 0; i < touching_.size(); ++i) {
        // Only sprites after this one can hide it, hence the covers from the next index on; its
        // own cover must not count, or it would hide itself.
        if (!VisibleParts(touching_[i].part, i + 1)) {
            Paint(*touching_[i].look, clip);
            continue;
        }
        for (const SDL_Rect& part : visible_) {
            // The renderer's clip is narrowed to each part as well, because text obeys nothing
            // else. The parts do not overlap, so no soft pixel is blended twice.
            SDL_RenderSetClipRect(renderer_, &part);
            Paint(*touching_[i].look, part);
        }
        // The next sprite may be painted whole and relies on the clip of the full area.
        SDL_RenderSetClipRect(renderer_, &clip);
    }
}

// Starts with the whole area and cuts each cover out of all the parts left so far, ending early
// once nothing is left. After a false result visible_ may be half cut and must not be used.
bool SceneRenderer::VisibleParts(const SDL_Rect& area, std::size_t firstCover) {
    // Beyond this many pieces, drawing the sprite whole costs less than drawing it piece by piece.
    constexpr std::size_t kMostParts = 6;
    visible_.assign(1, area);
    bool hidden = false;
    for (std::size_t later = firstCover; later < touching_.size() && !visible_.empty(); ++later) {
        const SDL_Rect& cover = touching_[later].cover;
        if (cover.w <= 0) continue;
        cut_.clear();
        for (const SDL_Rect& part : visible_) {
            SDL_Rect overlap;
            if (SDL_IntersectRect(&part, &cover, &overlap) == SDL_FALSE) {
                cut_.push_back(part);
                continue;
            }
            hidden = true;
            // What is left of the part around the overlap: the rows above and below, the columns beside.
            const SDL_Rect around[4] = {
                {part.x, part.y, part.w, overlap.y - part.y},
                {part.x, overlap.y + overlap.h, part.w, part.y + part.h - overlap.y - overlap.h},
                {part.x, overlap.y, overlap.x - part.x, overlap.h},
                {overlap.x + overlap.w, overlap.y, part.x + part.w - overlap.x - overlap.w, overlap.h}};
            // A cover of 40 by 50 at (20, 30) in a part of 100 by 100 at the origin leaves rows of
            // 100 by 30 and 100 by 20 and columns of 20 by 50 and 40 by 50: 8000 pixels, the 10000
            // less the 2000 hidden. Sides where the cover reaches the edge come out empty and are
            // dropped.
            for (const SDL_Rect& piece : around) {
                if (piece.w > 0 && piece.h > 0) cut_.push_back(piece);
            }
        }
        if (cut_.size() > kMostParts) return false;
        std::swap(visible_, cut_);
    }
    return hidden;
}

// Needs sources_ and shown_ to match the frame's items index by index, which DrawAllLooks sets up.
// The update arrives as Whole and stays so unless it is lowered here.
void SceneRenderer::DrawChangedLooks(const drawing::FrameDescription& frame, const SDL_Rect& clip,
                                     FrameUpdate& update) {
    changed_.clear();
    for (std::size_t i = 0; i < frame.items.size(); ++i) {
        const drawing::DrawItem& item = frame.items[i];
        if (sources_[i].Matches(item)) continue;
        sources_[i].Take(item);
        // The look is refilled in place, so the old one has to be copied first, both to compare
        // and to know where it was.
        before_ = shown_[i];
        LookOf(item, shown_[i]);
        if (shown_[i] == before_) continue;
        // Both places are needed: the old one to bring back what lay under the sprite, the new one
        // to show it.
        changed_.push_back(before_.bounds);
        changed_.push_back(shown_[i].bounds);
    }
    if (changed_.empty()) {
        update.kind = FrameUpdate::Kind::Nothing;
        return;
    }
    // When the output does not keep its pixels, one changed look means that the whole frame is
    // drawn.
    if (!keepsPicture_) return;
    for (const SDL_Rect& area : changed_) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&area, &clip, &inside) == SDL_TRUE) update.areas.push_back(inside);
    }
    drawing::MergeTouching(update.areas);
    if (drawing::WorthDrawingInPieces(update.areas, clip)) {
        update.kind = FrameUpdate::Kind::Areas;
    } else {
        // Back to a whole frame, whose update carries no areas.
        update.areas.clear();
    }
}

void SceneRenderer::DrawAllLooks(const drawing::FrameDescription& frame, const SDL_Rect& clip, bool whole,
                                 FrameUpdate& update) {
    // These are the looks of the frame before last, refilled to reuse their memory.
    std::vector<ItemLook>& looks = next_;
    looks.resize(frame.items.size());
    sources_.resize(frame.items.size());
    for (std::size_t i = 0; i < frame.items.size(); ++i) {
        LookOf(frame.items[i], looks[i]);
        sources_[i].Take(frame.items[i]);
    }
    if (!whole && keepsPicture_) {
        // When the comparison finds changes but cannot treat them in place, neither branch applies
        // and the update stays Whole.
        const bool inPlace = diff_.Compare(shown_, looks, clip);
        if (diff_.unchanged()) {
            update.kind = FrameUpdate::Kind::Nothing;
        } else if (inPlace) {
            update.kind = FrameUpdate::Kind::Areas;
            update.areas.assign(diff_.areas().begin(), diff_.areas().end());
        }
    } else if (!whole && looks == shown_) {
        update.kind = FrameUpdate::Kind::Nothing;
    }
    // Done whatever the outcome, and before any painting: PaintAll reads shown_, and the next
    // frame compares with it and expects it to match sources_.
    std::swap(shown_, next_);
}

const FrameUpdate& SceneRenderer::Draw(const engine::World& world) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    drawing::DescribeFrame(world, frame_);
    const drawing::FrameDescription& frame = frame_;
    screenView_ = drawing::View::Fit(width, height);
    worldView_ = screenView_.MovedTo(frame.cameraCentre);
    const SDL_Rect clip = Snapped(screenView_.Frame());
    const bool largeText = PlayerSettings::Current().largeText;

    // A new size, a new background or a call to Invalidate changes pixels that no sprite accounts
    // for, so comparing looks would not find them.
    const bool whole = whole_ || width != width_ || height != height_ || !(frame.background == background_);
    // Looks are made from their sources and from the view and the text size, which hold for every look.
    const bool sameViews = std::memcmp(&frame.cameraCentre, &cameraCentre_, sizeof cameraCentre_) == 0 &&
                           largeText == largeText_;
    FrameUpdate& update = update_;
    update.kind = FrameUpdate::Kind::Whole;
    update.areas.clear();
    // The shortcut needs all four conditions: an unchanged source gives an unchanged look only
    // while the views and the text size hold, and the item count guards the indexing.
    if (!whole && sameViews && frame.sameItems && shown_.size() == frame.items.size()) {
        DrawChangedLooks(frame, clip, update);
    } else {
        DrawAllLooks(frame, clip, whole, update);
    }
    // Remembered only now, since the tests above compare the new frame with these values.
    width_ = width;
    height_ = height;
    background_ = frame.background;
    cameraCentre_ = frame.cameraCentre;
    largeText_ = largeText;
    whole_ = false;

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (update.kind == FrameUpdate::Kind::Whole) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
        SDL_RenderClear(renderer_);
        PaintAll(clip, frame.background);
    } else {
        // For Nothing the list is empty and no pixel is touched. The bars are left alone too, as
        // they are painted only with a whole frame.
        for (const SDL_Rect& area : update.areas) PaintAll(area, frame.background);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Both caches are told of the frame's end even when nothing was drawn.
    pictures_.EndFrame();
    text_.EndFrame();
    return update;
}

}  // namespace epochs::sdl
