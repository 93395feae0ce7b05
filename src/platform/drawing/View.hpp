// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Math.hpp"

namespace epochs::drawing {

// The portrait frame: this much of the world is always visible, letterboxed into any output.
inline constexpr float kViewWidth = 5.4f;
inline constexpr float kViewHeight = 9.6f;

struct PixelPoint {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(PixelPoint, PixelPoint) = default;
};

struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    friend bool operator==(PixelRect, PixelRect) = default;
};

// Maps world units onto output pixels: the frame centred on `centre`, as large as the output allows,
// with bars on the sides that are too long. Pixels run right and down, world units right and up.
struct View {
    float scale = 1.0f;  // pixels per world unit
    float left = 0.0f;   // the frame's top-left corner in pixels
    float top = 0.0f;
    engine::Vec3 centre;

    static View Fit(int width, int height, engine::Vec3 centre = {}) {
        View v;
        const float w = width > 0 ? static_cast<float>(width) : 1.0f;
        const float h = height > 0 ? static_cast<float>(height) : 1.0f;
        v.scale = w / kViewWidth < h / kViewHeight ? w / kViewWidth : h / kViewHeight;
        v.left = (w - kViewWidth * v.scale) * 0.5f;
        v.top = (h - kViewHeight * v.scale) * 0.5f;
        v.centre = centre;
        return v;
    }
    View MovedTo(engine::Vec3 newCentre) const {
        View v = *this;
        v.centre = newCentre;
        return v;
    }

    PixelPoint ToScreen(engine::Vec3 p) const {
        return {left + (p.x - centre.x + kViewWidth * 0.5f) * scale,
                top + (kViewHeight * 0.5f - (p.y - centre.y)) * scale};
    }
    engine::Vec3 ToWorld(float x, float y) const {
        return {(x - left) / scale - kViewWidth * 0.5f + centre.x,
                kViewHeight * 0.5f - (y - top) / scale + centre.y, 0.0f};
    }
    PixelRect Frame() const { return {left, top, kViewWidth * scale, kViewHeight * scale}; }
};

}  // namespace epochs::drawing
