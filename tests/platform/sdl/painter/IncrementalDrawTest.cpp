// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.hpp"
#include "platform/sdl/painter/SceneRenderer.hpp"

namespace epochs::sdl {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Renderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

Surface NewSurface() {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888),
                   &SDL_FreeSurface);
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < kHeight; ++y) {
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                        static_cast<const char*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(kWidth) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// A scene of overlapping cards with text, drawn once; then a change; the picture drawn again on the
// kept pixels must be exactly the picture drawn from scratch.
class IncrementalDraw : public ::testing::Test {
  public:
    void SetUp() override {
        // An opaque board behind the cards, large enough to be drawn in pieces.
        auto& board = world.CreateObject("board");
        auto& boardLook = board.AddComponent<engine::Sprite>();
        boardLook.size = {5.2f, 6.0f, 0.0f};
        boardLook.color = {30, 34, 44, 255};
        boardLook.outline = {90, 90, 110, 255};
        boardLook.outlineWidth = 0.05f;
        boardLook.order = -10;
        for (int i = 0; i < 6; ++i) {
            auto& card = world.CreateObject("card" + std::to_string(i));
            card.setPosition({-1.5f + 0.55f * static_cast<float>(i), 0.3f * static_cast<float>(i % 2), 0.0f});
            card.AddComponent<engine::SortingGroup>();
            auto& body = card.AddComponent<engine::Sprite>();
            body.size = {0.7f, 0.7f, 0.0f};
            body.color = {static_cast<std::uint8_t>(60 + 30 * i), 120, 200, 255};
            body.outline = {20, 20, 20, 255};
            body.outlineWidth = 0.04f;
            body.icon = i % 2 == 0 ? "food" : "industry";
            // A see-through shadow under each card, which the opaque middle of the card hides.
            auto& shadow = world.CreateObject("shadow", &card);
            shadow.setLocalPosition({0.03f, -0.04f, 0.0f});
            auto& shade = shadow.AddComponent<engine::Sprite>();
            shade.size = body.size;
            shade.color = {0, 0, 0, 70};
            shade.order = -1;
            auto& badge = world.CreateObject("badge", &card);
            badge.setLocalPosition({-0.22f, 0.22f, 0.0f});
            auto& number = badge.AddComponent<engine::Sprite>();
            number.shape = engine::Sprite::Shape::Circle;
            number.size = {0.26f, 0.26f, 0.0f};
            number.text = std::to_string(i + 1);
            number.textSize = 0.18f;
            cards.push_back(&card);
        }
        auto& panel = world.CreateObject("panel");
        panel.setPosition({0.0f, 3.0f, 0.0f});
        label = &panel.AddComponent<engine::Sprite>();
        label->screenSpace = true;
        label->size = {4.0f, 0.8f, 0.0f};
        label->color = {30, 30, 40, 200};
        label->text = "15 <color=#FF0000>(-1)</color>";
        label->textColor = {255, 255, 255, 255};
    }

    // Draws the scene, applies the change, draws again on the same pixels; returns how that frame drew.
    FrameUpdate::Kind DrawAfter(const std::function<void()>& change) {
        Surface kept = NewSurface();
        Renderer keeper(SDL_CreateSoftwareRenderer(kept.get()), &SDL_DestroyRenderer);
        SceneRenderer incremental(keeper.get(), nullptr, true);
        EXPECT_EQ(incremental.Draw(world).kind, FrameUpdate::Kind::Whole);
        change();
        const FrameUpdate update = incremental.Draw(world);
        SDL_RenderFlush(keeper.get());

        Surface fresh = NewSurface();
        Renderer painter(SDL_CreateSoftwareRenderer(fresh.get()), &SDL_DestroyRenderer);
        SceneRenderer whole(painter.get(), nullptr);
        whole.Draw(world);
        SDL_RenderFlush(painter.get());
        EXPECT_TRUE(SamePixels(kept.get(), fresh.get()));
        return update.kind;
    }

    // Draws the next frame with `incremental` on the pixels it kept; they must be a fresh drawing's.
    void DrawLikeAFreshDrawing(SceneRenderer& incremental, SDL_Renderer* keeper, SDL_Surface* kept) {
        incremental.Draw(world);
        SDL_RenderFlush(keeper);
        Surface fresh = NewSurface();
        Renderer painter(SDL_CreateSoftwareRenderer(fresh.get()), &SDL_DestroyRenderer);
        SceneRenderer(painter.get(), nullptr).Draw(world);
        SDL_RenderFlush(painter.get());
        EXPECT_TRUE(SamePixels(kept, fresh.get()));
    }

    engine::World world;
    std::vector<engine::GameObject*> cards;
    engine::Sprite* label = nullptr;
};

TEST_F(IncrementalDraw, NothingChangedDrawsNothing) {
    EXPECT_EQ(DrawAfter([] {}), FrameUpdate::Kind::Nothing);
}

TEST_F(IncrementalDraw, ChangesAreDrawnInPlaceAndMatchAWholeDrawing) {
    struct Case {
        const char* what;
        std::function<void(IncrementalDraw&)> change;
    };
    const Case cases[] = {
        {"a card moves under its neighbours",
         [](IncrementalDraw& t) {
             t.cards[2]->setPosition(t.cards[2]->position() + engine::Vec3{0.1f, -0.05f, 0.0f});
         }},
        {"a card is lifted above the others",
         [](IncrementalDraw& t) {
             t.cards[1]->GetComponent<engine::SortingGroup>()->sortingOrder = 18;
             t.cards[1]->setLocalScale({1.2f, 1.2f, 1.0f});
         }},
        {"a card under others changes colour",
         [](IncrementalDraw& t) {
             t.cards[3]->GetComponent<engine::Sprite>()->color = {250, 250, 0, 255};
         }},
        {"a card goes", [](IncrementalDraw& t) { t.cards[4]->SetActive(false); }},
        {"a text changes", [](IncrementalDraw& t) { t.label->text = "14 <color=#FF0000>(-1)</color>"; }},
        {"a card pops in",
         [](IncrementalDraw& t) {
             auto& card = t.world.CreateObject("new");
             card.setPosition({1.0f, -2.0f, 0.0f});
             card.setLocalScale({0.4f, 0.4f, 1.0f});
             card.AddComponent<engine::Sprite>().icon = "beast";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DrawAfter([&] { c.change(*this); }), FrameUpdate::Kind::Areas);
    }
}

// One renderer drawing frame after frame, each change on top of the last: a look is refilled from the
// one drawn two frames before, and what it remembers of its text must never outlive a change.
TEST_F(IncrementalDraw, TextsChangingFrameAfterFrameMatchAWholeDrawing) {
    Surface kept = NewSurface();
    Renderer keeper(SDL_CreateSoftwareRenderer(kept.get()), &SDL_DestroyRenderer);
    SceneRenderer incremental(keeper.get(), nullptr, true);
    engine::Sprite& badge = *cards[2]->children()[1]->GetComponent<engine::Sprite>();
    const std::function<void()> changes[] = {
        [] {},
        [this] { label->text = "9"; },
        [this] { label->text = "15 <color=#FF0000>(-1)</color>"; },
        [this] { label->fitText = true; },
        [this] { label->text = "one two three four five six seven eight"; },
        [this] {
            label->size = {2.0f, 0.8f, 0.0f};
        },
        [this] { label->textSize = 0.2f; },
        [this] {
            label->textColor = {255, 200, 0, 255};
        },
        [this] { label->textAlign = engine::Sprite::Align::Left; },
        [this] { label->boldText = true; },
        [this] { label->fitText = false; },
        [this] { label->wrapText = true; },
        [this] { label->text.clear(); },
        [this] { label->text = "back"; },
        [this, &badge] {
            badge.text = "7";
            cards[2]->setPosition(cards[2]->position() + engine::Vec3{0.2f, 0.0f, 0.0f});
        },
        [this] {
            cards[2]->setPosition(cards[2]->position() + engine::Vec3{0.2f, 0.0f, 0.0f});
        },
    };
    const auto drawAndCompare = [&] { DrawLikeAFreshDrawing(incremental, keeper.get(), kept.get()); };
    for (std::size_t step = 0; step < std::size(changes); ++step) {
        SCOPED_TRACE("change " + std::to_string(step));
        // Two frames alike first, so that the look refilled after the change last showed the same scene.
        drawAndCompare();
        drawAndCompare();
        changes[step]();
        drawAndCompare();
    }
}

// One renderer kept frame after frame, which walks the scene again only when its tree changes and
// otherwise rereads the sprites it found: a change that leaves the tree as it was (a colour, a text, a
// parent moved), one that changes it, and an object destroyed with another made in its memory must
// each come out as a fresh drawing does.
TEST_F(IncrementalDraw, KeptFramesFollowEveryKindOfChange) {
    Surface kept = NewSurface();
    Renderer keeper(SDL_CreateSoftwareRenderer(kept.get()), &SDL_DestroyRenderer);
    SceneRenderer incremental(keeper.get(), nullptr, true);
    const auto body = [this](int i) {
        return cards[static_cast<std::size_t>(i)]->GetComponent<engine::Sprite>();
    };
    const auto badge = [this](int i) {
        return cards[static_cast<std::size_t>(i)]->children()[1]->GetComponent<engine::Sprite>();
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a colour",
         [&] {
             body(1)->color = {10, 200, 10, 255};
         }},
        {"a see-through colour", [&] { body(1)->color.a = 90; }},
        {"a text", [&] { badge(3)->text = "42"; }},
        {"an icon", [&] { body(0)->icon = "beast"; }},
        {"a size",
         [&] {
             body(2)->size = {0.9f, 0.5f, 0.0f};
         }},
        {"a sprite disabled", [&] { body(4)->SetEnabled(false); }},
        {"a sprite enabled again", [&] { body(4)->SetEnabled(true); }},
        {"a parent moved, its badge and shadow with it",
         [&] {
             cards[2]->setPosition(cards[2]->position() + engine::Vec3{0.0f, 0.4f, 0.0f});
         }},
        {"a parent grown",
         [&] {
             cards[5]->setLocalScale({1.3f, 1.3f, 1.0f});
         }},
        {"a card lifted", [&] { cards[0]->GetComponent<engine::SortingGroup>()->sortingOrder = 30; }},
        {"a card hidden", [&] { cards[3]->SetActive(false); }},
        {"a card shown again", [&] { cards[3]->SetActive(true); }},
        {"a badge moved onto another card", [&] { cards[1]->children()[1]->SetParent(cards[4], false); }},
        {"a card destroyed and another made in its place",
         [&] {
             const engine::Vec3 at = cards[5]->position();
             world.DestroyImmediate(*cards[5]);
             world.Step(0.0f);
             auto& card = world.CreateObject("replacement");
             card.setPosition(at);
             auto& look = card.AddComponent<engine::Sprite>();
             look.size = {0.7f, 0.7f, 0.0f};
             look.color = {200, 60, 60, 255};
             cards[5] = &card;
         }},
        {"the replacement changes colour",
         [&] {
             body(5)->color = {60, 60, 200, 255};
         }},
    };
    const auto drawAndCompare = [&] { DrawLikeAFreshDrawing(incremental, keeper.get(), kept.get()); };
    drawAndCompare();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drawAndCompare();
        c.change();
        drawAndCompare();
    }
}

// Once the cards' pictures are made, a redraw leaves out what their opaque middles hide; the picture
// must come out as the first drawing, made before anything was known to hide anything.
TEST_F(IncrementalDraw, ARedrawThatLeavesOutHiddenPixelsMatchesTheFirstDrawing) {
    Surface first = NewSurface();
    Renderer firstRenderer(SDL_CreateSoftwareRenderer(first.get()), &SDL_DestroyRenderer);
    SceneRenderer(firstRenderer.get(), nullptr, true).Draw(world);
    SDL_RenderFlush(firstRenderer.get());

    Surface again = NewSurface();
    Renderer againRenderer(SDL_CreateSoftwareRenderer(again.get()), &SDL_DestroyRenderer);
    SceneRenderer scene(againRenderer.get(), nullptr, true);
    scene.Draw(world);
    SDL_SetRenderDrawColor(againRenderer.get(), 255, 0, 255, 255);
    SDL_RenderClear(againRenderer.get());
    scene.Invalidate();
    EXPECT_EQ(scene.Draw(world).kind, FrameUpdate::Kind::Whole);
    SDL_RenderFlush(againRenderer.get());
    EXPECT_TRUE(SamePixels(first.get(), again.get()));
}

// Two equal sprites that trade places in the order look the same to a comparison of looks; the
// frame is drawn whole rather than wrongly.
TEST_F(IncrementalDraw, UnchangedSpritesInANewOrderAreDrawnWhole) {
    for (engine::GameObject* card : cards) card->GetComponent<engine::Sprite>()->color = {100, 100, 100, 255};
    const auto kind = DrawAfter([this] { cards[0]->GetComponent<engine::SortingGroup>()->sortingOrder = 5; });
    EXPECT_EQ(kind, FrameUpdate::Kind::Whole);
}

TEST_F(IncrementalDraw, ARendererThatDoesNotKeepItsPictureRedrawsWhole) {
    Surface surface = NewSurface();
    Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
    SceneRenderer scene(renderer.get(), nullptr);
    EXPECT_EQ(scene.Draw(world).kind, FrameUpdate::Kind::Whole);
    EXPECT_EQ(scene.Draw(world).kind, FrameUpdate::Kind::Nothing);
    cards[0]->setPosition({0.0f, -3.0f, 0.0f});
    EXPECT_EQ(scene.Draw(world).kind, FrameUpdate::Kind::Whole);
    scene.Invalidate();
    EXPECT_EQ(scene.Draw(world).kind, FrameUpdate::Kind::Whole);
}

}  // namespace
}  // namespace epochs::sdl
