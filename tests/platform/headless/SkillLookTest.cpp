// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Drawing.hpp"
#include "game/scene/UiPieces.hpp"
#include "game/skills/SkillPopup.hpp"
#include "game/skills/SkillScenario.hpp"
#include "game/skills/TechnologyData.hpp"
#include "platform/sdl/painter/PictureProbe.hpp"
#include "platform/sdl/painter/Screenshot.hpp"
#include "platform/sdl/painter/TextPainter.hpp"

namespace epochs {
namespace {

using sdl::testing::PictureProbe;

// Sums the three channels and ignores alpha, so black is 0 and white 765; the dimming check below
// uses this scale.
int Brightness(engine::Color c) {
    return c.r + c.g + c.b;
}
// How far a colour leans to yellow: the buff glow's hue.
int Yellowness(engine::Color c) {
    // Blue is taken off twice so that greys cancel out: (100, 100, 100) gives 0 and pure yellow
    // (255, 255, 0) gives 510. A change in brightness alone thus does not pass for a glow in a
    // grey.
    return c.r + c.g - 2 * c.b;
}

// Screenshots of the skill hand at work, read back where the cards, glows and bubble stand.
class SkillLook : public testing::SkillScenario {
  protected:
    // A failed save is reported but does not end the test, which goes on with the returned probe.
    PictureProbe Shoot(const std::string& name) {
        const std::filesystem::path file = folder.path() / (name + ".png");
        EXPECT_EQ(sdl::SaveScreenshot(world(), file, nullptr), "");
        return PictureProbe(file);
    }
    static engine::Vec3 Cell(int x, int y) { return GridSystem::GridPosCalculator(x, y); }
    // Reads where the card is now, which is its home only while it rests in the hand. Take it
    // before pressing or dragging the card.
    engine::Vec3 SeedHome() { return Card(SkillName::seed).gameObject().position(); }
};

TEST_F(SkillLook, AHeldCardIsLargerFollowsThePointerAndTheEmptyCellsGlow) {
    SetCounters(20, 10, 0);
    // An occupied cell, to compare with the empty ones that should glow.
    Place(0, 0, CardType::human);
    Settle();
    const PictureProbe resting = Shoot("resting");
    const engine::Color tile = resting.AtWorld(Cell(5, 7));
    const engine::Color human = resting.AtWorld(Cell(0, 0) + engine::Vec3{0.22f, -0.22f, 0.0f});
    const engine::Vec3 home = SeedHome();
    // The same window and tolerance are used for the held card below, so the two counts can be
    // compared as areas.
    const int restingFace = resting.CountNear(home, 0.5f, 0.6f, ui::kPaper, 6);

    Run("press-hand seed\nframes 1\nmove-cell 3 4\nframes 10");
    const PictureProbe held = Shoot("held");
    const int heldFace = held.CountNear(Cell(3, 4), 0.5f, 0.6f, ui::kPaper, 6);
    // Without a real face in the first picture, the ratios below would prove little.
    EXPECT_GT(restingFace, 100);
    // Lifted 1.2 times: its face covers 1.44 times the pixels.
    EXPECT_GT(heldFace, restingFace * 13 / 10);
    // The bounds of 1.3 and 1.6 leave room around 1.44 for edges and rounding: a resting face of
    // 1000 pixels must become 1301 to 1599.
    EXPECT_LT(heldFace, restingFace * 16 / 10);
    EXPECT_LT(held.CountNear(home, 0.3f, 0.3f, ui::kPaper, 6), restingFace / 10) << "it left the hand";

    const engine::Color lit = held.AtWorld(Cell(5, 7));
    EXPECT_FALSE(PictureProbe::Near(lit, tile, 10));
    // Compares how far green exceeds red with the same measure on the unlit tile, so the tile's
    // own tint does not count as glow.
    EXPECT_GT(lit.g - lit.r, tile.g - tile.r + 20) << "the glow is green";
    EXPECT_TRUE(PictureProbe::Near(held.AtWorld(Cell(0, 0) + engine::Vec3{0.22f, -0.22f, 0.0f}), human, 3))
        << "a card's cell is no seed target";

    Run("release\nframes 1");
    const PictureProbe after = Shoot("after");
    EXPECT_TRUE(PictureProbe::Near(after.AtWorld(Cell(5, 7)), tile, 3)) << "the glows are out";
}

TEST_F(SkillLook, ACardThePlayerCannotAffordIsDimmed) {
    SetCounters(20, 10, 0);
    game->Frames(1);
    const int affordable =
        Brightness(Shoot("affordable").AtWorld(SeedHome() + engine::Vec3{-0.2f, 0.2f, 0.0f}));
    // Only the second counter changes, from 10 to 0, so the price in that counter is what dims the
    // card.
    SetCounters(20, 0, 0);
    game->Frames(1);
    const int dimmed = Brightness(Shoot("dimmed").AtWorld(SeedHome() + engine::Vec3{-0.2f, 0.2f, 0.0f}));
    EXPECT_LT(dimmed, affordable - 200);
}

TEST_F(SkillLook, AUsedSkillPlaysItsGlowOnTheTargetCell) {
    SetCounters(20, 10, 0);
    // Five frames catch the glow while it plays; the one-second wait before the second picture
    // lets it end, so the same cell serves as its own reference.
    Run("drag-hand seed 4 6\nframes 5");
    const PictureProbe glowing = Shoot("glowing");
    game->Wait(1.0);
    const PictureProbe done = Shoot("done");
    const engine::Vec3 inside = Cell(4, 6) + engine::Vec3{0.1f, 0.1f, 0.0f};
    EXPECT_GT(Yellowness(glowing.AtWorld(inside)), Yellowness(done.AtWorld(inside)) + 80);
    // A far cell must look alike in both pictures, which ties the colour change to the target and
    // not to the whole scene.
    EXPECT_TRUE(PictureProbe::Near(glowing.AtWorld(Cell(1, 1)), done.AtWorld(Cell(1, 1)), 3))
        << "only the target cell glows";
}

TEST_F(SkillLook, APlaneVisiblyPunchesTheCardItMoves) {
    SetCounters(20, 100, 0);
    Hold(SkillName::plane);
    Place(2, 2, CardType::industry);
    Settle();
    // Past the resting card's edge (0.35 from its centre), within the punch's reach (1.3 times that).
    const engine::Vec3 beside = Cell(2, 2) + engine::Vec3{0.42f, 0.0f, 0.0f};
    // Taken while the card rests, when this point lies outside it.
    const engine::Color before = Shoot("before").AtWorld(beside);
    Run("drag-hand plane 2 2");
    engine::GameObject& card = *GridSystem::Instance->CellObject(2, 2);
    // The punch is brief, so the game advances one frame at a time and stops as soon as the scale
    // reaches 1.3, giving up after 12 frames. At that scale the card's edge is 0.35 * 1.3 = 0.455
    // from the centre, past the probed 0.42.
    for (int frame = 0; frame < 12 && card.localScale().x < 1.3f; ++frame) game->Frames(1);
    ASSERT_GE(card.localScale().x, 1.3f);
    EXPECT_FALSE(PictureProbe::Near(Shoot("punched").AtWorld(beside), before, 10))
        << "the card reaches past its cell's edge";
}

TEST_F(SkillLook, TheExplanationBubbleIsReadableAndInsideTheFrame) {
    // Pressing a hand card and letting go without moving it opens the explanation.
    Run("press-hand seed\nframes 1\nrelease\nframes 1");
    ASSERT_TRUE(SkillPopup::instance->Shown());
    const engine::GameObject& bubble = *SkillPopup::instance->bubble;
    const engine::Vec3 size = SkillPopup::instance->bubbleSize;
    const engine::Vec3 at = bubble.position();
    const PictureProbe shot = Shoot("explained");
    // Pixels in the middle nine tenths of the bubble, each way. The frame is 9.6 units high, so a
    // unit is height / 9.6 pixels: a 2 by 1 bubble in a picture 960 high gives 2 * 0.81 * 100 *
    // 100 = 16200.
    const int area = static_cast<int>(size.x * size.y * 0.9f * 0.9f / (9.6f * 9.6f) *
                                      static_cast<float>(shot.height() * shot.height()));
    // The extents are measured from the centre, so 0.45 of the size to each side covers the same
    // nine tenths as the area above.
    const int paper = shot.CountNear(at, size.x * 0.45f, size.y * 0.45f, ui::kPaper, 6);
    const int ink = shot.CountNear(at, size.x * 0.45f, size.y * 0.45f, ui::kInk, 60);
    EXPECT_GT(paper, area / 2) << "the bubble is drawn whole, not cut by the frame's edge";
    EXPECT_GT(ink, area / 50) << "there is text on it";
    // The frame is centred on the origin, 5.4 units wide and 9.6 high, which puts its left edge at
    // -2.7 and its bottom at -4.8.
    EXPECT_GE(at.x - size.x / 2, -2.7f);
    EXPECT_GE(at.y - size.y / 2, -4.8f);
}

}  // namespace
}  // namespace epochs

namespace epochs {
namespace {

// Every name under the hand's cards fits its place at the size the hand gives all of them, so that no
// name is drawn in smaller letters than its neighbours, at a small window's scale and a phone's.
TEST_F(SkillLook, EveryHandCardsNameFitsAtTheOneSizeOfTheHand) {
    // A small off-screen surface is enough, since text is only measured here and never shown. The
    // surface is declared before the renderer that draws on it, so it is freed after it.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
    sdl::TextPainter painter(renderer.get(), nullptr);
    // Without the font there are no widths to measure, so the test is skipped rather than failed.
    if (!painter.available()) GTEST_SKIP() << "no DejaVu font";
    std::vector<std::string> problems;
    float size = 0.0f;
    for (const HandCardEntry& entry : LoadHandCards(problems)) {
        const auto cards = world().FindAll(std::string(ToString(entry.skill)) + "Card", true);
        ASSERT_EQ(cards.size(), 1u) << ToString(entry.skill);
        const engine::GameObject* card = cards.front();
        const engine::GameObject* title = card->FindChild("Title");
        ASSERT_NE(title, nullptr);
        const auto& label = *title->GetComponent<engine::Sprite>();
        EXPECT_EQ(label.text, entry.title);
        // Zero means no card has been seen yet: the first card sets the size that all later ones
        // must share.
        if (size == 0.0f) size = label.textSize;
        EXPECT_EQ(label.textSize, size) << entry.title;
        // The second scale is a picture 1170 pixels wide showing the frame's 5.4 units, about
        // 216.7 pixels to the unit.
        for (const float pixelsPerUnit : {100.0f, 1170.0f / 5.4f}) {
            sdl::TextLook look;
            look.text = label.text;
            // Letter size is rounded to whole pixels while the box is not, so a name may fit at
            // one scale and not at another. A text size of 0.13 gives 13 pixels at the first scale
            // and 28 at the second, from 28.17.
            look.em = static_cast<int>(std::lround(label.textSize * pixelsPerUnit));
            // Only the width follows the label; the fixed height leaves the width as the limit
            // being tested.
            look.box = {0.0f, 0.0f, label.size.x * pixelsPerUnit, 100.0f};
            EXPECT_LE(static_cast<float>(painter.Bounds(look).w), look.box.w)
                << entry.title << " at " << pixelsPerUnit;
        }
    }
}

}  // namespace
}  // namespace epochs
