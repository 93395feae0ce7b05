// SPDX-License-Identifier: MIT
#include "platform/drawing/Icons.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/model/Enums.hpp"
#include "game/skills/SkillButton.hpp"
#include "game/tutorial/HintFrames.hpp"
#include "platform/drawing/Canvas.hpp"
#include "platform/drawing/IconPainter.hpp"
#include "platform/drawing/IconShapes.hpp"

namespace epochs::drawing {
namespace {

TEST(Icons, EveryCardKindAndSkillHasAPicture) {
    for (int k = 0; k < kCardTypeCount; ++k) {
        const std::string_view name = ToString(static_cast<CardType>(k));
        EXPECT_NE(FindIcon(name), nullptr) << name;
    }
    for (int s = 0; s < kSkillNameCount; ++s) {
        const std::string_view name = ToString(static_cast<SkillName>(s));
        EXPECT_NE(FindIcon(name), nullptr) << name;
    }
    EXPECT_EQ(FindIcon("no such picture"), nullptr);
}

TEST(Icons, EveryRuleChangingUpgradeHasAPicture) {
    for (int u = 0; u < SkillButton::kOtherUpgradeCount; ++u) {
        const std::string_view name = ToString(static_cast<OtherUpgrade>(u));
        EXPECT_NE(FindIcon(name), nullptr) << name;
    }
}

// A hint's loop is a moving picture: every frame exists, and the card is seen to travel and to act.
TEST(Icons, EverySkillHintLoopHasItsFramesAndTheyMove) {
    constexpr int kSide = 48;
    for (int s = 0; s < kSkillNameCount; ++s) {
        const auto skill = static_cast<SkillName>(s);
        int changes = 0;
        std::vector<engine::Color> previous;
        for (const std::string& name : HintFrameNames(skill)) {
            const Icon* icon = FindIcon(name);
            ASSERT_NE(icon, nullptr) << name;
            Canvas frame(kSide, kSide);
            PaintIcon(frame, *icon, {255, 255, 255, 255});
            std::vector<engine::Color> pixels;
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) pixels.push_back(frame.At(x, y));
            }
            if (!previous.empty() && pixels != previous) ++changes;
            previous = std::move(pixels);
        }
        EXPECT_GE(changes, kHintFrameCount / 2) << ToString(skill);
    }
}

// Each loop is made of the skill's own picture, the finger and the cards of its story: a picture missing
// would leave a hole where the loop shows what the skill does.
TEST(Icons, EverySkillHintLoopFindsEveryPictureItIsMadeOf) {
    for (int s = 0; s < kSkillNameCount; ++s) {
        const auto skill = static_cast<SkillName>(s);
        const std::vector<std::string> names = shapes::HintPictureNames(skill);
        EXPECT_GE(names.size(), 3u) << ToString(skill) << ": the card, the finger and something on the board";
        for (const std::string& name : names)
            EXPECT_NE(FindIcon(name), nullptr) << ToString(skill) << ": " << name;
    }
}

// How far from the square's centre a part may reach, along either axis.
float Reach(const IconPart& part) {
    float reach = 0.0f;
    const auto take = [&](Point2 p, float padX, float padY) {
        reach = std::max({reach, std::abs(p.x) + padX, std::abs(p.y) + padY});
    };
    switch (part.kind) {
        case IconPart::Kind::Polygon:
            for (const Point2& p : part.points) take(p, 0.0f, 0.0f);
            break;
        case IconPart::Kind::Ellipse:
            if (part.angle == 0.0f) {
                take(part.points[0], part.rx, part.ry);
            } else {
                take(part.points[0], std::max(part.rx, part.ry), std::max(part.rx, part.ry));
            }
            break;
        case IconPart::Kind::Capsule:
            take(part.points[0], part.width * 0.5f, part.width * 0.5f);
            take(part.points[1], part.width * 0.5f, part.width * 0.5f);
            break;
        case IconPart::Kind::Arc:
            // Along the band itself, which may be a short stretch of a large circle.
            for (int step = 0; step <= 64; ++step) {
                const float a = (part.from + (part.to - part.from) * static_cast<float>(step) / 64.0f) *
                                std::numbers::pi_v<float> / 180.0f;
                const float r = part.rx + part.width * 0.5f;
                take({part.points[0].x + r * std::cos(a), part.points[0].y + r * std::sin(a)}, 0.0f, 0.0f);
            }
            break;
    }
    return reach;
}

// Every picture shows something and stays inside its square, so none is cut off at the edge.
TEST(Icons, EveryPictureFillsItsSquareWithoutSpillingOver) {
    constexpr int kSide = 64;
    for (const std::string& name : IconNames()) {
        const Icon* icon = FindIcon(name);
        ASSERT_NE(icon, nullptr);
        for (const IconPart& part : *icon)
            EXPECT_LE(Reach(part), 0.5f) << name << " part " << (&part - icon->data());
        Canvas square(kSide, kSide);
        PaintIcon(square, *icon, {255, 255, 255, 255});
        int shown = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) shown += square.At(x, y).a > 128 ? 1 : 0;
        }
        EXPECT_GT(shown, kSide * kSide / 10) << name << " is nearly empty";
    }
}

TEST(Icons, TheTintMultipliesThePicture) {
    const Icon* icon = FindIcon("human");
    ASSERT_NE(icon, nullptr);
    Canvas plain(32, 32);
    PaintIcon(plain, *icon, {255, 255, 255, 255});
    Canvas faded(32, 32);
    PaintIcon(faded, *icon, {255, 0, 0, 128});
    const engine::Color head = plain.At(16, 10);
    ASSERT_EQ(head, (engine::Color{255, 255, 255, 255}));
    EXPECT_EQ(faded.At(16, 10).g, 0);
    EXPECT_NEAR(faded.At(16, 10).a, 128, 1);
}

}  // namespace
}  // namespace epochs::drawing
