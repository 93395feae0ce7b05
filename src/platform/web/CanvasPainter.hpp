#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/render/View.hpp"

namespace engine {
class World;
}

namespace epochs::web {

// Draws a world's frame on the page's 2D canvas, from the same frame description the window draws:
// shapes as canvas paths, the program's pictures painted once on the CPU and kept by the page, and
// text in the page's copy of the game's font. A frame that would draw what the last one drew is left
// alone, so a still screen costs nothing.
class CanvasPainter {
  public:
    // `width` × `height`: the canvas in device pixels.
    void Draw(const engine::World& world, int width, int height);
    // Where the last frame put the world, for turning pointer pixels into world positions.
    const render::View& worldView() const { return worldView_; }

  private:
    struct Command {
        enum class Kind : std::uint8_t { Shape, Icon, Text };
        Kind kind = Kind::Shape;
        std::uint8_t style = 0;  // the shape; for text, bold
        float x = 0.0f;
        float y = 0.0f;
        float w = 0.0f;  // for text, the letters' size
        float h = 0.0f;
        float radius = 0.0f;
        float frame = 0.0f;
        float fill = 1.0f;
        std::uint32_t color = 0;
        std::uint32_t outline = 0;
        std::string text;  // the picture's key, or the text
        friend bool operator==(const Command&, const Command&) = default;
    };

    void Describe(const engine::World& world, int width, int height);
    void AddText(const struct TextRequest& request);
    void Paint() const;

    render::View worldView_;
    render::View screenView_;
    std::uint32_t background_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<Command> commands_;
    std::vector<Command> shown_;
    int shownWidth_ = -1;
    int shownHeight_ = -1;
    std::uint32_t shownBackground_ = 0;
    std::unordered_set<std::string> pictures_;
};

}  // namespace epochs::web
