// SPDX-License-Identifier: MIT
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "platform/drawing/IconShapes.hpp"

// The pictures of the resource cards, one for each of the ten levels of each kind. Each kind tells a
// story as it rises (food grows from a sprout to a feast, industry from a stone to a robot, people from
// one person to a city), so a player reads kind and level at a glance, before the badge.
namespace epochs::drawing::shapes {

namespace {

// Draws a picture for each level of three kinds of card and stores them under names such as
// "food1". Small makers return lists of parts, which Join strings together and Placed moves,
// scales and turns, so simple pictures are reused inside richer ones: the loaf in the basket, the
// roast in the feast, the house in the village. Later parts cover earlier ones, so order in a list
// is depth. AddCardLevelIcons holds the table that ties makers to levels, and runs each of them
// once per call.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

constexpr engine::Color kWhite = Rgb(0xFFFFFF);
constexpr engine::Color kGold = Rgb(0xFFD54F);
// The darker partner of kGold, used beneath it for the feast's tray and over it for the centre of
// the robot's disc.
constexpr engine::Color kDeepGold = Rgb(0xE0A526);

// Food: light greens on the green card, then the warm browns of bread and roast.
constexpr engine::Color kLeaf = Rgb(0xE4F8B8);
constexpr engine::Color kLeafRim = Rgb(0x2F6B25);
constexpr engine::Color kSoil = Rgb(0x6B4423);
constexpr engine::Color kCrust = Rgb(0xC97B2E);
constexpr engine::Color kCrustDark = Rgb(0x7E4212);
constexpr engine::Color kCrustLight = Rgb(0xE9A65C);
constexpr engine::Color kWicker = Rgb(0xA8703C);
constexpr engine::Color kWickerDark = Rgb(0x6E4220);
constexpr engine::Color kPlate = Rgb(0xF4F6F8);
constexpr engine::Color kPlateRim = Rgb(0xA9B6C0);

// Industry: stone and iron, wood, and white machines on the orange card.
constexpr engine::Color kStone = Rgb(0xA7A9AC);
constexpr engine::Color kStoneDark = Rgb(0x5F6368);
constexpr engine::Color kStoneLight = Rgb(0xD3D5D8);
constexpr engine::Color kWood = Rgb(0x7A4A22);
constexpr engine::Color kSteel = Rgb(0xE3E8EC);
constexpr engine::Color kIron = Rgb(0x37474F);
constexpr engine::Color kMachine = Rgb(0xF1F3F6);
constexpr engine::Color kGlow = Rgb(0x4DD0E1);

// People: white figures on the blue card, then walls and roofs.
constexpr engine::Color kPeopleBack = Rgb(0xCFE2F8);
constexpr engine::Color kWall = Rgb(0xFFF6E5);
constexpr engine::Color kRoof = Rgb(0xD84315);
constexpr engine::Color kThatch = Rgb(0xE8C170);
constexpr engine::Color kThatchDark = Rgb(0xA87A32);
constexpr engine::Color kDoor = Rgb(0x5D4037);
constexpr engine::Color kWindow = Rgb(0x7FB3E6);
constexpr engine::Color kTower = Rgb(0xE7E9EE);
constexpr engine::Color kTowerDark = Rgb(0x9EA7B3);

// Copies the pieces one after another, so a piece listed later lies in front. The pieces are
// copies, which lets a caller pass an icon and assign the result back to that same icon.
Icon Join(std::initializer_list<Icon> pieces) {
    Icon joined;
    for (const Icon& piece : pieces) joined.insert(joined.end(), piece.begin(), piece.end());
    return joined;
}

// A leaf from the stem at (x, y) outwards at `angle` degrees: a dark rim round a light blade.
Icon Leaf(float x, float y, float length, float angle) {
    // The centre sits half a length out, so the blade's near tip touches the stem. For length 0.32
    // at 150 degrees from (0, -0.03), the centre is about (-0.14, 0.05).
    const float cx = x + 0.5f * length * std::cos(angle * kDegrees);
    const float cy = y + 0.5f * length * std::sin(angle * kDegrees);
    // The rim's radii are larger by a fixed 0.02, so small and large leaves get the same outline.
    return {Oval(kLeafRim, cx, cy, 0.5f * length + 0.02f, 0.24f * length + 0.02f, angle),
            Oval(kLeaf, cx, cy, 0.5f * length, 0.24f * length, angle)};
}

Icon Sprout() {
    return Join({{Oval(kSoil, 0.0f, -0.37f, 0.3f, 0.09f), Line(kLeafRim, 0.0f, -0.36f, 0.0f, 0.0f, 0.09f),
                  Line(kLeaf, 0.0f, -0.35f, 0.0f, -0.01f, 0.05f)},
                 Leaf(0.0f, -0.03f, 0.32f, 150.0f),
                 Leaf(0.0f, -0.03f, 0.32f, 30.0f)});
}

// Keeps the sprout's build and adds tiers: each pair of angles again adds up to 180, and the
// single top leaf starts inside the stalk at 0.18 and ends at 0.44.
Icon YoungPlant() {
    return Join({{Oval(kSoil, 0.0f, -0.38f, 0.34f, 0.09f), Line(kLeafRim, 0.0f, -0.37f, 0.0f, 0.3f, 0.09f),
                  Line(kLeaf, 0.0f, -0.36f, 0.0f, 0.29f, 0.05f)},
                 Leaf(0.0f, -0.2f, 0.3f, 160.0f),
                 Leaf(0.0f, -0.2f, 0.3f, 20.0f),
                 Leaf(0.0f, 0.02f, 0.34f, 145.0f),
                 Leaf(0.0f, 0.02f, 0.34f, 35.0f),
                 Leaf(0.0f, 0.18f, 0.26f, 90.0f)});
}

// Three ears fanned from one band.
Icon Sheaf() {
    constexpr float kScale = 0.86f;
    constexpr float kFoot = -0.42f;
    Icon icon;
    // The upright ear comes last so that it stands in front of the two leaning ones.
    for (float angle : {24.0f, -24.0f, 0.0f}) {
        // Turned about the stalk's foot, so that the ears spread from the band.
        const float foot = 0.44f * kScale;
        icon = Join({icon, Placed(Wheat(), -foot * std::sin(angle * kDegrees),
                                  kFoot + foot * std::cos(angle * kDegrees), kScale, angle)});
    }
    // The band lies 0.16 above the shared foot, where the outer stalks are about 0.07 off the
    // middle, so its half width of 0.1 still covers them.
    icon.push_back(Box(kWickerDark, 0.0f, -0.26f, 0.2f, 0.08f, 0.02f));
    return icon;
}

// Three ovals from dark to light give the edge, the crust and a highlight set up and to the left;
// the slanted cuts come last to stay visible on top.
Icon Loaf() {
    return {Oval(kCrustDark, 0.0f, -0.04f, 0.43f, 0.26f),
            Oval(kCrust, 0.0f, -0.02f, 0.39f, 0.22f),
            Oval(kCrustLight, -0.03f, 0.05f, 0.28f, 0.11f),
            Line(kCrustDark, -0.24f, -0.1f, -0.14f, 0.09f, 0.05f),
            Line(kCrustDark, -0.05f, -0.12f, 0.05f, 0.1f, 0.05f),
            Line(kCrustDark, 0.14f, -0.1f, 0.24f, 0.08f, 0.05f)};
}

// A basket's body below its rim at height `top`, `halfWidth` across, woven in lighter bands.
Icon Basket(float top, float halfWidth, float depth) {
    Icon icon{HalfOval(kWickerDark, 0.0f, top, halfWidth, depth),
              HalfOval(kWicker, 0.0f, top, halfWidth - 0.03f, depth - 0.03f)};
    // Stops 0.06 short of the bottom, which also keeps (top - y) below depth, so the square root
    // below never sees a negative number. A depth of 0.42 gives three bands.
    for (float y = top - 0.1f; y > top - depth + 0.06f; y -= 0.1f) {
        // Follows the half oval's curve, so each band ends just inside the basket's side. For half
        // width 0.42 and depth 0.42, the band 0.1 down reaches 0.35 and the one 0.3 down only
        // 0.25.
        const float half = (halfWidth - 0.06f) * std::sqrt(1.0f - std::pow((top - y) / depth, 2.0f));
        icon.push_back(Line(kWickerDark, -half, y, half, y, 0.025f));
    }
    icon.push_back(Box(kWickerDark, 0.0f, top, 2.0f * halfWidth + 0.04f, 0.09f, 0.04f));
    return icon;
}

Icon BreadBasket() {
    // The basket comes last, so its front hides the lower parts of the loaves and the wheat and
    // they seem to stand in it.
    return Join({Placed(Loaf(), -0.1f, 0.12f, 0.62f, 28.0f), Placed(Loaf(), 0.12f, 0.1f, 0.6f, -20.0f),
                 Placed(Wheat(), 0.02f, 0.22f, 0.45f, 0.0f), Basket(0.0f, 0.42f, 0.42f)});
}

// Every offset and size is a multiple of r, so the apple keeps its proportions at any size. The
// stalk starts inside the fruit, at 0.6 r, and the circles drawn after it hide that end.
Icon Apple(float x, float y, float r) {
    return {Line(kWood, x, y + 0.6f * r, x + 0.2f * r, y + 1.25f * r, 0.25f * r),
            Circle(Rgb(0xB71C1C), x, y, r), Circle(Rgb(0xE53935), x - 0.06f * r, y + 0.04f * r, 0.88f * r),
            Oval(Rgb(0xFF8A80), x - 0.4f * r, y + 0.35f * r, 0.22f * r, 0.14f * r, 40.0f),
            Oval(kLeaf, x + 0.55f * r, y + 1.05f * r, 0.4f * r, 0.18f * r, 25.0f)};
}

Icon Grapes(float x, float y, float r) {
    Icon icon{Line(kWood, x, y + 1.6f * r, x + 0.3f * r, y + 2.4f * r, 0.4f * r)};
    // Offsets are in berry radii and run from the top row to the single lowest berry, so lower
    // berries overlap upper ones.
    for (const auto& [dx, dy] : std::array<std::pair<float, float>, 6>{
             {{-1.0f, 1.2f}, {1.0f, 1.2f}, {0.0f, 1.3f}, {-0.5f, 0.35f}, {0.5f, 0.35f}, {0.0f, -0.55f}}}) {
        icon.push_back(Circle(Rgb(0x4A148C), x + dx * r, y + dy * r, r));
        // The light disc is moved up and left but stays within the dark one: its shift of about
        // 0.21 r plus its radius of 0.72 r is less than r. The dark rim is therefore thickest at
        // the lower right.
        icon.push_back(Circle(Rgb(0x8E44AD), x + dx * r - 0.15f * r, y + dy * r + 0.15f * r, 0.72f * r));
    }
    return icon;
}

Icon FruitBowl() {
    // All fruit comes before the bowl, whose front then covers what hangs below the rim: the
    // orange reaches down to -0.13, while the rim is at -0.03.
    return Join(
        {Grapes(-0.2f, 0.06f, 0.07f),
         Apple(0.16f, 0.1f, 0.14f),
         {Circle(Rgb(0xE65100), -0.02f, 0.02f, 0.15f), Circle(Rgb(0xFB8C00), -0.03f, 0.03f, 0.13f),
          Circle(Rgb(0xD4E157), 0.3f, -0.04f, 0.11f), HalfOval(kPlateRim, 0.0f, -0.03f, 0.44f, 0.38f),
          HalfOval(kPlate, 0.0f, -0.03f, 0.41f, 0.35f), Box(kPlateRim, 0.0f, -0.03f, 0.92f, 0.07f, 0.035f),
          Box(kPlateRim, 0.0f, -0.42f, 0.3f, 0.06f, 0.03f)}});
}

// A roast bird, legs up, centred on (x, y) and `scale` times its own size.
Icon Roast(float x, float y, float scale) {
    const engine::Color bone = Rgb(0xFFF8E1);
    const Icon leg{Line(Rgb(0x8D4A1C), -0.2f, 0.0f, -0.3f, 0.2f, 0.16f),
                   Line(bone, -0.3f, 0.2f, -0.34f, 0.3f, 0.05f), Circle(bone, -0.37f, 0.32f, 0.04f),
                   Circle(bone, -0.31f, 0.35f, 0.04f)};
    Icon mirrored;
    // Mirrored works on one part at a time, so the leg is copied part by part, in the same order.
    for (const IconPart& part : leg) mirrored.push_back(Mirrored(part));
    // The body follows both legs and covers where they join it. Placing the finished bird as a
    // whole keeps its parts together at any scale.
    return Placed(
        Join({leg,
              mirrored,
              {Oval(Rgb(0x7F3F14), 0.0f, -0.02f, 0.34f, 0.22f), Oval(Rgb(0xB5652B), 0.0f, 0.0f, 0.31f, 0.19f),
               Oval(Rgb(0xD98B4A), -0.06f, 0.06f, 0.18f, 0.08f, 10.0f)}}),
        x, y, scale);
}

Icon RoastOnAPlate() {
    return Join({{Oval(kPlateRim, 0.0f, -0.16f, 0.47f, 0.2f), Oval(kPlate, 0.0f, -0.15f, 0.43f, 0.17f)},
                 Roast(0.0f, -0.02f, 1.0f),
                 Leaf(-0.26f, -0.2f, 0.2f, 200.0f),
                 Leaf(0.26f, -0.2f, 0.2f, -20.0f)});
}

// A cake of `tiers` layers, each narrower, cream dripping from every layer; the richest with a star.
Icon Cake(int tiers) {
    const engine::Color sponge = Rgb(0xF3C98B);
    const engine::Color cream = Rgb(0xFFFDF7);
    const engine::Color berry = Rgb(0xE91E63);
    // Shares 0.72 of height among the layers. Three tiers get 0.22 each and sit 0.23 apart, so the
    // cake ends at 0.305 and the flame's tip at 0.46. `tiers` must be at least 1.
    const float height = 0.72f / static_cast<float>(tiers) - 0.02f;
    Icon icon{Box(kPlateRim, 0.0f, -0.42f, 0.9f, 0.07f, 0.035f)};
    for (int t = 0; t < tiers; ++t) {
        // Three tiers are 0.82, 0.6 and 0.38 wide. A fifth would come out below zero, so this step
        // limits how many layers can be asked for.
        const float width = 0.82f - 0.22f * static_cast<float>(t);
        const float bottom = -0.385f + static_cast<float>(t) * (height + 0.01f);
        icon.push_back(Box(kCrustDark, 0.0f, bottom + height * 0.5f, width + 0.03f, height + 0.03f, 0.05f));
        icon.push_back(Box(sponge, 0.0f, bottom + height * 0.5f, width, height, 0.04f));
        // The cream fills the layer from 0.64 of its height to the top, and the dots below are
        // centred at 0.6, so they hang from its lower edge.
        icon.push_back(Box(cream, 0.0f, bottom + height * 0.82f, width, height * 0.36f, 0.04f));
        // As t stays below `tiers`, there are at least four dots, so the division by drips - 1 is
        // never by zero. Three tiers get 6, 5 and 4.
        const int drips = 3 + tiers - t;
        for (int d = 0; d < drips; ++d) {
            const float x = -0.5f * width + 0.08f + (width - 0.16f) * static_cast<float>(d) / (drips - 1);
            icon.push_back(Circle(d % 2 == 0 ? berry : cream, x, bottom + height * 0.6f, 0.035f));
        }
    }
    const float top = -0.385f + static_cast<float>(tiers) * (height + 0.01f);
    icon.push_back(Line(kWhite, 0.0f, top, 0.0f, top + 0.07f, 0.03f));
    icon.push_back(Oval(kGold, 0.0f, top + 0.1f, 0.035f, 0.055f));
    return icon;
}

// A gold tray holding the roast, the cake and the fruit, under sparkles.
Icon Feast() {
    // A four-pointed star is not convex, so it is made of two thin rhombuses, each convex,
    // crossing at the centre.
    const Icon sparkle{Poly(kWhite, {{0.0f, 0.07f}, {0.02f, 0.0f}, {0.0f, -0.07f}, {-0.02f, 0.0f}}),
                       Poly(kWhite, {{0.07f, 0.0f}, {0.0f, 0.02f}, {-0.07f, 0.0f}, {0.0f, -0.02f}})};
    return Join({{Oval(kDeepGold, 0.0f, -0.2f, 0.48f, 0.2f), Oval(kGold, 0.0f, -0.18f, 0.44f, 0.16f),
                  Box(kDeepGold, 0.0f, -0.4f, 0.3f, 0.07f, 0.03f)},
                 Grapes(-0.3f, -0.12f, 0.06f),
                 Apple(0.31f, -0.12f, 0.1f),
                 Roast(0.0f, -0.04f, 0.95f),
                 Placed(sparkle, -0.33f, 0.33f, 1.1f),
                 Placed(sparkle, 0.34f, 0.3f, 0.9f),
                 Placed(sparkle, 0.02f, 0.38f, 0.7f)});
}

Icon Stone() {
    // The dark outline comes first and the slightly smaller grey shape over it leaves a rim; the
    // light facet and the crack then go on top.
    return {
        Poly(
            kStoneDark,
            {{-0.38f, -0.3f}, {0.4f, -0.3f}, {0.42f, -0.06f}, {0.2f, 0.26f}, {-0.1f, 0.3f}, {-0.36f, 0.08f}}),
        Poly(kStone, {{-0.33f, -0.26f},
                      {0.36f, -0.26f},
                      {0.37f, -0.07f},
                      {0.17f, 0.21f},
                      {-0.09f, 0.25f},
                      {-0.31f, 0.07f}}),
        Poly(kStoneLight, {{-0.3f, 0.06f}, {-0.1f, 0.23f}, {0.05f, 0.22f}, {-0.08f, 0.02f}}),
        Line(kStoneDark, 0.06f, -0.26f, 0.16f, -0.05f, 0.03f)};
}

Icon StoneHammer() {
    return Join({{Line(kWood, -0.34f, -0.38f, 0.14f, 0.16f, 0.09f)},
                 Placed(Stone(), 0.14f, 0.18f, 0.55f, -42.0f),
                 {Line(Rgb(0xD9B77E), 0.06f, 0.24f, 0.2f, 0.1f, 0.045f)}});
}

Icon Pickaxe() {
    // The handle's tip is 0.41 from the arc's centre and the iron band begins at 0.395, so the
    // head covers the tip. The steel band is narrower and stops 4 degrees earlier at both ends,
    // which leaves an iron edge all round.
    return {Line(kWood, -0.34f, -0.38f, 0.16f, 0.18f, 0.09f),
            Band(kIron, -0.12f, -0.12f, 0.46f, 0.13f, 10.0f, 80.0f),
            Band(kSteel, -0.12f, -0.12f, 0.46f, 0.08f, 14.0f, 76.0f), Circle(kIron, 0.12f, 0.14f, 0.08f)};
}

Icon Anvil() {
    const engine::Color hammerHead = Rgb(0x90A4AE);
    // The anvil's outline is not convex, so it is pieced together in one colour. The horn overlaps
    // the block by 0.03, and the waist meets block and foot exactly at -0.07 and -0.25; moving one
    // piece alone would open a gap.
    return {Poly(kIron, {{-0.44f, -0.02f}, {-0.18f, -0.1f}, {-0.18f, 0.06f}, {-0.42f, 0.06f}}),
            Box(kIron, 0.04f, 0.0f, 0.5f, 0.14f, 0.02f),
            Poly(kIron, {{-0.1f, -0.07f}, {0.18f, -0.07f}, {0.1f, -0.25f}, {-0.02f, -0.25f}}),
            Box(kIron, 0.04f, -0.3f, 0.42f, 0.1f, 0.02f),
            Box(Rgb(0x607D8B), 0.04f, 0.04f, 0.46f, 0.04f),
            Line(kWood, 0.1f, 0.12f, 0.36f, 0.4f, 0.06f),
            TurnedBox(hammerHead, 0.08f, 0.28f, 0.26f, 0.11f, -45.0f),
            Circle(kGold, -0.18f, 0.2f, 0.03f),
            Circle(kGold, -0.26f, 0.14f, 0.025f),
            Circle(kGold, -0.1f, 0.16f, 0.02f)};
}

Icon TwoGears() {
    // The smaller dark gear is listed first, so the light one lies in front where they meet.
    return Join({Placed(Gear(kIron, Rgb(0xB5651D), 0.3f, 8), 0.22f, 0.22f, 0.56f, 20.0f),
                 Placed(Gear(kMachine, Rgb(0xB5651D), 0.31f, 8), -0.1f, -0.1f, 0.9f)});
}

Icon Windmill() {
    Icon icon{Poly(kWall, {{-0.2f, -0.44f}, {0.2f, -0.44f}, {0.12f, 0.16f}, {-0.12f, 0.16f}}),
              Poly(kRoof, {{-0.16f, 0.14f}, {0.16f, 0.14f}, {0.0f, 0.3f}}),
              Box(kDoor, 0.0f, -0.36f, 0.11f, 0.16f, 0.05f), Box(kWindow, 0.0f, -0.08f, 0.08f, 0.08f)};
    for (float angle : {35.0f, 125.0f, 215.0f, 305.0f}) {
        const float c = std::cos(angle * kDegrees);
        const float s = std::sin(angle * kDegrees);
        // The upward reach is 0.3 against 0.36 sideways, which ends the highest arm, at 125
        // degrees, near 0.2 + 0.3 × 0.82 = 0.45. The sail's centre is two thirds along the arm, so
        // both pairs of factors must change together.
        icon.push_back(Line(kWood, 0.0f, 0.2f, 0.36f * c, 0.2f + 0.3f * s, 0.03f));
        icon.push_back(TurnedBox(kMachine, 0.24f * c, 0.2f + 0.2f * s, 0.22f, 0.09f, angle));
    }
    icon.push_back(Circle(kIron, 0.0f, 0.2f, 0.045f));
    return icon;
}

Icon Factory() {
    const engine::Color body = Rgb(0x546E7A);
    const engine::Color smoke = Rgb(0xECEFF1);
    Icon icon{Circle(smoke, 0.24f, 0.3f, 0.07f),
              Circle(smoke, 0.32f, 0.38f, 0.09f),
              Circle(smoke, 0.16f, 0.38f, 0.05f),
              Box(Rgb(0x37474F), 0.24f, 0.0f, 0.12f, 0.5f),
              Box(Rgb(0xC62828), 0.24f, 0.18f, 0.12f, 0.04f),
              Box(body, 0.0f, -0.28f, 0.88f, 0.32f, 0.02f)};
    // Each roof tooth starts at -0.13, just under the hall's top at -0.12, so the overlap leaves
    // no seam. The teeth are 0.26 wide and so is the step between them.
    for (float x : {-0.44f, -0.18f})
        icon.push_back(Poly(body, {{x, -0.13f}, {x + 0.26f, -0.13f}, {x, 0.1f}}));
    icon.push_back(Poly(body, {{0.08f, -0.13f}, {0.44f, -0.13f}, {0.08f, -0.02f}}));
    for (float x : {-0.32f, -0.12f, 0.08f, 0.28f})
        icon.push_back(Box(Rgb(0xFFE082), x, -0.26f, 0.11f, 0.12f));
    return icon;
}

// A steam engine: the boiler drives a great flywheel through its rod.
Icon SteamEngine() {
    const engine::Color boiler = Rgb(0xB71C1C);
    Icon icon{Circle(kMachine, -0.28f, 0.4f, 0.06f),      Circle(kMachine, -0.18f, 0.44f, 0.045f),
              Box(kIron, -0.28f, 0.2f, 0.1f, 0.28f),      Box(boiler, -0.22f, -0.1f, 0.42f, 0.34f, 0.06f),
              Box(kGold, -0.22f, -0.02f, 0.42f, 0.04f),   Box(kGold, -0.22f, -0.18f, 0.42f, 0.04f),
              Box(kIron, 0.0f, -0.4f, 0.9f, 0.08f, 0.02f)};
    // Each line crosses the whole wheel, so four angles make eight spokes; 180 degrees would
    // repeat the first. They reach 0.2 from the hub, and the rim, which begins at 0.185, is drawn
    // after them and hides their ends.
    for (float angle : {0.0f, 45.0f, 90.0f, 135.0f}) {
        const float c = 0.2f * std::cos(angle * kDegrees);
        const float s = 0.2f * std::sin(angle * kDegrees);
        icon.push_back(Line(kIron, 0.2f - c, -0.05f - s, 0.2f + c, -0.05f + s, 0.035f));
    }
    icon.push_back(Band(kIron, 0.2f, -0.05f, 0.22f, 0.07f, 0.0f, 360.0f));
    icon.push_back(Circle(kGold, 0.2f, -0.05f, 0.05f));
    // The rod starts just within the boiler's right side and ends 0.15 above the hub, so it lies
    // over both and joins them.
    icon.push_back(Line(kSteel, -0.02f, -0.1f, 0.2f, 0.1f, 0.045f));
    return icon;
}

Icon Robot() {
    // Head and body are each an iron box under a light one 0.04 smaller, which leaves a 0.02
    // outline. The arms come before the body so that it covers the shoulders.
    Icon icon{Line(kIron, 0.0f, 0.3f, 0.0f, 0.4f, 0.03f),
              Circle(Rgb(0xE53935), 0.0f, 0.41f, 0.045f),
              Box(kIron, 0.0f, 0.17f, 0.42f, 0.28f, 0.06f),
              Box(kMachine, 0.0f, 0.17f, 0.38f, 0.24f, 0.05f),
              Box(kIron, 0.0f, 0.16f, 0.3f, 0.11f, 0.05f),
              Circle(kGlow, -0.07f, 0.16f, 0.04f),
              Circle(kGlow, 0.07f, 0.16f, 0.04f),
              Box(kIron, 0.0f, 0.0f, 0.12f, 0.06f),
              Line(kIron, -0.26f, -0.1f, -0.36f, -0.32f, 0.08f),
              Line(kIron, 0.26f, -0.1f, 0.36f, -0.32f, 0.08f),
              Box(kIron, 0.0f, -0.22f, 0.46f, 0.4f, 0.07f),
              Box(kMachine, 0.0f, -0.22f, 0.42f, 0.36f, 0.06f),
              Circle(kGold, 0.0f, -0.2f, 0.08f),
              Circle(kDeepGold, 0.0f, -0.2f, 0.04f),
              Box(kGlow, -0.12f, -0.33f, 0.07f, 0.04f),
              Box(kGlow, 0.12f, -0.33f, 0.07f, 0.04f)};
    return icon;
}

// A person of the given colour, `scale` times the size of one alone.
Icon Figure(float x, float y, float scale, engine::Color color) {
    // The lowest point is 0.42 below the centre before scaling, so a figure stands on y - 0.42 ×
    // scale. Callers that line figures up depend on this.
    return Placed({Circle(color, 0.0f, 0.19f, 0.15f), Box(color, 0.0f, -0.24f, 0.56f, 0.36f, 0.17f)}, x, y,
                  scale);
}

Icon Couple() {
    // The paler figure comes first and stands 0.06 higher, so it seems to be behind the white one.
    return Join({Figure(0.15f, 0.03f, 0.85f, kPeopleBack), Figure(-0.15f, -0.03f, 0.85f, kWhite)});
}

// Two parents and a child between them, side by side on one ground line, so each reads on its own.
Icon Family() {
    // The smaller child needs a lower centre to share the ground: -0.05 - 0.42 × 0.64 and -0.135 -
    // 0.42 × 0.44 both come to about -0.32.
    return Join({Figure(-0.3f, -0.05f, 0.64f, kWhite), Figure(0.3f, -0.05f, 0.64f, kWhite),
                 Figure(0.0f, -0.135f, 0.44f, kPeopleBack)});
}

Icon Hut() {
    return {Box(Rgb(0xC68B59), 0.0f, -0.22f, 0.62f, 0.36f, 0.04f),
            Poly(kThatchDark, {{-0.46f, -0.02f}, {0.46f, -0.02f}, {0.0f, 0.42f}}),
            Poly(kThatch, {{-0.38f, 0.0f}, {0.38f, 0.0f}, {0.0f, 0.36f}}),
            Line(kThatchDark, -0.18f, 0.05f, -0.06f, 0.22f, 0.025f),
            Line(kThatchDark, 0.18f, 0.05f, 0.06f, 0.22f, 0.025f),
            Box(kDoor, 0.0f, -0.28f, 0.16f, 0.26f, 0.07f)};
}

// A house of white walls and a red roof, standing on y = `ground` and `width` wide.
Icon House(float x, float ground, float width) {
    // Everything scales with width: walls are 0.62 of it high and the roof adds 0.48, so a house
    // 0.62 wide standing on -0.4 peaks at about 0.28. The chimney is listed first and starts below
    // the roof's slope, which hides its foot.
    const float h = width * 0.62f;
    return {Box(kIron, x + width * 0.25f, ground + h + width * 0.22f, width * 0.12f, width * 0.26f),
            Box(kWall, x, ground + h * 0.5f, width, h, 0.01f),
            Poly(kRoof, {{x - width * 0.6f, ground + h},
                         {x + width * 0.6f, ground + h},
                         {x, ground + h + width * 0.48f}}),
            Box(kDoor, x - width * 0.2f, ground + h * 0.3f, width * 0.22f, h * 0.6f),
            Box(kWindow, x + width * 0.22f, ground + h * 0.55f, width * 0.24f, width * 0.2f)};
}

Icon Village() {
    // The houses run from back to front: the last stands on the lowest ground and is the widest,
    // so it seems nearest.
    return Join({House(0.2f, -0.06f, 0.36f), House(-0.24f, -0.1f, 0.32f), House(0.02f, -0.42f, 0.46f)});
}

// The roof overhangs by a fifth of the width on each side and rises 1.3 widths above the walls, so
// the tip is at ground + height + 1.3 × width. The opening's corner radius is half its width,
// which rounds its ends.
Icon Tower(float x, float ground, float width, float height, engine::Color roof) {
    return {Box(kTowerDark, x, ground + height * 0.5f, width + 0.03f, height),
            Box(kTower, x, ground + height * 0.5f, width, height),
            Poly(roof, {{x - width * 0.7f, ground + height},
                        {x + width * 0.7f, ground + height},
                        {x, ground + height + width * 1.3f}}),
            Box(kDoor, x, ground + height * 0.6f, width * 0.36f, width * 0.5f, width * 0.18f)};
}

Icon Town() {
    // The tower's tip is at -0.3 + 0.4 + 0.26 = 0.36, and the gold ball, centred at 0.4 with
    // radius 0.035, rests just above it. Changing the tower means moving the ball too.
    return Join({Tower(0.0f, -0.3f, 0.2f, 0.4f, Rgb(0x455A64)),
                 {Circle(kGold, 0.0f, 0.4f, 0.035f)},
                 House(-0.27f, -0.42f, 0.34f),
                 House(0.27f, -0.42f, 0.34f)});
}

Icon Castle() {
    const engine::Color stone = Rgb(0xCFD4DA);
    Icon icon{Line(kIron, 0.0f, 0.16f, 0.0f, 0.44f, 0.025f),
              Poly(kGold, {{0.0f, 0.44f}, {0.2f, 0.39f}, {0.0f, 0.33f}}),
              Box(stone, 0.0f, -0.06f, 0.3f, 0.46f), Box(stone, 0.0f, -0.28f, 0.7f, 0.3f)};
    // Battlements 0.08 wide every 0.12 leave gaps of 0.04. They reach 0.01 into the wall, whose
    // top is at -0.13, so no line shows between them.
    for (float x : {-0.3f, -0.18f, -0.06f, 0.06f, 0.18f, 0.3f})
        icon.push_back(Box(stone, x, -0.1f, 0.08f, 0.08f));
    for (float x : {-0.1f, 0.1f}) icon.push_back(Box(stone, x, 0.19f, 0.08f, 0.08f));
    icon.push_back(Box(kDoor, 0.0f, -0.33f, 0.16f, 0.2f, 0.08f));
    icon.push_back(Box(Rgb(0x37474F), 0.0f, 0.02f, 0.07f, 0.12f, 0.035f));
    // The towers are added last and cover both ends of the wall.
    icon = Join({icon, Tower(-0.36f, -0.43f, 0.16f, 0.5f, Rgb(0xC62828)),
                 Tower(0.36f, -0.43f, 0.16f, 0.5f, Rgb(0xC62828))});
    return icon;
}

// A block of tall buildings, each a column of lit windows; `gold` crowns the tallest.
Icon Skyline(bool rich) {
    struct Building {
        float x;
        float width;
        float height;
    };
    // Order matters twice: later buildings stand in front, and the code below gives the mast and
    // the gold windows to index 3, which must therefore stay the tallest of the rich set.
    const std::array<Building, 4> buildings =
        rich
            ? std::array<Building, 4>{{{-0.3f, 0.2f, 0.44f},
                                       {0.3f, 0.2f, 0.52f},
                                       {-0.1f, 0.22f, 0.66f},
                                       {0.1f, 0.2f, 0.8f}}}
            : std::array<Building, 4>{
                  {{-0.3f, 0.22f, 0.38f}, {0.3f, 0.22f, 0.34f}, {-0.08f, 0.22f, 0.6f}, {0.14f, 0.2f, 0.48f}}};
    const engine::Color glass = rich ? kGold : Rgb(0xFFF3C4);
    constexpr float kGround = -0.44f;
    Icon icon;
    if (rich) {
        const float top = kGround + buildings[3].height;
        icon.push_back(Line(kGold, buildings[3].x, top, buildings[3].x, top + 0.06f, 0.03f));
    }
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const Building& b = buildings[i];
        const engine::Color wall = i % 2 == 0 ? kTower : kWhite;
        icon.push_back(Box(kTowerDark, b.x, kGround + b.height * 0.5f, b.width + 0.03f, b.height));
        icon.push_back(Box(wall, b.x, kGround + b.height * 0.5f, b.width, b.height - 0.015f));
        // Rows start 0.08 above the ground and stop 0.06 below the top. A building 0.38 high gets
        // rows at -0.36, -0.26 and -0.16.
        for (float y = kGround + 0.08f; y < kGround + b.height - 0.06f; y += 0.1f) {
            icon.push_back(
                Box(i == 3 && rich ? glass : kWindow, b.x - b.width * 0.22f, y, b.width * 0.26f, 0.05f));
            icon.push_back(
                Box(i == 3 && rich ? glass : kWindow, b.x + b.width * 0.22f, y, b.width * 0.26f, 0.05f));
        }
    }
    if (rich)
        icon.push_back(Poly(kGold, {{-0.42f, 0.34f}, {-0.38f, 0.44f}, {-0.34f, 0.34f}, {-0.38f, 0.24f}}));
    return icon;
}

}  // namespace

void AddCardLevelIcons(Library& library) {
    using Maker = std::function<Icon()>;
    // Holds makers rather than finished icons, so a picture is built only when the loop below
    // calls it. Lambdas fix the arguments where a maker takes some. Position in a row is the
    // level, and each row needs all ten: a missing one would leave an empty std::function, which
    // throws when called.
    const std::array<std::pair<const char*, std::array<Maker, 10>>, 3> kinds{{
        {"food",
         {Sprout, YoungPlant, Wheat, Sheaf, Loaf, BreadBasket, FruitBowl, RoastOnAPlate,
          [] { return Cake(3); }, Feast}},
        {"industry",
         {Stone, StoneHammer, Pickaxe, Anvil, [] { return Gear(kMachine, Rgb(0xB5651D), 0.31f, 8); },
          TwoGears, Windmill, Factory, SteamEngine, Robot}},
        {"human",
         {[] { return Figure(0.0f, 0.0f, 1.0f, kWhite); }, Couple, Family, Hut,
          [] { return House(0.0f, -0.4f, 0.62f); }, Village, Town, Castle, [] { return Skyline(false); },
          [] { return Skyline(true); }}},
    }};
    for (const auto& [kind, levels] : kinds) {
        // Levels count from 1 in the names but from 0 in the array, so the first food is "food1"
        // and the last "food10". A picture already stored under such a name is replaced.
        for (std::size_t level = 0; level < levels.size(); ++level)
            library[std::string(kind) + std::to_string(level + 1)] = levels[level]();
    }
}

}  // namespace epochs::drawing::shapes
