#include "platform/render/DrawList.hpp"

#include <algorithm>

#include "engine/World.hpp"

namespace epochs::render {

namespace {

// An object's world position and lossy scale.
struct Placement {
    engine::Vec3 position;
    engine::Vec3 scale;
};

struct Walker {
    FrameDescription& frame;
    bool cameraFound = false;

    // The parent's placement comes down the walk, composed exactly as GameObject's position() and
    // lossyScale() compose it, so that no object climbs its ancestors again; null for a root.
    void Visit(const engine::GameObject& object, int inheritedOrder, const Placement* parent) {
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
        const std::size_t firstItem = frame.items.size();
        for (const auto& component : object.components()) {
            if (const auto* sprite = engine::GameObject::As<const engine::Sprite>(component.get())) {
                if (sprite->enabled()) {
                    const int treeOrder = static_cast<int>(frame.items.size());
                    frame.items.push_back({sprite, placement.position, placement.scale, inheritedOrder,
                                           sprite->order, treeOrder});
                }
                continue;
            }
            if (group == nullptr) group = engine::GameObject::As<const engine::SortingGroup>(component.get());
            if (camera == nullptr) camera = engine::GameObject::As<const engine::Camera>(component.get());
        }
        int sortingOrder = inheritedOrder;
        if (group != nullptr && group->enabled()) {
            sortingOrder = group->sortingOrder;
            for (std::size_t i = firstItem; i < frame.items.size(); ++i)
                frame.items[i].sortingOrder = sortingOrder;
        }
        if (!cameraFound && camera != nullptr && camera->enabled()) {
            cameraFound = true;
            frame.cameraCentre = placement.position;
            frame.background = camera->backgroundColor;
        }
        for (const engine::GameObject* child : object.children()) Visit(*child, sortingOrder, &placement);
    }
};

}  // namespace

FrameDescription DescribeFrame(const engine::World& world) {
    FrameDescription frame;
    DescribeFrame(world, frame);
    return frame;
}

void DescribeFrame(const engine::World& world, FrameDescription& frame) {
    frame.items.clear();
    frame.cameraCentre = {};
    frame.background = engine::Camera().backgroundColor;
    Walker walker{frame};
    world.ForEachRoot([&walker](const engine::GameObject& root) { walker.Visit(root, 0, nullptr); });
    // Equal keys keep the tree order in which they were collected; sorted in place, unlike a stable sort.
    std::sort(frame.items.begin(), frame.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.order != b.order) return a.order < b.order;
        return a.treeOrder < b.treeOrder;
    });
}

}  // namespace epochs::render
