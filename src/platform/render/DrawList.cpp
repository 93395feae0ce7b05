#include "platform/render/DrawList.hpp"

#include <algorithm>

#include "engine/World.hpp"

namespace epochs::render {

namespace {

struct Walker {
    FrameDescription& frame;
    bool cameraFound = false;

    void Visit(const engine::GameObject& object, int inheritedOrder) {
        if (object.destroyed() || !object.activeSelf()) return;
        int sortingOrder = inheritedOrder;
        if (const auto* group = object.GetComponent<engine::SortingGroup>();
            group != nullptr && group->enabled()) {
            sortingOrder = group->sortingOrder;
        }
        if (!cameraFound) {
            if (const auto* camera = object.GetComponent<engine::Camera>();
                camera != nullptr && camera->enabled()) {
                cameraFound = true;
                frame.cameraCentre = object.position();
                frame.background = camera->backgroundColor;
            }
        }
        for (const auto& component : object.components()) {
            const auto* sprite = engine::GameObject::As<const engine::Sprite>(component.get());
            if (sprite == nullptr || !sprite->enabled()) continue;
            const int treeOrder = static_cast<int>(frame.items.size());
            frame.items.push_back({sprite, object.position(), object.lossyScale(), sortingOrder, treeOrder});
        }
        for (const engine::GameObject* child : object.children()) Visit(*child, sortingOrder);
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
    world.ForEachRoot([&walker](const engine::GameObject& root) { walker.Visit(root, 0); });
    // Equal keys keep the tree order in which they were collected; sorted in place, unlike a stable sort.
    std::sort(frame.items.begin(), frame.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.sprite->order != b.sprite->order) return a.sprite->order < b.sprite->order;
        return a.treeOrder < b.treeOrder;
    });
}

}  // namespace epochs::render
