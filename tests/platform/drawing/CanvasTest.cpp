// SPDX-License-Identifier: MIT
#include "platform/drawing/Canvas.hpp"

#include <gtest/gtest.h>

namespace epochs::drawing {
namespace {

// Paints single shapes on small canvases and reads pixels back to check coverage, blending, hollow
// frames, arcs, round ends and cutting. Coordinates are edges and not pixel centres: pixel 10
// spans 10 to 11, so a shape that ends inside it covers it in part, and that share becomes its
// alpha. A canvas starts out clear, which is why alpha 0 means that nothing was painted.
constexpr engine::Color kRed{255, 0, 0, 255};
constexpr engine::Color kBlue{0, 0, 255, 255};

TEST(Canvas, CoversInsideFullyOutsideNotAndTheEdgeInPart) {
    Canvas canvas(20, 20);
    canvas.Polygon({{5.0f, 5.0f}, {15.0f, 5.0f}, {15.0f, 15.0f}, {5.0f, 15.0f}}, kRed);
    EXPECT_EQ(canvas.At(10, 10), kRed);
    EXPECT_EQ(canvas.At(2, 10).a, 0);
    // An edge through the middle of a pixel covers half of it.
    Canvas half(20, 20);
    // The right edge at 10.5 leaves half of pixel 10 covered, which gives an alpha of about 128
    // out of 255.
    half.Polygon({{5.0f, 5.0f}, {10.5f, 5.0f}, {10.5f, 15.0f}, {5.0f, 15.0f}}, kRed);
    EXPECT_NEAR(half.At(10, 10).a, 128, 2);
}

TEST(Canvas, EitherWindingPaintsTheSame) {
    Canvas clockwise(12, 12);
    clockwise.Polygon({{1.0f, 1.0f}, {11.0f, 1.0f}, {6.0f, 11.0f}}, kRed);
    Canvas anticlockwise(12, 12);
    anticlockwise.Polygon({{6.0f, 11.0f}, {11.0f, 1.0f}, {1.0f, 1.0f}}, kRed);
    // Compares the whole pictures, so the partly covered pixels along the slanted sides must agree
    // as well.
    EXPECT_EQ(clockwise.Argb(), anticlockwise.Argb());
}

TEST(Canvas, LaterShapesLieOverEarlierOnes) {
    Canvas canvas(10, 10);
    canvas.RoundedRect({0.0f, 0.0f, 10.0f, 10.0f}, 0.0f, kRed);
    // Blue with alpha 128 over solid red leaves 127 parts of red and adds 128 of blue, while the
    // alpha stays 255 because the ground was solid.
    canvas.Ellipse({5.0f, 5.0f}, 3.0f, 3.0f, 0.0f, {0, 0, 255, 128});
    const engine::Color mixed = canvas.At(5, 5);
    EXPECT_EQ(mixed.a, 255);
    EXPECT_NEAR(mixed.r, 127, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
}

TEST(Canvas, AFrameIsHollow) {
    Canvas circle(40, 40);
    // The last argument makes a frame 4 thick instead of a filled shape. Its ring runs from 16 to
    // 20 from the centre, and pixel (20, 1) lies about 18.5 away, well inside it.
    circle.Ellipse({20.0f, 20.0f}, 20.0f, 20.0f, 0.0f, kBlue, 4.0f);
    EXPECT_EQ(circle.At(20, 20).a, 0);
    EXPECT_EQ(circle.At(20, 1), kBlue);
    Canvas box(40, 20);
    box.RoundedRect({0.0f, 0.0f, 40.0f, 20.0f}, 6.0f, kBlue, 3.0f);
    EXPECT_EQ(box.At(20, 10).a, 0);
    EXPECT_EQ(box.At(20, 1), kBlue);
    EXPECT_EQ(box.At(0, 0).a, 0);  // the rounded corner
}

TEST(Canvas, ArcsKeepToTheirTurn) {
    Canvas canvas(40, 40);
    // The upper half, anticlockwise from the right.
    canvas.Arc({20.0f, 20.0f}, 15.0f, 4.0f, 0.0f, 180.0f, kRed);
    // Rows count downwards, so the upper half has the small y. This pixel's centre is about 14.5
    // from the middle, close to the radius of 15.
    EXPECT_EQ(canvas.At(20, 5), kRed);  // top
    EXPECT_EQ(canvas.At(20, 34).a, 0);  // bottom
    EXPECT_EQ(canvas.At(20, 20).a, 0);  // centre
}

TEST(Canvas, CapsulesHaveRoundEnds) {
    Canvas canvas(30, 12);
    // The width of 8 gives ends of radius 4, so the shape reaches from x 2 to x 28. Pixel (3, 6)
    // lies in the left end; pixel (2, 2) is about 4.9 from that end's centre and stays clear,
    // though a square end would cover it.
    canvas.Capsule({6.0f, 6.0f}, {24.0f, 6.0f}, 8.0f, kRed);
    EXPECT_EQ(canvas.At(15, 6), kRed);
    EXPECT_EQ(canvas.At(3, 6), kRed);
    EXPECT_EQ(canvas.At(2, 2).a, 0);
}

TEST(Canvas, CutRightClearsTheRest) {
    Canvas canvas(10, 4);
    canvas.RoundedRect({0.0f, 0.0f, 10.0f, 4.0f}, 0.0f, kRed);
    // The cut at 4.5 runs through pixel 4, which keeps half its alpha; pixel 3 stays whole and
    // those from 5 on are cleared.
    canvas.CutRight(4.5f);
    EXPECT_EQ(canvas.At(3, 2).a, 255);
    EXPECT_NEAR(canvas.At(4, 2).a, 128, 1);
    EXPECT_EQ(canvas.At(6, 2).a, 0);
}

}  // namespace
}  // namespace epochs::drawing
