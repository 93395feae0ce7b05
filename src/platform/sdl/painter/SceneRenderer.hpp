// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/drawing/DrawList.hpp"
#include "platform/drawing/View.hpp"
#include "platform/sdl/painter/FrameDiff.hpp"
#include "platform/sdl/painter/ItemLook.hpp"
#include "platform/sdl/painter/PictureCache.hpp"
#include "platform/sdl/painter/TextPainter.hpp"

namespace engine {
class Log;
class World;
}  // namespace engine

namespace epochs::sdl {

// What a frame changed in the renderer's output, so that only that needs presenting.
struct FrameUpdate {
    enum class Kind { Nothing, Areas, Whole };
    Kind kind = Kind::Whole;
    std::vector<SDL_Rect> areas;  // for Areas: the only pixels drawn again
};

// Draws a world's sprites with an SDL renderer (a window's, or a software one on a picture): the
// portrait frame letterboxed into the renderer's whole output, then every sprite back to front with
// its shape, picture and text. A frame that looks like the last draws nothing; on a renderer whose
// output keeps its pixels between frames, only the places that changed are drawn again.
class SceneRenderer {
  public:
    // `log` hears once when there is no font to draw text with; it may be null. `keepsPicture`: the
    // output holds what was drawn into it until it is drawn over (SDL's software renderer does).
    SceneRenderer(SDL_Renderer* renderer, engine::Log* log, bool keepsPicture = false);

    // What the frame changed; valid until the next Draw.
    const FrameUpdate& Draw(const engine::World& world);
    // The next frame is drawn whole, as after the window was uncovered.
    void Invalidate() { whole_ = true; }
    // Where the last frame put the world, for turning pointer pixels into world positions.
    const drawing::View& worldView() const { return worldView_; }
    bool drawsText() const { return text_.available(); }

  private:
    // Fills `look` in place, so that its strings keep their memory from the frame before.
    void LookOf(const drawing::DrawItem& item, ItemLook& look);
    // Shrinks the letters of a text that is wider than its box until it fits, or to `smallestEm` and
    // then into lines; returns what it covers.
    SDL_Rect FitToWidth(TextLook& text, SDL_Rect covered, int smallestEm);
    // Shrinks the letters of a wrapped text whose lines run past its box's foot until they fit, never
    // under `smallestEm`; returns what it covers.
    SDL_Rect FitToHeight(TextLook& text, SDL_Rect covered, int smallestEm);
    // The frame holds the sprites of the last in the same order: only those whose source changed are
    // looked at again, and the places of those whose look changed are what is drawn again.
    void DrawChangedLooks(const drawing::FrameDescription& frame, const SDL_Rect& clip, FrameUpdate& update);
    // Any other frame: every look made anew and compared with the last frame's.
    void DrawAllLooks(const drawing::FrameDescription& frame, const SDL_Rect& clip, bool whole,
                      FrameUpdate& update);
    void Paint(const ItemLook& look, const SDL_Rect& clip);
    void PaintAll(const SDL_Rect& clip, engine::Color background);
    // The parts of `area` that no sprite touching the painted area from `firstCover` on covers with
    // opaque pixels, into visible_; false when none is covered (or too many pieces would be left).
    bool VisibleParts(const SDL_Rect& area, std::size_t firstCover);

    SDL_Renderer* renderer_;
    bool keepsPicture_;
    PictureCache pictures_;
    TextPainter text_;
    drawing::View worldView_;
    drawing::View screenView_;
    std::vector<ItemLook> shown_;
    std::vector<ItemLook> next_;       // the looks being made; swapped with shown_ each frame
    std::vector<LookSource> sources_;  // what each of shown_ was made from
    ItemLook before_;                  // a changed look as it was
    std::vector<SDL_Rect> changed_;
    // The sprites touching the area being painted: the part they touch, and the part of it that their
    // shape covers with opaque pixels of its own.
    struct Touching {
        const ItemLook* look;
        SDL_Rect part;
        SDL_Rect cover;
    };
    std::vector<Touching> touching_;
    std::vector<SDL_Rect> visible_;
    std::vector<SDL_Rect> cut_;
    drawing::FrameDescription frame_;
    FrameDiff diff_;
    FrameUpdate update_;
    engine::Color background_;
    engine::Vec3 cameraCentre_;
    bool largeText_ = false;
    int width_ = 0;
    int height_ = 0;
    bool whole_ = true;
};

}  // namespace epochs::sdl
