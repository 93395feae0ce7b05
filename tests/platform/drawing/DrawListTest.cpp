// SPDX-License-Identifier: MIT
#include "platform/drawing/DrawList.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/World.hpp"

namespace epochs::drawing {
namespace {

// Builds small object trees in an engine::World and checks what DescribeFrame reports for them:
// which sprites are drawn, in what order, where, at what scale, and with which camera view and
// background. Draw gives an object a labelled sprite and Order reads the labels back in drawing
// order, so a plain list of strings stands for a whole frame. The fixture further down keeps one
// FrameDescription across many calls and compares it, after each change to its world, with a
// description made from scratch.
engine::Sprite& Draw(engine::GameObject& object, const std::string& text, int order = 0) {
    auto& sprite = object.AddComponent<engine::Sprite>();
    sprite.text = text;
    sprite.order = order;
    return sprite;
}

// Copies the texts out of the sprites, so the result stays usable after the description, or the
// world itself, has changed.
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

    // The nearest group decides first: the overlay sorts by its own 5 and not by its parent's
    // group, and the lifted tree comes last at 18. Within the lifted tree the sprite orders -1, 0
    // and 2 put shadow before body before badge, although the badge was created before the shadow.
    // "loose" has no group at all and still lands between the resting body and the overlay.
    EXPECT_EQ(Order(world), (std::vector<std::string>{"resting.body", "loose", "resting.overlay",
                                                      "lifted.shadow", "lifted.body", "lifted.badge"}));
}

TEST(DrawList, LeavesOutHiddenTreesDisabledSpritesAndDisabledGroups) {
    engine::World world;
    auto& hidden = world.CreateObject("hidden");
    Draw(hidden, "hidden");
    Draw(world.CreateObject("child", &hidden), "child of hidden");
    // Only the parent is switched off; its child stays active itself and must vanish with it.
    hidden.SetActive(false);
    Draw(world.CreateObject("off"), "off").SetEnabled(false);
    auto& grouped = world.CreateObject("grouped");
    auto& group = grouped.AddComponent<engine::SortingGroup>();
    // If the disabled group still counted, its 50 would push "ungrouped" behind "plain". Coming
    // first, by sprite order 1 against 2, shows that the group is ignored.
    group.sortingOrder = 50;
    group.SetEnabled(false);
    Draw(grouped, "ungrouped", 1);
    Draw(world.CreateObject("plain"), "plain", 2);
    auto& destroyed = world.CreateObject("destroyed");
    Draw(destroyed, "destroyed");
    // The reference is dead from here on. The sprite has to be missing from the very next
    // description, with no Step in between.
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
    // Asserted and not just expected, because the lines below index the first item.
    ASSERT_EQ(frame.items.size(), 1u);
    // The parent's scale stretches the child's offset: x = 1 + 2 * 0.5 = 2 and y = 2 + 0.5 * 1 =
    // 2.5. Without that scale the result would be 1.5 and 3.
    EXPECT_FLOAT_EQ(frame.items[0].position.x, 2.0f);
    EXPECT_FLOAT_EQ(frame.items[0].position.y, 2.5f);
    // Scales multiply down the tree, axis by axis: 2 * 1.5 = 3 and 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(frame.items[0].scale.x, 3.0f);
    EXPECT_FLOAT_EQ(frame.items[0].scale.y, 1.0f);
}

TEST(DrawList, TheFirstShownCameraSetsTheViewAndBackground) {
    engine::World world;
    // With no camera in the world the view is centred on a default Vec3.
    EXPECT_EQ(DescribeFrame(world).cameraCentre, engine::Vec3{});

    auto& hiddenCamera = world.CreateObject("hidden camera");
    hiddenCamera.AddComponent<engine::Camera>().backgroundColor = {1, 1, 1, 255};
    // This camera is created first, so it would win if hidden ones were not passed over. Each of
    // the three cameras has its own background, which tells which one was picked.
    hiddenCamera.SetActive(false);
    auto& camera = world.CreateObject("camera");
    camera.setPosition({0.1f, -0.2f, 0.0f});
    camera.AddComponent<engine::Camera>().backgroundColor = {9, 8, 7, 255};
    world.CreateObject("second camera").AddComponent<engine::Camera>().backgroundColor = {2, 2, 2, 255};

    const FrameDescription frame = DescribeFrame(world);
    EXPECT_EQ(frame.cameraCentre, (engine::Vec3{0.1f, -0.2f, 0.0f}));
    EXPECT_EQ(frame.background, (engine::Color{9, 8, 7, 255}));
}

// A description kept from frame to frame rereads only its sprites while the tree stays as it was: after
// any change it must say exactly what a description made from scratch says.
class KeptDescription : public ::testing::Test {
  public:
    // Makes one camera and three cards, each a chain of card, badge and mark with a sprite on
    // every level: nine sprites in all. The chain lets a change to a card reach items two levels
    // below it, and the group orders 0, 1 and 2 keep the cards apart in the sort.
    void SetUp() override {
        auto& camera = world.CreateObject("camera");
        camera.AddComponent<engine::Camera>();
        for (int i = 0; i < 3; ++i) {
            auto& card = world.CreateObject("card" + std::to_string(i));
            card.setPosition({static_cast<float>(i), 0.5f, 0.0f});
            card.AddComponent<engine::SortingGroup>().sortingOrder = i;
            Draw(card, "body" + std::to_string(i));
            // Has to be the card's first child, since the change cases look the badge up as
            // children()[0].
            auto& badge = world.CreateObject("badge", &card);
            badge.setLocalPosition({0.2f, 0.2f, 0.0f});
            Draw(badge, "badge" + std::to_string(i), 1);
            auto& mark = world.CreateObject("mark", &badge);
            mark.setLocalScale({0.5f, 0.5f, 1.0f});
            Draw(mark, "mark" + std::to_string(i), 2);
            // Plain pointers that own nothing: a test that destroys a card must also replace its
            // entry here.
            cards.push_back(&card);
        }
    }

    // Describes the world anew and compares every item field by field, sprites by address. A
    // differing size ends only this helper, not the calling test, and keeps the loop from indexing
    // past the shorter list.
    void ExpectSameAsFresh(const FrameDescription& kept) {
        const FrameDescription fresh = DescribeFrame(world);
        ASSERT_EQ(kept.items.size(), fresh.items.size());
        for (std::size_t i = 0; i < fresh.items.size(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            EXPECT_EQ(kept.items[i].sprite, fresh.items[i].sprite);
            EXPECT_EQ(kept.items[i].position, fresh.items[i].position);
            EXPECT_EQ(kept.items[i].scale, fresh.items[i].scale);
            EXPECT_EQ(kept.items[i].sortingOrder, fresh.items[i].sortingOrder);
            EXPECT_EQ(kept.items[i].order, fresh.items[i].order);
            EXPECT_EQ(kept.items[i].treeOrder, fresh.items[i].treeOrder);
        }
        EXPECT_EQ(kept.cameraCentre, fresh.cameraCentre);
        EXPECT_EQ(kept.background, fresh.background);
    }

    engine::World world;
    std::vector<engine::GameObject*> cards;
};

// The changes pile up in one world, so a case starts from what the earlier ones left: "enabled
// again" and "shown again" undo the case before them. Mind this when adding or moving a case.
TEST_F(KeptDescription, MatchesAFreshOneAfterEveryKindOfChange) {
    using Change = std::function<void(KeptDescription&)>;
    struct Case {
        const char* what;
        Change change;
    };
    // Needs a card that still has a child. Card 0 loses its badge in the case that moves it to
    // card 2, and the card made later in place of card 1 has none, so neither may be asked for a
    // badge after that.
    const auto badge = [](KeptDescription& t, int i) { return t.cards[i]->children()[0]; };
    const Case cases[] = {
        {"nothing", [](KeptDescription&) {}},
        {"a card moves, its badge and mark with it",
         [](KeptDescription& t) {
             t.cards[1]->setPosition({-1.0f, -2.0f, 0.0f});
         }},
        {"a card grows",
         [](KeptDescription& t) {
             t.cards[0]->setLocalScale({1.5f, 1.5f, 1.0f});
         }},
        {"a badge moves within its card",
         [badge](KeptDescription& t) {
             badge(t, 2)->setLocalPosition({-0.3f, 0.1f, 0.0f});
         }},
        {"a card is lifted",
         [](KeptDescription& t) { t.cards[0]->GetComponent<engine::SortingGroup>()->sortingOrder = 18; }},
        {"a sorting group is switched off",
         [](KeptDescription& t) { t.cards[2]->GetComponent<engine::SortingGroup>()->SetEnabled(false); }},
        {"a sprite's order changes",
         [badge](KeptDescription& t) { badge(t, 1)->GetComponent<engine::Sprite>()->order = -5; }},
        {"a sprite is disabled",
         [](KeptDescription& t) { t.cards[1]->GetComponent<engine::Sprite>()->SetEnabled(false); }},
        {"a sprite is enabled again",
         [](KeptDescription& t) { t.cards[1]->GetComponent<engine::Sprite>()->SetEnabled(true); }},
        {"a card is hidden", [](KeptDescription& t) { t.cards[0]->SetActive(false); }},
        {"a card is shown again", [](KeptDescription& t) { t.cards[0]->SetActive(true); }},
        {"a badge moves to another card",
         [badge](KeptDescription& t) { badge(t, 0)->SetParent(t.cards[2], false); }},
        {"a sprite is added", [](KeptDescription& t) { Draw(*t.cards[1], "extra", 3); }},
        {"a card is destroyed and another made in its place",
         [](KeptDescription& t) {
             t.world.DestroyImmediate(*t.cards[1]);
             t.world.Step(0.0f);
             auto& card = t.world.CreateObject("new card");
             card.setPosition({3.0f, 3.0f, 0.0f});
             Draw(card, "new body");
             // Replaces the pointer to the destroyed card. The new card has no sorting group and
             // no children.
             t.cards[1] = &card;
         }},
        {"the camera moves and changes its background",
         [](KeptDescription& t) {
             engine::GameObject* camera = t.world.Find("camera");
             camera->setPosition({0.3f, 0.0f, 0.0f});
             camera->GetComponent<engine::Camera>()->backgroundColor = {1, 2, 3, 255};
         }},
        {"the camera is switched off",
         [](KeptDescription& t) {
             // The kept view and background must now fall back to what a world without an enabled
             // camera gives, instead of holding on to the last camera's values.
             t.world.Find("camera")->GetComponent<engine::Camera>()->SetEnabled(false);
         }},
    };
    FrameDescription kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first round fills the description here. In later rounds nothing has changed since
        // the previous call, so this also covers a repeat on an untouched world.
        DescribeFrame(world, kept);
        c.change(*this);
        DescribeFrame(world, kept);
        ExpectSameAsFresh(kept);
    }
}

TEST_F(KeptDescription, TakesNoOtherWorldForTheOneItWalked) {
    FrameDescription kept;
    // Leaves nine items from the fixture's world in the description, so a wrongly reused walk
    // would show up in the size check below.
    DescribeFrame(world, kept);
    engine::World other;
    Draw(other.CreateObject("other"), "other");
    DescribeFrame(other, kept);
    ASSERT_EQ(kept.items.size(), 1u);
    EXPECT_EQ(kept.items[0].sprite->text, "other");
    // A world with nothing in it at all, which no change of its own ever stamped.
    engine::World empty;
    DescribeFrame(empty, kept);
    // The one item from the world before must be gone as well.
    EXPECT_TRUE(kept.items.empty());
}

}  // namespace
}  // namespace epochs::drawing
