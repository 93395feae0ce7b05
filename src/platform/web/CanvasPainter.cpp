// SPDX-License-Identifier: MIT
#include "platform/web/CanvasPainter.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/World.hpp"
#include "platform/drawing/Canvas.hpp"
#include "platform/drawing/IconPainter.hpp"
#include "platform/drawing/SpriteGeometry.hpp"
#include "platform/drawing/TextLines.hpp"

namespace epochs::web {

namespace {

// The bars beside the portrait frame, as in the window.
constexpr std::uint32_t kLetterbox = 0x0e0f13ff;

// The game's font's height and ascent, as fractions of its em.
constexpr float kFontHeight = 1.164f;
// From a line's top down to its baseline: 18.56 pixels for letters of 20, in a line of 23.28.
constexpr float kFontAscent = 0.928f;

// Past this many kept texts or paths (counters that keep changing, sizes in an animation), the page's
// copies are dropped and made again as needed.
constexpr std::size_t kMostKept = 4096;

// Red ends up in the highest byte and alpha in the lowest: 16, 32, 48, 255 becomes 0x102030ff.
// Colours go to the page, and into keys and hashes, as this one number.
std::uint32_t Rgba(engine::Color c) {
    return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
           (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

// clang-format off
EM_JS(int, web_measure, (const char* text, int length, int em, int bold), {
    return epochsPage.measure(UTF8ToString(text, length), em, bold !== 0);
});
// Long-lived things are handed to the page once under a number; the drawing calls below then send
// only numbers and positions, not strings.
EM_JS(void, web_keep_text, (int id, const char* text, int length), {
    epochsPage.keepText(id, UTF8ToString(text, length));
});
EM_JS(void, web_keep_path, (int id, int kind, float w, float h, float radius, float frame), {
    epochsPage.keepPath(id, kind, w, h, radius, frame);
});
// A byte address divided by 4 is an index into HEAPU32: 4096 becomes 1024, and a side of 16 then
// ends at 1280. subarray is a view of the program's memory, not a copy, and the caller's pixels
// are freed soon after, so the page has to take them during the call.
EM_JS(void, web_keep_picture, (int id, const unsigned* argb, int side), {
    epochsPage.keepPicture(id, HEAPU32.subarray(argb >> 2, (argb >> 2) + side * side), side);
});
EM_JS(void, web_forget, (), {
    epochsPage.forget();
});
// Opens a painting of the whole canvas, bars included. This or web_begin_area comes before the
// drawing calls, and web_end closes either.
EM_JS(void, web_begin, (int width, int height, unsigned letterbox, float x, float y, float w, float h, unsigned background), {
    epochsPage.begin(width, height, letterbox, x, y, w, h, background);
});
EM_JS(void, web_begin_area, (int x, int y, int w, int h, unsigned background), {
    epochsPage.beginArea(x, y, w, h, background);
});
EM_JS(void, web_shape, (int path, float x, float y, float w, float h, float fill, unsigned color, unsigned outline), {
    epochsPage.shape(path, x, y, w, h, fill, color, outline);
});
EM_JS(void, web_picture, (int id, float x, float y), {
    epochsPage.picture(id, x, y);
});
// x and y give the left end of the baseline, not the top of the letters.
EM_JS(void, web_text, (int id, float x, float y, float em, int bold, unsigned color), {
    epochsPage.text(id, x, y, em, bold !== 0, color);
});
EM_JS(void, web_end, (), {
    epochsPage.end();
});
// clang-format on

int Whole(float v) {
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<int>(std::lround(v));
}

// Widths come from the page, so each measurement is a call out to JavaScript; an empty text is
// answered here without one.
int TextWidth(const std::string& text, int em, bool bold) {
    return text.empty() ? 0 : web_measure(text.c_str(), static_cast<int>(text.size()), em, bold ? 1 : 0);
}

// The result depends on the order of mixing, so swapping two values, say x and y, gives another
// hash.
std::size_t Mix(std::size_t seed, std::size_t v) {
    return seed ^ (v + 0x9E3779B9u + (seed << 6) + (seed >> 2));
}

std::size_t FloatBits(float v) {
    // Uses the standard hash rather than the raw bits, because 0.0 and -0.0 compare equal as keys
    // and so must hash alike.
    return std::hash<float>()(v);
}

drawing::PixelBox Union(drawing::PixelBox a, drawing::PixelBox b) {
    // Lets a running area start out empty without pulling the result towards the origin. Only the
    // first box is tested, so the second must have a size.
    if (a.w <= 0 || a.h <= 0) return b;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// Every pixel a box's drawing may touch, with one more all round for the soft edges.
drawing::PixelBox Around(float x, float y, float w, float h) {
    // From 10.2 with a width of 5 the drawing lies in columns 10 to 15; with the margin the box
    // starts at 9 and is 8 wide, so it ends with column 16.
    const int left = static_cast<int>(std::floor(x)) - 1;
    const int top = static_cast<int>(std::floor(y)) - 1;
    return {left, top, static_cast<int>(std::ceil(x + w)) + 1 - left,
            static_cast<int>(std::ceil(y + h)) + 1 - top};
}

std::size_t HashOf(const auto& command) {
    // Every field that Paint sends on takes part, so a change in any of them changes the look's
    // hash, apart from a chance collision.
    std::size_t h = static_cast<std::size_t>(command.kind) * 31u + command.style;
    h = Mix(h, static_cast<std::size_t>(command.id));
    for (float v : {command.x, command.y, command.w, command.h, command.fill}) h = Mix(h, FloatBits(v));
    h = Mix(h, command.color);
    return Mix(h, command.outline);
}

}  // namespace

// Holds the text by reference, so it may live only as long as the string it was made from;
// AddSprite builds it for the length of one call.
struct TextRequest {
    const std::string& text;
    drawing::PixelRect box;
    int em = 0;
    engine::Color color;
    engine::Sprite::Align align = engine::Sprite::Align::Center;
    bool bold = false;
    bool wrap = false;
    bool fit = false;
    int smallestEm = 0;
};

std::size_t CanvasPainter::LayoutKeyHash::operator()(const LayoutKey& key) const {
    // Reads the tuple in the order in which LayOut fills it, so the two must be changed together.
    std::size_t h = std::hash<std::string>()(std::get<0>(key));
    h = Mix(h, FloatBits(std::get<1>(key)));
    h = Mix(h, static_cast<std::size_t>(std::get<2>(key)));
    h = Mix(h, static_cast<std::size_t>(std::get<3>(key)));
    // Three flags make one number from 0 to 7: bold and fitted but not wrapped is 4 + 1 = 5.
    h = Mix(h, std::get<4>(key) * 4u + std::get<5>(key) * 2u + std::get<6>(key));
    return Mix(h, std::get<7>(key));
}

std::size_t CanvasPainter::PathKeyHash::operator()(const PathKey& key) const {
    std::size_t h = static_cast<std::size_t>(std::get<0>(key));
    for (float v : {std::get<1>(key), std::get<2>(key), std::get<3>(key), std::get<4>(key)})
        h = Mix(h, FloatBits(v));
    return h;
}

std::size_t CanvasPainter::PictureKeyHash::operator()(const PictureKey& key) const {
    // An icon is told apart by its address, which avoids hashing its name or its contents.
    std::size_t h = std::hash<const void*>()(std::get<0>(key));
    h = Mix(h, static_cast<std::size_t>(std::get<1>(key)));
    return Mix(h, std::get<2>(key));
}

// Layouts hold the numbers of texts, so they must go when texts_ does; a layout left behind would
// name texts by numbers that are soon given out anew.
void CanvasPainter::ForgetWhatThePageKeeps() {
    layouts_.clear();
    texts_.clear();
    paths_.clear();
    web_forget();
    // What is on the canvas was named by the numbers just let go.
    whole_ = true;
}

int CanvasPainter::TextId(const std::string& text) {
    // The next number is the count before adding, so they run 0, 1, 2 without gaps. That works
    // because entries are never removed singly, only all at once. The page is told only when the
    // text is new.
    const auto [found, added] = texts_.try_emplace(text, static_cast<int>(texts_.size()));
    if (added) web_keep_text(found->second, text.c_str(), static_cast<int>(text.size()));
    return found->second;
}

int CanvasPainter::PathId(int kind, float w, float h, float radius, float frame) {
    // Sizes are compared exactly. Shapes come with width and height already rounded to whole
    // pixels, so one that slides across the screen keeps finding its path.
    const auto [found, added] =
        paths_.try_emplace(PathKey{kind, w, h, radius, frame}, static_cast<int>(paths_.size()));
    if (added) web_keep_path(found->second, kind, w, h, radius, frame);
    return found->second;
}

// Finds or makes the layout of a text: breaks it into lines, picks smaller letters where the
// request calls for it, and gives each piece its number on the page. The reference points into
// layouts_, so it holds until ForgetWhatThePageKeeps, which Describe calls only before it adds any
// sprite.
const CanvasPainter::Layout& CanvasPainter::LayOut(const TextRequest& request) {
    // The key is written into one kept tuple, so that finding a text laid out before allocates nothing.
    std::get<0>(probe_) = request.text;
    std::get<1>(probe_) = request.box.w;
    std::get<2>(probe_) = request.em;
    std::get<3>(probe_) = request.smallestEm;
    std::get<4>(probe_) = request.bold;
    std::get<5>(probe_) = request.wrap;
    std::get<6>(probe_) = request.fit;
    std::get<7>(probe_) = Rgba(request.color);
    if (const auto found = layouts_.find(probe_); found != layouts_.end()) return found->second;
    // Broken as opaque, so that a colour tag's own alpha comes back unmixed; the request's alpha
    // is multiplied in once, at the end.
    const engine::Color base{request.color.r, request.color.g, request.color.b, 255};
    const auto lay = [&](int em, bool wrap) {
        return drawing::BreakLines(request.text, base, wrap, request.box.w, [&](const std::string& piece) {
            return TextWidth(piece, em, request.bold);
        });
    };
    // Rounded to whole pixels, as the fitting below compares whole numbers.
    const auto widest = [](const std::vector<drawing::TextLine>& lines) {
        float w = 0.0f;
        for (const drawing::TextLine& line : lines) w = std::max(w, line.width);
        return Whole(w);
    };
    Layout layout;
    layout.em = request.em;
    std::vector<drawing::TextLine> lines = lay(layout.em, request.wrap);
    if (request.fit) {
        // FittedEm measures other sizes through the callback, and those trial lines are thrown
        // away, so the text has to be laid out again at the size chosen.
        layout.em = drawing::FittedEm(layout.em, request.box.w, widest(lines), request.smallestEm,
                                      [&](int smaller) { return widest(lay(smaller, request.wrap)); });
        lines = lay(layout.em, request.wrap);
        // Still too wide at the smallest letters: into lines where the box holds them, else smaller, as
        // the window's painter does.
        if (!request.wrap && drawing::Overruns(widest(lines), request.box.w)) {
            std::vector<drawing::TextLine> wrapped = lay(layout.em, true);
            // Line heights are rounded before they are multiplied, just as AddText places them:
            // three lines at 10 take 3 * 12 = 36 pixels, not 34.92.
            const int block =
                static_cast<int>(wrapped.size()) * Whole(kFontHeight * static_cast<float>(layout.em));
            if (!drawing::Overruns(widest(wrapped), request.box.w) &&
                !drawing::Overruns(block, request.box.h)) {
                lines = std::move(wrapped);
            } else {
                // Here the floor is 0 instead of the request's smallest size: getting the text
                // onto its single line now matters more than keeping the letters large.
                layout.em = drawing::FittedEm(layout.em, request.box.w, widest(lines), 0,
                                              [&](int smaller) { return widest(lay(smaller, false)); });
                lines = lay(layout.em, false);
            }
        }
    }
    // A wrapped text whose lines run past its box's foot: smaller letters, never under the smallest, as
    // the window's painter does.
    const auto tall = [](const std::vector<drawing::TextLine>& laid, int em) {
        return static_cast<int>(laid.size()) * Whole(kFontHeight * static_cast<float>(em));
    };
    // Smaller letters change both the height of a line and the number of lines, so every trial
    // size is wrapped afresh before its height is taken.
    if (request.wrap && drawing::Overruns(tall(lines, layout.em), request.box.h)) {
        layout.em = drawing::FittedEm(layout.em, request.box.h, tall(lines, layout.em), request.smallestEm,
                                      [&](int smaller) { return tall(lay(smaller, true), smaller); });
        lines = lay(layout.em, true);
    }
    for (const drawing::TextLine& line : lines) {
        layout.lineWidths.push_back(line.width);
        std::vector<LaidPiece>& pieces = layout.lines.emplace_back();
        for (const drawing::TextPiece& piece : line.pieces) {
            engine::Color color = piece.color;
            // A tag's alpha of 128 in a text of alpha 128 gives (16384 + 127) / 255 = 64.
            color.a = static_cast<std::uint8_t>((color.a * request.color.a + 127) / 255);
            pieces.push_back({TextId(piece.text), piece.x, piece.width, Rgba(color)});
        }
    }
    // emplace copies the probe, which therefore keeps its string's storage for the next lookup.
    return layouts_.emplace(probe_, std::move(layout)).first->second;
}

// Adds one command for each laid-out piece and widens `bounds` by what it may touch. Empty or
// fully transparent text and letters under 3 pixels add nothing.
void CanvasPainter::AddText(const TextRequest& request, drawing::PixelBox& bounds) {
    if (request.text.empty() || request.color.a == 0 || request.em < 3) return;
    const Layout& layout = LayOut(request);
    const float em = static_cast<float>(layout.em);
    // The rounded height spaces the lines evenly in whole pixels, and the block of them is then
    // centred on the middle of the box.
    const float height = static_cast<float>(Whole(kFontHeight * em));
    const float block = height * static_cast<float>(layout.lines.size());
    const float anchorX = request.align == engine::Sprite::Align::Left ? request.box.x
                          : request.align == engine::Sprite::Align::Right
                              ? request.box.x + request.box.w
                              : request.box.x + request.box.w * 0.5f;
    const float top = request.box.y + request.box.h * 0.5f - block * 0.5f;
    // Letters may reach a little past their advance and their line.
    const float overhang = std::ceil(em * 0.25f);
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
        const float width = layout.lineWidths[l];
        const float shift = request.align == engine::Sprite::Align::Left    ? 0.0f
                            : request.align == engine::Sprite::Align::Right ? -width
                                                                            : -width * 0.5f;
        const float lineTop = top + height * static_cast<float>(l);
        for (const LaidPiece& piece : layout.lines[l]) {
            Command command;
            command.kind = Command::Kind::Text;
            command.style = request.bold ? 1 : 0;
            command.id = piece.text;
            // Rounded only after everything is added up, so the errors of the parts do not pile
            // up. One line of 20 in a box 40 high starts at 8.5, and its baseline at 8.5 + 18.56
            // lands on 27.
            command.x = std::round(anchorX + shift + piece.x);
            command.y = std::round(lineTop + kFontAscent * em);
            // A text command has no width of its own; the field carries the letter size, which
            // Paint passes on as such.
            command.w = em;
            command.color = piece.color;
            commands_.push_back(command);
            bounds = Union(bounds, Around(command.x - overhang, command.y - kFontAscent * em - overhang,
                                          static_cast<float>(piece.width) + 2.0f * overhang,
                                          kFontHeight * em + 2.0f * overhang));
        }
    }
}

// Turns a sprite into commands in the order shape, icon, text, which is also the order of
// painting, so later ones lie on top. All of them together form one look with one summary.
void CanvasPainter::AddSprite(const drawing::DrawItem& item) {
    const engine::Sprite& sprite = *item.sprite;
    const drawing::SpriteGeometry g =
        drawing::MeasureSprite(item, sprite.screenSpace ? screenView_ : worldView_);
    const std::size_t first = commands_.size();
    drawing::PixelBox bounds;
    if (sprite.color.a > 0 || (sprite.outline.a > 0 && sprite.outlineWidth > 0.0f)) {
        Command shape;
        shape.kind = Command::Kind::Shape;
        shape.x = std::round(g.box.x);
        shape.y = std::round(g.box.y);
        // Both edges are rounded and the width is their difference, so neighbours that share an
        // edge meet without a gap or an overlap. From 10.4 with a width of 5.3 the edges fall on
        // 10 and 16, which makes 6.
        shape.w = std::round(g.box.x + g.box.w) - shape.x;
        shape.h = std::round(g.box.y + g.box.h) - shape.y;
        shape.fill = sprite.fill;
        shape.color = Rgba(sprite.color);
        shape.outline = Rgba(sprite.outline);
        // A sliver whose two edges round to the same pixel has no size left and is not drawn.
        if (shape.w > 0.0f && shape.h > 0.0f) {
            shape.id = PathId(static_cast<int>(sprite.shape), shape.w, shape.h, g.radius, g.frame);
            commands_.push_back(shape);
            bounds = Union(bounds, Around(shape.x, shape.y, shape.w, shape.h));
        }
    }
    if (!sprite.icon.empty() && sprite.iconTint.a > 0 && g.iconSide >= 2) {
        if (const drawing::Icon* icon = drawing::FindIcon(sprite.icon)) {
            const std::uint32_t tint = Rgba(sprite.iconTint);
            // The tint is painted into the picture, so each combination of icon, size and tint has
            // its own.
            const auto [found, added] =
                pictures_.try_emplace(PictureKey{icon, g.iconSide, tint}, static_cast<int>(pictures_.size()));
            // Painting an icon pixel by pixel is the costly part and happens only for a
            // combination not seen before.
            if (added) {
                drawing::Canvas canvas(g.iconSide, g.iconSide);
                drawing::PaintIcon(canvas, *icon, sprite.iconTint);
                const std::vector<std::uint32_t> argb = canvas.Argb();
                web_keep_picture(found->second, argb.data(), g.iconSide);
            }
            Command picture;
            picture.kind = Command::Kind::Icon;
            picture.id = found->second;
            picture.x = std::round(g.centre.x - static_cast<float>(g.iconSide) * 0.5f);
            picture.y = std::round(g.centre.y - static_cast<float>(g.iconSide) * 0.5f);
            picture.w = static_cast<float>(g.iconSide);
            commands_.push_back(picture);
            bounds = Union(bounds, Around(picture.x, picture.y, picture.w, picture.w));
        }
    }
    if (!sprite.text.empty()) {
        AddText({sprite.text, g.box, g.em, sprite.textColor, sprite.textAlign, sprite.boldText,
                 sprite.wrapText, drawing::FitsItsBox(sprite), g.smallestEm},
                bounds);
    }
    // A sprite that shows nothing leaves no entry. Looks and summaries are added together, which
    // keeps an index valid for both.
    if (commands_.size() == first) return;
    std::size_t hash = 0;
    for (std::size_t c = first; c < commands_.size(); ++c) hash = Mix(hash, HashOf(commands_[c]));
    looks_.push_back({first, commands_.size() - first});
    summaries_.push_back({hash, bounds});
}

void CanvasPainter::Describe(const engine::World& world, int width, int height) {
    // Only here, before any command of the new frame exists. Dropped halfway through, the numbers
    // already written into commands would point at nothing or at other texts.
    if (texts_.size() > kMostKept || paths_.size() > kMostKept || layouts_.size() > kMostKept)
        ForgetWhatThePageKeeps();
    drawing::DescribeFrame(world, frame_);
    // The world's view is the screen's moved to the camera, so the order of these two lines
    // matters.
    screenView_ = drawing::View::Fit(width, height);
    worldView_ = screenView_.MovedTo(frame_.cameraCentre);
    background_ = Rgba({frame_.background.r, frame_.background.g, frame_.background.b, 255});
    width_ = width;
    height_ = height;
    // After the swap at the end of Draw these lists hold the frame before the one on show;
    // clearing them keeps their storage for this one.
    commands_.clear();
    looks_.clear();
    summaries_.clear();
    for (const drawing::DrawItem& item : frame_.items) AddSprite(item);
}

void CanvasPainter::Paint(const Command& c) const {
    switch (c.kind) {
        case Command::Kind::Shape:
            web_shape(c.id, c.x, c.y, c.w, c.h, c.fill, c.color, c.outline);
            break;
        case Command::Kind::Icon:
            web_picture(c.id, c.x, c.y);
            break;
        case Command::Kind::Text:
            // For text, `w` is the letter size and `style` says whether it is bold.
            web_text(c.id, c.x, c.y, c.w, c.style, c.color);
            break;
    }
}

void CanvasPainter::PaintWhole() const {
    const drawing::PixelRect frame = screenView_.Frame();
    web_begin(width_, height_, kLetterbox, std::round(frame.x), std::round(frame.y), std::round(frame.w),
              std::round(frame.h), background_);
    for (const Command& c : commands_) Paint(c);
    web_end();
}

void CanvasPainter::PaintAreas(const std::vector<drawing::PixelBox>& areas) const {
    // One area at a time: a clip of one rectangle gives the soft edges exactly the pixels a whole frame
    // gives them, where a clip of several may not.
    for (const drawing::PixelBox& area : areas) {
        web_begin_area(area.x, area.y, area.w, area.h, background_);
        for (std::size_t i = 0; i < looks_.size(); ++i) {
            // Sprites that did not change are painted too where they reach into the area, because
            // the area starts again from the plain background. Going through the looks in order
            // keeps the layering.
            if (!drawing::Overlap(area, summaries_[i].bounds)) continue;
            for (std::size_t c = looks_[i].first; c < looks_[i].first + looks_[i].count; ++c)
                Paint(commands_[c]);
        }
        web_end();
    }
}

// Describes the new frame, compares it with the one on show and paints the whole, some areas or
// nothing. The result says whether the canvas was touched.
bool CanvasPainter::Draw(const engine::World& world, int width, int height) {
    Describe(world, width, height);
    // Read after Describe, which sets `whole_` when it has dropped the page's numbers. A new size
    // or background also leaves nothing on the canvas to build on.
    const bool whole =
        whole_ || width != shownWidth_ || height != shownHeight_ || background_ != shownBackground_;
    const drawing::PixelRect frame = screenView_.Frame();
    const drawing::PixelBox clip{Whole(frame.x), Whole(frame.y), Whole(frame.w), Whole(frame.h)};
    // Settles whether two looks are truly alike by comparing the commands themselves, since
    // different ones could share a hash. The counts are compared first, so std::equal never reads
    // past the end of the new look.
    const auto same = [&](std::size_t before, std::size_t after) {
        const Look& b = shownLooks_[before];
        const Look& a = looks_[after];
        return b.count == a.count && shownSummaries_[before].bounds == summaries_[after].bounds &&
               std::equal(shownCommands_.begin() + static_cast<std::ptrdiff_t>(b.first),
                          shownCommands_.begin() + static_cast<std::ptrdiff_t>(b.first + b.count),
                          commands_.begin() + static_cast<std::ptrdiff_t>(a.first));
    };
    bool painted = true;
    // When the comparison returns false its areas are not used and the whole frame is painted.
    if (whole || !diff_.Compare(shownSummaries_, summaries_, same, clip)) {
        PaintWhole();
    } else if (!diff_.areas().empty()) {
        PaintAreas(diff_.areas());
    } else {
        painted = false;
    }
    // What was just described becomes what is shown, also when nothing was painted, and the old
    // lists are handed back for reuse. It has to follow the painting, which still reads the new
    // lists under their own names.
    std::swap(shownCommands_, commands_);
    std::swap(shownLooks_, looks_);
    std::swap(shownSummaries_, summaries_);
    shownWidth_ = width;
    shownHeight_ = height;
    shownBackground_ = background_;
    // Cleared only after the frame has been dealt with, so a request for a whole repaint lasts
    // until it is met.
    whole_ = false;
    return painted;
}

}  // namespace epochs::web
