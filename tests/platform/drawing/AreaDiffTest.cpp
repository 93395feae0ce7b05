// SPDX-License-Identifier: MIT
#include "platform/drawing/AreaDiff.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace epochs::drawing {
namespace {

// Checks how two lists of drawn things are compared to find the parts of the frame that must be
// drawn again. Each thing is a name for its look and a box; the helper Compare turns both lists
// into hashes with boxes and passes them to AreaDiff with a callback that settles real equality.
// The answer is either a list of areas or a refusal, which means drawing everything. The tests
// cover both, and also equal hashes and duplicates.
constexpr PixelBox kFrame{0, 0, 100, 200};

// A thing as the test draws it: a name standing for how it looks, and where.
struct Thing {
    std::string look;
    PixelBox bounds;
};

// The areas are filled in only when inPart is true; after a refusal they stay empty, so a test
// must look at inPart first.
struct Outcome {
    bool inPart = false;
    std::vector<PixelBox> areas;
};

// Runs one comparison on a new AreaDiff, so nothing carries over between cases. With collide set,
// every thing gets the hash 1 and only the callback can tell two looks apart.
Outcome Compare(const std::vector<Thing>& before, const std::vector<Thing>& after, bool collide = false) {
    const auto summaries = [&](const std::vector<Thing>& things) {
        std::vector<LookSummary> out;
        for (const Thing& t : things)
            out.push_back({collide ? 1u : std::hash<std::string>()(t.look), t.bounds});
        return out;
    };
    AreaDiff diff;
    // The first index is into before and the second into after. The lists may differ in length, so
    // exchanging the two could read past an end.
    const auto same = [&](std::size_t b, std::size_t a) {
        return before[b].look == after[a].look && before[b].bounds == after[a].bounds;
    };
    Outcome outcome;
    outcome.inPart = diff.Compare(summaries(before), summaries(after), same, kFrame);
    if (outcome.inPart) outcome.areas = diff.areas();
    return outcome;
}

const Thing kBoard{"board", {0, 0, 100, 200}};
const Thing kCardA{"a", {10, 10, 10, 10}};
const Thing kCardB{"b", {60, 10, 10, 10}};

TEST(AreaDiffTest, FindsThePlacesOfWhatChangedCameOrWent) {
    struct Case {
        const char* what;
        std::vector<Thing> before;
        std::vector<Thing> after;
        std::vector<PixelBox> areas;
    };
    // Boxes are x, y, width and height. The small move covers x from 10 to 24 and y from 10 to 22,
    // which makes one area of 14 by 12. The edge thing reaches to 120 and 220 but is cut at the
    // frame's 100 and 200, leaving 10 by 10. The order of the areas counts too: after a far move
    // the new place comes before the old one.
    const std::vector<Case> cases = {
        {"nothing changed", {kBoard, kCardA, kCardB}, {kBoard, kCardA, kCardB}, {}},
        {"a card came", {kBoard, kCardA}, {kBoard, kCardA, kCardB}, {kCardB.bounds}},
        {"a card went", {kBoard, kCardA, kCardB}, {kBoard, kCardB}, {kCardA.bounds}},
        {"a card moved far: where it was and where it is",
         {kBoard, kCardA, kCardB},
         {kBoard, {"a", {10, 150, 10, 10}}, kCardB},
         {{10, 150, 10, 10}, {10, 10, 10, 10}}},
        {"a card moved a little: one area over both places",
         {kBoard, kCardA, kCardB},
         {kBoard, {"a", {14, 12, 10, 10}}, kCardB},
         {{10, 10, 14, 12}}},
        {"a card changed its look in place",
         {kBoard, kCardA},
         {kBoard, {"a2", kCardA.bounds}},
         {kCardA.bounds}},
        {"only what is inside the frame",
         {kBoard, {"edge", {90, 190, 30, 30}}},
         {kBoard},
         {{90, 190, 10, 10}}},
        {"nothing at all of what is outside it", {kBoard, {"away", {200, 10, 5, 5}}}, {kBoard}, {}},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Compare(c.before, c.after);
        EXPECT_TRUE(outcome.inPart) << c.what;
        EXPECT_EQ(outcome.areas, c.areas) << c.what;
    }
}

TEST(AreaDiffTest, DrawsItAllWhenThingsThatStayedSwappedOrTooMuchChanged) {
    // Both cards look the same and lie where they were; only their order in the list differs, and
    // that alone rules out drawing in parts.
    EXPECT_FALSE(Compare({kBoard, kCardA, kCardB}, {kBoard, kCardB, kCardA}).inPart) << "swapped";
    EXPECT_FALSE(Compare({kBoard, kCardA}, {{"board2", kBoard.bounds}, kCardA}).inPart) << "the whole board";
    std::vector<Thing> many;
    // The dots are single pixels 3 apart across and 5 down, so no two touch. The last lies at (87,
    // 145), inside the frame, so all 30 count.
    for (int i = 0; i < 30; ++i) many.push_back({"dot" + std::to_string(i), {3 * i, 5 * i, 1, 1}});
    EXPECT_FALSE(Compare({kBoard}, many).inPart) << "more areas than are worth drawing one by one";
}

TEST(AreaDiffTest, LooksOfEqualHashButDifferentFaceCountAsChanged) {
    // Both looks have the hash 1 and the same box, so the change shows only because the callback
    // compares the names.
    const Outcome outcome = Compare({kBoard, kCardA}, {kBoard, {"other", kCardA.bounds}}, true);
    ASSERT_TRUE(outcome.inPart);
    EXPECT_EQ(outcome.areas, std::vector<PixelBox>{kCardA.bounds});
}

TEST(AreaDiffTest, EqualLooksMatchInOrderSoADuplicateAddedAtTheEndIsTheOnlyChange) {
    const Thing copy{"a", kCardA.bounds};
    // The first "a" pairs with the one from before, which leaves the copy at the end as the new
    // thing. Had the copy taken that place, the rest would seem to have changed order.
    const Outcome outcome = Compare({kBoard, kCardA, kCardB}, {kBoard, kCardA, kCardB, copy});
    ASSERT_TRUE(outcome.inPart);
    EXPECT_EQ(outcome.areas, std::vector<PixelBox>{kCardA.bounds});
}

}  // namespace
}  // namespace epochs::drawing
