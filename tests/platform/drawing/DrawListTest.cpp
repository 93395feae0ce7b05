// SPDX-License-Identifier: MIT
#include "platform/drawing/DrawList.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.hpp"

namespace epochs::drawing {
namespace {

engine::Sprite& Draw(engine::GameObject& object, const std::string& text, int order = 0) {
    auto& sprite = object.AddComponent<engine::Sprite>();
    sprite.text = text;
    sprite.order = order;
    return sprite;
}

std::vector<std::string> Order(const engine::World& world) {
    std::vector<std::string> names;
    for (const DrawItem& item : DescribeFrame(world).items) names.push_back(item.sprite->text);
    return names;
}

TEST(DrawList, SortsByNearestSortingGroupThenSpriteOrderThenTree) {
    engine::World world;
    // A lifted card (group 18) covers a card placed after it; within a card, order beats tree order;
    // a child without its own group takes its parent's.
    auto& lifted = world.CreateObject("lifted");
    lifted.AddComponent<engine::SortingGroup>().sortingOrder = 18;
    Draw(lifted, "lifted.body");
    Draw(world.CreateObject("badge", &lifted), "lifted.badge", 2);
    Draw(world.CreateObject("shadow", &lifted), "lifted.shadow", -1);
    auto& resting = world.CreateObject("resting");
    resting.AddComponent<engine::SortingGroup>();
    Draw(resting, "resting.body");
    auto& overlay = world.CreateObject("overlay", &resting);
    overlay.AddComponent<engine::SortingGroup>().sortingOrder = 5;
    Draw(overlay, "resting.overlay");
    Draw(world.CreateObject("loose"), "loose", 1);

    EXPECT_EQ(Order(world), (std::vector<std::string>{"resting.body", "loose", "resting.overlay",
                                                      "lifted.shadow", "lifted.body", "lifted.badge"}));
}

TEST(DrawList, LeavesOutHiddenTreesDisabledSpritesAndDisabledGroups) {
    engine::World world;
    auto& hidden = world.CreateObject("hidden");
    Draw(hidden, "hidden");
    Draw(world.CreateObject("child", &hidden), "child of hidden");
    hidden.SetActive(false);
    Draw(world.CreateObject("off"), "off").SetEnabled(false);
    auto& grouped = world.CreateObject("grouped");
    auto& group = grouped.AddComponent<engine::SortingGroup>();
    group.sortingOrder = 50;
    group.SetEnabled(false);
    Draw(grouped, "ungrouped", 1);
    Draw(world.CreateObject("plain"), "plain", 2);
    auto& destroyed = world.CreateObject("destroyed");
    Draw(destroyed, "destroyed");
    world.DestroyImmediate(destroyed);

    EXPECT_EQ(Order(world), (std::vector<std::string>{"ungrouped", "plain"}));
}

TEST(DrawList, GivesWorldPositionAndLossyScale) {
    engine::World world;
    auto& parent = world.CreateObject("parent");
    parent.setPosition({1.0f, 2.0f, 0.0f});
    parent.setLocalScale({2.0f, 0.5f, 1.0f});
    auto& child = world.CreateObject("child", &parent);
    child.setLocalPosition({0.5f, 1.0f, 0.0f});
    child.setLocalScale({1.5f, 2.0f, 1.0f});
    Draw(child, "child");

    const FrameDescription frame = DescribeFrame(world);
    ASSERT_EQ(frame.items.size(), 1u);
    EXPECT_FLOAT_EQ(frame.items[0].position.x, 2.0f);
    EXPECT_FLOAT_EQ(frame.items[0].position.y, 2.5f);
    EXPECT_FLOAT_EQ(frame.items[0].scale.x, 3.0f);
    EXPECT_FLOAT_EQ(frame.items[0].scale.y, 1.0f);
}

TEST(DrawList, TheFirstShownCameraSetsTheViewAndBackground) {
    engine::World world;
    EXPECT_EQ(DescribeFrame(world).cameraCentre, engine::Vec3{});

    auto& hiddenCamera = world.CreateObject("hidden camera");
    hiddenCamera.AddComponent<engine::Camera>().backgroundColor = {1, 1, 1, 255};
    hiddenCamera.SetActive(false);
    auto& camera = world.CreateObject("camera");
    camera.setPosition({0.1f, -0.2f, 0.0f});
    camera.AddComponent<engine::Camera>().backgroundColor = {9, 8, 7, 255};
    world.CreateObject("second camera").AddComponent<engine::Camera>().backgroundColor = {2, 2, 2, 255};

    const FrameDescription frame = DescribeFrame(world);
    EXPECT_EQ(frame.cameraCentre, (engine::Vec3{0.1f, -0.2f, 0.0f}));
    EXPECT_EQ(frame.background, (engine::Color{9, 8, 7, 255}));
}

}  // namespace
}  // namespace epochs::drawing
