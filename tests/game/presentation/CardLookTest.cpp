// SPDX-License-Identifier: MIT
#include "game/presentation/CardLook.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "engine/World.hpp"
#include "platform/drawing/Canvas.hpp"
#include "platform/drawing/IconPainter.hpp"
#include "platform/drawing/Icons.hpp"
#include "platform/sdl/painter/PictureProbe.hpp"
#include "platform/sdl/painter/Screenshot.hpp"

namespace epochs {
namespace {

// Checks how a card object is dressed for its kind and level. The tests decorate a root made in a
// World, then read back the Sprite on the root and on the children named Icon, Level and
// Countdown. Colours and picture names are also asked for directly, and the last test paints a
// scene to a file and probes its pixels. The loops over this table cover just the kinds it lists,
// so a new kind has to be added here to be checked.
constexpr CardType kKinds[] = {CardType::food,    CardType::industry,   CardType::human,   CardType::beast,
                               CardType::wonders, CardType::rocketCard, CardType::warBlock};

// Null stands both for a missing child and for a child without a Sprite. Callers that read through
// the result at once rely on the child being there for that kind.
const engine::Sprite* SpriteOf(const engine::GameObject& root, const char* child) {
    const engine::GameObject* found = root.FindChild(child);
    return found != nullptr ? found->GetComponent<engine::Sprite>() : nullptr;
}

TEST(CardLook, EveryKindHasItsOwnColourAndPicture) {
    engine::World world;
    std::set<std::tuple<int, int, int>> colours;
    for (CardType kind : kKinds) {
        auto& root = world.CreateObject("card");
        DecorateCard(root, kind, 1);
        const auto* body = root.GetComponent<engine::Sprite>();
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->size.x, kCardFace);
        EXPECT_EQ(body->color, CardColor(kind, 1));
        // The set keeps one entry for each distinct red, green and blue triple. Two kinds of one
        // colour would leave it shorter than the table's seven entries; a difference in alpha
        // alone would not count.
        colours.insert({body->color.r, body->color.g, body->color.b});
        const auto* icon = SpriteOf(root, "Icon");
        ASSERT_NE(icon, nullptr) << ToString(kind);
        EXPECT_NE(drawing::FindIcon(icon->icon), nullptr) << icon->icon;
        // Searching backwards from position 0 can match only at the very start, so this asks that
        // the picture's name begins with the kind's name.
        EXPECT_EQ(icon->icon.rfind(ToString(kind), 0), 0u) << icon->icon;
    }
    EXPECT_EQ(colours.size(), std::size(kKinds));
}

// The pixels where two pictures, painted alike, differ clearly.
int PixelsApart(const drawing::Icon& a, const drawing::Icon& b) {
    // Both canvases share one size, 48 by 48 or 2304 pixels. The caller's threshold is written
    // from the same 48, so the two have to change together.
    constexpr int kSide = 48;
    drawing::Canvas left(kSide, kSide);
    drawing::Canvas right(kSide, kSide);
    drawing::PaintIcon(left, a, {255, 255, 255, 255});
    drawing::PaintIcon(right, b, {255, 255, 255, 255});
    int apart = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const engine::Color p = left.At(x, y);
            const engine::Color q = right.At(x, y);
            // The comparison is made last and adds 1 or 0. Channel differences of 24, 24, 24 and
            // 24 sum to 96 and do not count; 25, 24, 24 and 24 sum to 97 and do.
            apart +=
                std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a) > 96;
        }
    }
    return apart;
}

// A player tells the levels apart by the picture alone: every level of a kind has its own, clearly
// unlike the level below, and a level past the last keeps the last one's.
TEST(CardLook, EachLevelOfAResourceHasAPictureOfItsOwn) {
    engine::World world;
    for (CardType kind : {CardType::food, CardType::industry, CardType::human}) {
        std::set<std::string> names;
        // Starts as null again for each kind, so level 1 is not measured against the last level of
        // the kind before.
        const drawing::Icon* below = nullptr;
        for (int level = 1; level <= kLevelPictures; ++level) {
            auto& root = world.CreateObject("card");
            DecorateCard(root, kind, level);
            const std::string& name = SpriteOf(root, "Icon")->icon;
            names.insert(name);
            const drawing::Icon* picture = drawing::FindIcon(name);
            ASSERT_NE(picture, nullptr) << name;
            if (below != nullptr) {
                // 48 * 48 / 12 is 192, so at least 193 of the 2304 pixels must differ clearly.
                EXPECT_GT(PixelsApart(*below, *picture), 48 * 48 / 12) << name;
            }
            // The pointer is read again in the next round, so what FindIcon returns must stay
            // valid between lookups.
            below = picture;
        }
        // Neighbours are compared by pixels above; the set of names also catches two levels
        // further apart that share one picture.
        EXPECT_EQ(names.size(), static_cast<std::size_t>(kLevelPictures)) << ToString(kind);
        EXPECT_EQ(CardPicture(kind, kLevelPictures + 3), CardPicture(kind, kLevelPictures));
        EXPECT_EQ(CardPicture(kind, 0), CardPicture(kind, 1)) << "a damaged level still shows a picture";
    }
    // A kind outside the three resources gets its bare name, whatever the level.
    EXPECT_EQ(CardPicture(CardType::beast, 4), "beast");
}

TEST(CardLook, ResourceCardsShowTheirLevelAndOthersShowNone) {
    engine::World world;
    for (CardType kind : kKinds) {
        // Level 12 makes sure that a badge of two digits is written out in full.
        for (int level : {1, 4, 12}) {
            auto& root = world.CreateObject("card");
            DecorateCard(root, kind, level);
            const auto* badge = SpriteOf(root, "Level");
            if (IsResource(kind)) {
                ASSERT_NE(badge, nullptr) << ToString(kind);
                EXPECT_EQ(badge->text, std::to_string(level));
            } else {
                EXPECT_EQ(badge, nullptr) << ToString(kind);
            }
        }
    }
}

TEST(CardLook, HigherLevelsAreADeeperShadeOfTheirKind) {
    for (CardType kind : {CardType::food, CardType::industry, CardType::human}) {
        const engine::Color first = CardColor(kind, 1);
        const engine::Color third = CardColor(kind, 3);
        // Deeper means a smaller sum of the three channels: one channel may rise as long as the
        // total falls. Only levels 1 and 3 are compared.
        EXPECT_LT(third.r + third.g + third.b, first.r + first.g + first.b) << ToString(kind);
    }
}

TEST(CardLook, OnlyARocketHasACountdownWhoseTextOthersSet) {
    engine::World world;
    for (CardType kind : kKinds) {
        auto& root = world.CreateObject("card");
        DecorateCard(root, kind, 0);
        const auto* countdown = SpriteOf(root, "Countdown");
        if (kind != CardType::rocketCard) {
            EXPECT_EQ(countdown, nullptr) << ToString(kind);
            continue;
        }
        ASSERT_NE(countdown, nullptr);
        EXPECT_EQ(countdown->text, "");
        // The countdown must be ordered above the card's own face, or the face could cover it.
        EXPECT_GT(countdown->order, root.GetComponent<engine::Sprite>()->order);
    }
}

TEST(CardLook, DecoratingAgainRedrawsTheSameObjects) {
    engine::World world;
    auto& root = world.CreateObject("card");
    DecorateCard(root, CardType::food, 1);
    // Counted after the first decoration, so that the second one must reuse the children instead
    // of adding more.
    const std::size_t children = root.children().size();
    DecorateCard(root, CardType::food, 2);
    EXPECT_EQ(root.children().size(), children);
    EXPECT_EQ(SpriteOf(root, "Level")->text, "2");
    int sprites = 0;
    // Walks the whole component list, because asking for one Sprite would not reveal a second one
    // on the same root.
    for (const auto& component : root.components())
        sprites += dynamic_cast<engine::Sprite*>(component.get()) ? 1 : 0;
    EXPECT_EQ(sprites, 1);
}

// On screen the face's colour shows round the picture, and a lifted card's sorting group puts its
// whole look over a resting neighbour's, badge included, whatever their order in the scene.
TEST(CardLook, TheCardIsDrawnInItsColourAndLiftsAsOne) {
    engine::World world;
    auto& lifted = world.CreateObject("lifted");
    // The other card's group keeps its default order, so this 18 is what lifts the first card,
    // although it was created earlier.
    lifted.AddComponent<engine::SortingGroup>().sortingOrder = 18;
    lifted.setPosition({0.375f, 0.0f, 0.0f});
    DecorateCard(lifted, CardType::food, 1);
    auto& resting = world.CreateObject("resting");
    resting.AddComponent<engine::SortingGroup>();
    resting.setPosition({0.75f, 0.0f, 0.0f});
    DecorateCard(resting, CardType::human, 2);

    sdl::testing::PictureFolder folder;
    const auto file = folder.File("cards.png");
    // The answer is an error text, and an empty one means that the picture was written. Probing
    // makes sense only after that.
    ASSERT_EQ(sdl::SaveScreenshot(world, file, nullptr), "");
    const sdl::testing::PictureProbe shot(file);
    const engine::Color food = CardColor(CardType::food, 1);
    const engine::Color human = CardColor(CardType::human, 2);
    // This point lies 0.275 right of the lifted card's centre and 0.1 left of the resting one's,
    // so it tells which face is on top. The next point, 0.25 right of the resting card's centre,
    // shows that card's own colour. Both lie low on the face, clear of the picture.
    EXPECT_TRUE(shot.Near(shot.AtWorld({0.65f, -0.28f, 0.0f}), food, 2));
    EXPECT_TRUE(shot.Near(shot.AtWorld({1.0f, -0.28f, 0.0f}), human, 2));
    // The resting card's level badge lies under the lifted card.
    EXPECT_TRUE(shot.Near(shot.AtWorld({0.525f, 0.225f, 0.0f}), food, 2));
    // The lifted card's own badge corner is 0.375 - 0.315 = 0.06 across, and there white shows
    // instead of the face's colour.
    EXPECT_TRUE(shot.Near(shot.AtWorld({0.06f, 0.225f, 0.0f}), {255, 255, 255, 255}, 2));
}

}  // namespace
}  // namespace epochs
