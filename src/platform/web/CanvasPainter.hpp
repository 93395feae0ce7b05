// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/drawing/AreaDiff.hpp"
#include "platform/drawing/DrawList.hpp"
#include "platform/drawing/View.hpp"

namespace engine {
class World;
}

namespace epochs::web {

// Draws a world's frame on the page's 2D canvas, from the same frame description the window draws:
// shapes as canvas paths, the program's pictures painted once on the CPU and kept by the page, and
// text in the page's copy of the game's font. The canvas keeps its pixels, so only the places where
// this frame differs from the last are drawn again, as the window does; a still screen costs nothing.
// Texts, pictures and paths cross to the page once and are named by number after that.
class CanvasPainter {
  public:
    // `width` × `height`: the canvas in device pixels. Says whether anything was drawn.
    bool Draw(const engine::World& world, int width, int height);
    // The canvas lost its pixels (resized, or given back by the browser): the next frame draws it all.
    void Invalidate() { whole_ = true; }
    // Where the last frame put the world, for turning pointer pixels into world positions.
    const drawing::View& worldView() const { return worldView_; }

  private:
    struct Command {
        enum class Kind : std::uint8_t { Shape, Icon, Text };
        Kind kind = Kind::Shape;
        std::uint8_t style = 0;  // for text, bold
        int id = 0;              // the path, picture or text the page keeps
        float x = 0.0f;
        float y = 0.0f;
        float w = 0.0f;  // for text, the letters' size
        float h = 0.0f;
        float fill = 1.0f;
        std::uint32_t color = 0;
        std::uint32_t outline = 0;
        friend bool operator==(const Command&, const Command&) = default;
    };
    // One sprite's commands, a stretch of the frame's list.
    struct Look {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    struct LaidPiece {
        int text = 0;
        float x = 0.0f;  // from the line's start
        int width = 0;
        std::uint32_t color = 0;
    };
    // A text broken into lines and fitted, as it does not depend on where it stands.
    struct Layout {
        int em = 0;
        std::vector<float> lineWidths;
        std::vector<std::vector<LaidPiece>> lines;
    };
    using LayoutKey = std::tuple<std::string, float, int, int, bool, bool, bool, std::uint32_t>;
    struct LayoutKeyHash {
        std::size_t operator()(const LayoutKey& key) const;
    };
    using PathKey = std::tuple<int, float, float, float, float>;
    struct PathKeyHash {
        std::size_t operator()(const PathKey& key) const;
    };
    using PictureKey = std::tuple<const void*, int, std::uint32_t>;
    struct PictureKeyHash {
        std::size_t operator()(const PictureKey& key) const;
    };

    void Describe(const engine::World& world, int width, int height);
    void AddSprite(const drawing::DrawItem& item);
    void AddText(const struct TextRequest& request, drawing::PixelBox& bounds);
    const Layout& LayOut(const struct TextRequest& request);
    int TextId(const std::string& text);
    int PathId(int kind, float w, float h, float radius, float frame);
    void Paint(const Command& command) const;
    void PaintWhole() const;
    void PaintAreas(const std::vector<drawing::PixelBox>& areas) const;
    void ForgetWhatThePageKeeps();

    drawing::View worldView_;
    drawing::View screenView_;
    drawing::FrameDescription frame_;
    std::uint32_t background_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<Command> commands_;
    std::vector<Look> looks_;
    std::vector<drawing::LookSummary> summaries_;
    std::vector<Command> shownCommands_;
    std::vector<Look> shownLooks_;
    std::vector<drawing::LookSummary> shownSummaries_;
    int shownWidth_ = -1;
    int shownHeight_ = -1;
    std::uint32_t shownBackground_ = 0;
    bool whole_ = true;
    drawing::AreaDiff diff_;
    std::unordered_map<LayoutKey, Layout, LayoutKeyHash> layouts_;
    LayoutKey probe_;
    std::unordered_map<std::string, int> texts_;
    std::unordered_map<PathKey, int, PathKeyHash> paths_;
    std::unordered_map<PictureKey, int, PictureKeyHash> pictures_;
};

}  // namespace epochs::web
