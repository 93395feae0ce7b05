#include "platform/web/CanvasPainter.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/World.hpp"
#include "platform/render/Canvas.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/IconPainter.hpp"
#include "platform/render/SpriteGeometry.hpp"
#include "platform/render/TextLines.hpp"

namespace epochs::web {

namespace {

// The bars beside the portrait frame, as in the window.
constexpr std::uint32_t kLetterbox = 0x0e0f13ff;

// The game's font's height and ascent, as fractions of its em.
constexpr float kFontHeight = 1.164f;
constexpr float kFontAscent = 0.928f;

std::uint32_t Rgba(engine::Color c) {
    return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
           (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

// clang-format off
EM_JS(int, web_measure, (const char* text, int length, int em, int bold), {
    return epochsPage.measure(UTF8ToString(text, length), em, bold !== 0);
});
EM_JS(void, web_begin, (int width, int height, unsigned letterbox, float x, float y, float w, float h, unsigned background), {
    epochsPage.begin(width, height, letterbox, x, y, w, h, background);
});
EM_JS(void, web_shape, (int kind, float x, float y, float w, float h, float radius, float frame, float fill, unsigned color, unsigned outline), {
    epochsPage.shape(kind, x, y, w, h, radius, frame, fill, color, outline);
});
EM_JS(void, web_keep_picture, (const char* key, int length, const unsigned* argb, int side), {
    epochsPage.keepPicture(UTF8ToString(key, length), HEAPU32.subarray(argb >> 2, (argb >> 2) + side * side), side);
});
EM_JS(void, web_picture, (const char* key, int length, float x, float y, float side), {
    epochsPage.picture(UTF8ToString(key, length), x, y, side);
});
EM_JS(void, web_text, (const char* text, int length, float x, float y, float em, int bold, unsigned color), {
    epochsPage.text(UTF8ToString(text, length), x, y, em, bold !== 0, color);
});
EM_JS(void, web_end, (), {
    epochsPage.end();
});
// clang-format on

int Whole(float v) {
    return static_cast<int>(std::lround(v));
}

int TextWidth(const std::string& text, int em, bool bold) {
    return text.empty() ? 0 : web_measure(text.c_str(), static_cast<int>(text.size()), em, bold ? 1 : 0);
}

}  // namespace

struct TextRequest {
    std::string text;
    render::PixelRect box;
    int em = 0;
    engine::Color color;
    engine::Sprite::Align align = engine::Sprite::Align::Center;
    bool bold = false;
    bool wrap = false;
    bool fit = false;
};

void CanvasPainter::AddText(const TextRequest& request) {
    if (request.text.empty() || request.color.a == 0 || request.em < 3) return;
    const engine::Color base{request.color.r, request.color.g, request.color.b, 255};
    const auto lay = [&](int em) {
        return render::BreakLines(
            request.text, base, request.wrap, request.box.w,
            [&](const std::string& piece) { return TextWidth(piece, em, request.bold); });
    };
    const auto widest = [](const std::vector<render::TextLine>& lines) {
        float w = 0.0f;
        for (const render::TextLine& line : lines) w = std::max(w, line.width);
        return Whole(w);
    };
    int em = request.em;
    std::vector<render::TextLine> lines = lay(em);
    if (request.fit) {
        em = render::FittedEm(em, request.box.w, widest(lines),
                              [&](int smaller) { return widest(lay(smaller)); });
        lines = lay(em);
    }
    const float height = static_cast<float>(Whole(kFontHeight * static_cast<float>(em)));
    const float block = height * static_cast<float>(lines.size());
    const float anchorX = request.align == engine::Sprite::Align::Left ? request.box.x
                          : request.align == engine::Sprite::Align::Right
                              ? request.box.x + request.box.w
                              : request.box.x + request.box.w * 0.5f;
    const float top = request.box.y + request.box.h * 0.5f - block * 0.5f;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const render::TextLine& line = lines[l];
        const float shift = request.align == engine::Sprite::Align::Left    ? 0.0f
                            : request.align == engine::Sprite::Align::Right ? -line.width
                                                                            : -line.width * 0.5f;
        for (const render::TextPiece& piece : line.pieces) {
            Command command;
            command.kind = Command::Kind::Text;
            command.style = request.bold ? 1 : 0;
            command.x = std::round(anchorX + shift + piece.x);
            command.y =
                std::round(top + height * static_cast<float>(l) + kFontAscent * static_cast<float>(em));
            command.w = static_cast<float>(em);
            engine::Color color = piece.color;
            color.a = static_cast<std::uint8_t>((color.a * request.color.a + 127) / 255);
            command.color = Rgba(color);
            command.text = piece.text;
            commands_.push_back(std::move(command));
        }
    }
}

void CanvasPainter::Describe(const engine::World& world, int width, int height) {
    const render::FrameDescription frame = render::DescribeFrame(world);
    screenView_ = render::View::Fit(width, height);
    worldView_ = screenView_.MovedTo(frame.cameraCentre);
    background_ = Rgba({frame.background.r, frame.background.g, frame.background.b, 255});
    width_ = width;
    height_ = height;
    commands_.clear();
    for (const render::DrawItem& item : frame.items) {
        const engine::Sprite& sprite = *item.sprite;
        const render::SpriteGeometry g =
            render::MeasureSprite(item, sprite.screenSpace ? screenView_ : worldView_);
        if (sprite.color.a > 0 || (sprite.outline.a > 0 && sprite.outlineWidth > 0.0f)) {
            Command shape;
            shape.kind = Command::Kind::Shape;
            shape.style = static_cast<std::uint8_t>(sprite.shape);
            shape.x = std::round(g.box.x);
            shape.y = std::round(g.box.y);
            shape.w = std::round(g.box.x + g.box.w) - shape.x;
            shape.h = std::round(g.box.y + g.box.h) - shape.y;
            shape.radius = g.radius;
            shape.frame = g.frame;
            shape.fill = sprite.fill;
            shape.color = Rgba(sprite.color);
            shape.outline = Rgba(sprite.outline);
            if (shape.w > 0.0f && shape.h > 0.0f) commands_.push_back(shape);
        }
        if (!sprite.icon.empty() && sprite.iconTint.a > 0 && g.iconSide >= 2) {
            if (const render::Icon* icon = render::FindIcon(sprite.icon)) {
                Command picture;
                picture.kind = Command::Kind::Icon;
                picture.x = std::round(g.centre.x - static_cast<float>(g.iconSide) * 0.5f);
                picture.y = std::round(g.centre.y - static_cast<float>(g.iconSide) * 0.5f);
                picture.w = static_cast<float>(g.iconSide);
                picture.text = sprite.icon + "/" + std::to_string(g.iconSide) + "/" +
                               std::to_string(Rgba(sprite.iconTint));
                if (!pictures_.contains(picture.text)) {
                    render::Canvas canvas(g.iconSide, g.iconSide);
                    render::PaintIcon(canvas, *icon, sprite.iconTint);
                    const std::vector<std::uint32_t> argb = canvas.Argb();
                    web_keep_picture(picture.text.c_str(), static_cast<int>(picture.text.size()), argb.data(),
                                     g.iconSide);
                    pictures_.insert(picture.text);
                }
                commands_.push_back(std::move(picture));
            }
        }
        if (!sprite.text.empty()) {
            AddText({sprite.text, g.box, g.em, sprite.textColor, sprite.textAlign, sprite.boldText,
                     sprite.wrapText, sprite.fitText});
        }
    }
}

void CanvasPainter::Paint() const {
    const render::PixelRect frame = screenView_.Frame();
    web_begin(width_, height_, kLetterbox, std::round(frame.x), std::round(frame.y), std::round(frame.w),
              std::round(frame.h), background_);
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Command::Kind::Shape:
                web_shape(c.style, c.x, c.y, c.w, c.h, c.radius, c.frame, c.fill, c.color, c.outline);
                break;
            case Command::Kind::Icon:
                web_picture(c.text.c_str(), static_cast<int>(c.text.size()), c.x, c.y, c.w);
                break;
            case Command::Kind::Text:
                web_text(c.text.c_str(), static_cast<int>(c.text.size()), c.x, c.y, c.w, c.style, c.color);
                break;
        }
    }
    web_end();
}

void CanvasPainter::Draw(const engine::World& world, int width, int height) {
    Describe(world, width, height);
    if (commands_ == shown_ && width == shownWidth_ && height == shownHeight_ &&
        background_ == shownBackground_)
        return;
    Paint();
    std::swap(shown_, commands_);
    shownWidth_ = width;
    shownHeight_ = height;
    shownBackground_ = background_;
}

}  // namespace epochs::web
