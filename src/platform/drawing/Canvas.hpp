// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Drawing.hpp"
#include "platform/drawing/View.hpp"

namespace epochs::drawing {

// A small picture painted on the CPU, each shape smoothed by how much of a pixel it covers, so that
// edges look the same on every renderer. Pixel coordinates run right and down; pixel (i, j) covers
// [i, i + 1) × [j, j + 1). Shapes are laid over each other in the order they are painted.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // A convex outline, either winding.
    void Polygon(const std::vector<PixelPoint>& points, engine::Color color);
    // Turned clockwise on screen by `angle` degrees. With a `frame` width, only a band of that width
    // inside the edge is painted.
    void Ellipse(PixelPoint centre, float rx, float ry, float angle, engine::Color color, float frame = 0.0f);
    void Capsule(PixelPoint a, PixelPoint b, float width, engine::Color color);
    // A band `width` wide along the circle of `radius`, from `from` to `to` degrees anticlockwise on
    // screen, 0 pointing right.
    void Arc(PixelPoint centre, float radius, float width, float from, float to, engine::Color color);
    void RoundedRect(PixelRect rect, float radius, engine::Color color, float frame = 0.0f);
    // Clears everything right of x = `right`, smoothly.
    void CutRight(float right);

    // Straight (not premultiplied) ARGB, a row after another.
    std::vector<std::uint32_t> Argb() const;
    engine::Color At(int x, int y) const;

  private:
    struct Texel {
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
        float a = 0.0f;
    };
    // Lays `color` over every pixel of the box, with the coverage `distance` gives: the signed
    // distance in pixels from a pixel's centre to the shape's edge, negative inside.
    template <typename Distance>
    void Paint(float left, float top, float right, float bottom, engine::Color color, Distance distance);

    int width_;
    int height_;
    std::vector<Texel> texels_;
};

}  // namespace epochs::drawing
