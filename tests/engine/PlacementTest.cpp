// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Drawing.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

// Worked out the slow way, from the locals up: what a kept world placement must always equal.
Vec3 ComposedScale(const GameObject& object) {
    // An object without a parent ends the recursion: its local scale is its world scale. Below it
    // the scales multiply axis by axis.
    if (object.parent() == nullptr) return object.localScale();
    return Vec3::Scale(ComposedScale(*object.parent()), object.localScale());
}
Vec3 ComposedPosition(const GameObject& object) {
    // The parent's scale stretches the offset and not the object's own scale. With the parent at x
    // 2 and scaled by 2, a child at local x 1 stands at 2 + 2 * 1 = 4.
    if (object.parent() == nullptr) return object.localPosition();
    return ComposedPosition(*object.parent()) +
           Vec3::Scale(ComposedScale(*object.parent()), object.localPosition());
}

// Each placement is read before every change, so that it is kept when the change comes: a change that
// fails to reach the objects below it shows as a stale answer.
TEST(Placement, AKeptWorldPlacementFollowsEveryChangeAboveIt) {
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& middle = world.CreateObject("middle", &root);
    GameObject& leaf = world.CreateObject("leaf", &middle);
    GameObject& other = world.CreateObject("other");
    middle.setLocalPosition({1.0f, 0.0f, 0.0f});
    leaf.setLocalPosition({0.0f, 1.0f, 0.0f});
    other.setPosition({5.0f, 5.0f, 0.0f});
    other.setLocalScale({3.0f, 3.0f, 1.0f});
    // The changes run in this order on the same four objects, each starting from what the last one
    // left, so moving one alters what the later ones test.
    const std::vector<std::function<void()>> changes = {
        [&] {
            root.setLocalPosition({2.0f, 0.0f, 0.0f});
        },
        [&] {
            root.setLocalScale({2.0f, 0.5f, 1.0f});
        },
        [&] {
            middle.setPosition({0.0f, 0.0f, 0.0f});
        },
        [&] {
            middle.setLocalScale({0.25f, 4.0f, 1.0f});
        },
        // Twice without a read between: the second finds the subtree already to be worked out.
        [&] {
            root.setLocalPosition({-1.0f, 0.0f, 0.0f});
            middle.setLocalPosition({0.5f, 0.5f, 0.0f});
        },
        [&] { middle.SetParent(&other); },
        [&] { middle.SetParent(&root, false); },
        [&] { middle.SetParent(nullptr, false); },
        [&] {
            // By now middle has no parent, so this moves other alone and must leave the other
            // three as they were.
            other.setLocalPosition({0.0f, -5.0f, 0.0f});
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE("change " + std::to_string(i));
        // Read only for its effect: the world placement has to be worked out and kept before the
        // change, or there would be nothing stale to find.
        for (GameObject* object : {&root, &middle, &leaf, &other}) (void)object->position();
        changes[i]();
        // Positions are compared for all four objects before any scale is read, so that reading a
        // scale cannot bring a stale position up to date first.
        for (GameObject* object : {&root, &middle, &leaf, &other}) {
            EXPECT_EQ(object->position(), ComposedPosition(*object)) << object->name();
        }
        for (GameObject* object : {&root, &middle, &leaf, &other}) {
            EXPECT_EQ(object->lossyScale(), ComposedScale(*object)) << object->name();
        }
    }
}

TEST(Placement, ADestroyedChildStandsWhereItsOwnPlaceSays) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.setPosition({4.0f, 4.0f, 0.0f});
    GameObject& child = world.CreateObject("child", &parent);
    child.setLocalPosition({1.0f, 0.0f, 0.0f});
    // Besides checking 4 + 1 = 5, this read makes the child keep a world place that the
    // destruction has to undo.
    EXPECT_EQ(child.position(), (Vec3{5.0f, 4.0f, 0.0f}));
    world.DestroyImmediate(child);
    // The child is read right after it is destroyed, with no step between. Its parent no longer
    // counts, so the local place (1, 0, 0) is the whole answer.
    EXPECT_EQ(child.position(), (Vec3{1.0f, 0.0f, 0.0f}));
}

TEST(TreeStamp, MovesWithTheTreeAndNotWithMovesOrLooks) {
    World world;
    GameObject& card = world.CreateObject("card");
    Sprite& sprite = card.AddComponent<Sprite>();
    GameObject& badge = world.CreateObject("badge", &card);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool movesTheStamp;
    };
    // All cases share one world and run in this order; badge is destroyed last because earlier
    // cases still use it.
    const Case cases[] = {
        {"a move",
         [&] {
             card.setPosition({1.0f, 1.0f, 0.0f});
         },
         false},
        {"a new scale",
         [&] {
             badge.setLocalScale({2.0f, 2.0f, 1.0f});
         },
         false},
        {"a colour",
         [&] {
             // The colour is a plain field, written without any call that the world could notice.
             sprite.color = {1, 2, 3, 255};
         },
         false},
        {"an object made", [&] { world.CreateObject("more"); }, true},
        {"a component added", [&] { badge.AddComponent<Sprite>(); }, true},
        {"a sprite disabled", [&] { sprite.SetEnabled(false); }, true},
        {"an object hidden", [&] { badge.SetActive(false); }, true},
        {"a new parent", [&] { badge.SetParent(nullptr); }, true},
        {"an object destroyed", [&] { world.DestroyImmediate(badge); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, so a case answers only for its own change and not for those
        // before it.
        const std::uint64_t before = world.treeStamp();
        c.change();
        // Only a difference is asked for; nothing here relies on the stamp growing or on how far
        // it moves.
        EXPECT_EQ(world.treeStamp() != before, c.movesTheStamp);
    }
    // Another world never shares a stamp with this one.
    const World other;
    EXPECT_NE(other.treeStamp(), world.treeStamp());
}

}  // namespace
}  // namespace engine
