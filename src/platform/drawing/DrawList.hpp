// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Drawing.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace epochs::drawing {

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
    // The items are the very sprites of the description before, in the same order: only what each one
    // reads may have changed.
    bool sameItems = false;

    // Kept from one frame to the next by DescribeFrame: the sprites in the order of the walk, their
    // sort keys, and the order those keys sorted into, which the next frame takes as it is when its
    // keys are the same (a held card, a tween: things move, the order stays).
    std::vector<DrawItem> walked;
    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> sorted;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> sorting;
    // The memory the last walk read, in the order it read it: the next walk asks for it ahead of time.
    std::vector<const void*> read;
    std::vector<const void*> reading;

    // What each walked sprite takes its place and order from. While the world's tree stamp is the one
    // the walk saw, the tree holds the same shown sprites in the same order, and a frame reads only
    // those sprites, their objects' placements and their sorting groups' orders.
    struct Source {
        const engine::GameObject* object = nullptr;
        const engine::SortingGroup* group = nullptr;  // the nearest enabled one, null for none
    };
    std::vector<Source> sources;
    const engine::World* world = nullptr;
    std::uint64_t treeStamp = 0;
    const engine::Camera* camera = nullptr;  // the first shown, enabled camera, or null
};

// Walks the world's shown objects, depth first from its roots, and orders their enabled sprites by
// sorting group, then sprite order, then tree order. A frame whose tree is the one walked before only
// reads where its sprites stand and their orders again.
FrameDescription DescribeFrame(const engine::World& world);
// The same into `frame`, whose memory a renderer keeps from one frame to the next.
void DescribeFrame(const engine::World& world, FrameDescription& frame);

}  // namespace epochs::drawing
