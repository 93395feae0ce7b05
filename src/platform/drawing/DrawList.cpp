// SPDX-License-Identifier: MIT
#include "platform/drawing/DrawList.hpp"

#include <algorithm>

#include "engine/World.hpp"

namespace epochs::drawing {

namespace {

// An object's world position and lossy scale.
struct Placement {
    engine::Vec3 position;
    engine::Vec3 scale;
};

struct Walker {
    FrameDescription& frame;

    // A frame's worth of other work leaves the scene out of the cache, and the walk would wait for each
    // object and component in turn. Frames differ little, so what the last walk read some steps further
    // on is what this one is about to read: it is asked for now (objects span three cache lines).
    // A prefetch never faults, so an object destroyed since costs nothing but the load.
    void Reading(const void* memory) {
        constexpr std::size_t kAhead = 16;
        const std::size_t ahead = frame.reading.size() + kAhead;
        if (ahead < frame.read.size()) {
            const char* at = static_cast<const char*>(frame.read[ahead]);
            __builtin_prefetch(at);
            __builtin_prefetch(at + 64);
            __builtin_prefetch(at + 128);
        }
        frame.reading.push_back(memory);
    }

    // The parent's placement comes down the walk, composed exactly as GameObject's position() and
    // lossyScale() compose it, so that no object climbs its ancestors again; null for a root.
    void Visit(const engine::GameObject& object, const engine::SortingGroup* inheritedGroup,
               const Placement* parent) {
        Reading(&object);
        if (object.destroyed() || !object.activeSelf()) return;
        const Placement placement =
            parent == nullptr
                ? Placement{object.localPosition(), object.localScale()}
                : Placement{parent->position + engine::Vec3::Scale(parent->scale, object.localPosition()),
                            engine::Vec3::Scale(parent->scale, object.localScale())};
        // One pass over the components; the first sorting group and camera count, as GetComponent
        // would find them.
        const engine::SortingGroup* group = nullptr;
        const engine::Camera* camera = nullptr;
        const std::size_t firstItem = frame.walked.size();
        Reading(object.components().data());
        for (const auto& component : object.components()) {
            Reading(component.get());
            if (const auto* sprite = engine::GameObject::As<const engine::Sprite>(component.get())) {
                if (sprite->enabled()) {
                    const int treeOrder = static_cast<int>(frame.walked.size());
                    frame.walked.push_back({sprite, placement.position, placement.scale,
                                            inheritedGroup != nullptr ? inheritedGroup->sortingOrder : 0,
                                            sprite->order, treeOrder});
                    frame.sources.push_back({&object, inheritedGroup});
                }
                continue;
            }
            if (group == nullptr) group = engine::GameObject::As<const engine::SortingGroup>(component.get());
            if (camera == nullptr) camera = engine::GameObject::As<const engine::Camera>(component.get());
        }
        const engine::SortingGroup* sortingGroup = inheritedGroup;
        if (group != nullptr && group->enabled()) {
            sortingGroup = group;
            for (std::size_t i = firstItem; i < frame.walked.size(); ++i) {
                frame.walked[i].sortingOrder = group->sortingOrder;
                frame.sources[i].group = group;
            }
        }
        if (frame.camera == nullptr && camera != nullptr && camera->enabled()) {
            frame.camera = camera;
            frame.cameraCentre = placement.position;
            frame.background = camera->backgroundColor;
        }
        if (!object.children().empty()) Reading(object.children().data());
        for (const engine::GameObject* child : object.children()) Visit(*child, sortingGroup, &placement);
    }
};

void Walk(const engine::World& world, FrameDescription& frame) {
    frame.walked.clear();
    frame.sources.clear();
    frame.reading.clear();
    frame.camera = nullptr;
    frame.cameraCentre = {};
    frame.background = engine::Camera().backgroundColor;
    Walker walker{frame};
    world.ForEachRoot([&walker](const engine::GameObject& root) { walker.Visit(root, nullptr, nullptr); });
    std::swap(frame.read, frame.reading);
    frame.world = &world;
    frame.treeStamp = world.treeStamp();
}

// The tree is the one walked last: the same sprites in the same order, each read again for what may
// have changed without the tree changing. The lists are known in advance, so the memory they point
// at is asked for some items ahead of its use.
void Reread(FrameDescription& frame) {
    constexpr std::size_t kAhead = 8;
    const std::size_t count = frame.walked.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            const char* sprite = reinterpret_cast<const char*>(frame.walked[i + kAhead].sprite);
            const char* object = reinterpret_cast<const char*>(frame.sources[i + kAhead].object);
            for (int line = 0; line < 4; ++line) __builtin_prefetch(sprite + 64 * line);
            for (int line = 0; line < 3; ++line) __builtin_prefetch(object + 64 * line);
        }
        const FrameDescription::Source& source = frame.sources[i];
        DrawItem& item = frame.walked[i];
        item.position = source.object->position();
        item.scale = source.object->lossyScale();
        item.sortingOrder = source.group != nullptr ? source.group->sortingOrder : 0;
        item.order = item.sprite->order;
    }
    if (frame.camera != nullptr) {
        frame.cameraCentre = frame.camera->gameObject().position();
        frame.background = frame.camera->backgroundColor;
    }
}

}  // namespace

FrameDescription DescribeFrame(const engine::World& world) {
    FrameDescription frame;
    DescribeFrame(world, frame);
    return frame;
}

void DescribeFrame(const engine::World& world, FrameDescription& frame) {
    const bool sameTree = frame.world == &world && frame.treeStamp == world.treeStamp();
    if (sameTree) {
        Reread(frame);
    } else {
        Walk(world, frame);
    }

    // By sorting group, then sprite order, then the walk's order: one number for the first two, with the
    // sign bits flipped so that unsigned order is signed order.
    const auto keyOf = [](const DrawItem& item) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.sortingOrder) ^ 0x80000000u)
                << 32) |
               (static_cast<std::uint32_t>(item.order) ^ 0x80000000u);
    };
    const std::size_t count = frame.walked.size();
    bool sameKeys = frame.keys.size() == count;
    frame.keys.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t key = keyOf(frame.walked[i]);
        sameKeys = sameKeys && frame.keys[i] == key;
        frame.keys[i] = key;
    }
    frame.sameItems = sameTree && sameKeys;
    if (!sameKeys) {
        frame.sorting.clear();
        for (std::size_t i = 0; i < count; ++i)
            frame.sorting.emplace_back(frame.keys[i], static_cast<std::uint32_t>(i));
        std::sort(frame.sorting.begin(), frame.sorting.end());
        frame.sorted.clear();
        for (const auto& [key, index] : frame.sorting) frame.sorted.push_back(index);
    }
    frame.items.clear();
    for (const std::uint32_t index : frame.sorted) frame.items.push_back(frame.walked[index]);
}

}  // namespace epochs::drawing
