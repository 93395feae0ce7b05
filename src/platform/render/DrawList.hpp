#pragma once

#include <vector>

#include "engine/Drawing.hpp"
#include "engine/Math.hpp"

namespace engine {
class World;
}

namespace epochs::render {

// One sprite to draw, with where its object stands this frame.
struct DrawItem {
    const engine::Sprite* sprite = nullptr;
    engine::Vec3 position;  // world position of the sprite's object
    engine::Vec3 scale;     // its lossy scale
    int sortingOrder = 0;   // of the nearest sorting group on the object or an ancestor
    int order = 0;          // the sprite's own order within that group
    int treeOrder = 0;      // its place in the walk, which decides between equal orders
};

// What a frame shows: the sprites back to front, and the camera's view.
struct FrameDescription {
    std::vector<DrawItem> items;
    engine::Vec3 cameraCentre;
    engine::Color background;
};

// Walks the world's shown objects, depth first from its roots, and orders their enabled sprites by
// sorting group, then sprite order, then tree order.
FrameDescription DescribeFrame(const engine::World& world);
// The same into `frame`, whose memory a renderer keeps from one frame to the next.
void DescribeFrame(const engine::World& world, FrameDescription& frame);

}  // namespace epochs::render
