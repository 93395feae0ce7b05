// SPDX-License-Identifier: MIT
#include "game/presentation/CardLook.hpp"

#include <algorithm>
#include <string>

#include "engine/World.hpp"
#include "game/presentation/PlayerSettings.hpp"

namespace epochs {

namespace {

struct KindLook {
    engine::Color face;
    engine::Color frame;
    float frameWidth;
    engine::Sprite::Shape shape;
    float cornerRadius = 0.1f;
};

// For colour-blind eyes the three resource kinds take colours that stay apart for the three common
// kinds of colour blindness and, by their lightness, in grey (yellow, orange and blue from Okabe and
// Ito's palette), and each kind has a shape of its own: food round-cornered, industry square, people
// round.
KindLook ColorBlindLookOf(CardType kind) {
    using Shape = engine::Sprite::Shape;
    switch (kind) {
        case CardType::food:
            return {{240, 228, 66, 255}, {}, 0.035f, Shape::RoundedRectangle, 0.22f};
        case CardType::industry:
            return {{230, 159, 0, 255}, {}, 0.035f, Shape::Rectangle, 0.0f};
        case CardType::human:
            return {{0, 114, 178, 255}, {}, 0.035f, Shape::Circle, 0.0f};
        default:
            return {};
    }
}

// Resource kinds are bright and framed in their own darker shade; the obstacles are dark with warning
// frames, war blocks square-cornered; the special cards wear gold or sky-blue frames.
KindLook LookOf(CardType kind) {
    using Shape = engine::Sprite::Shape;
    if (PlayerSettings::Current().colorBlind && IsResource(kind)) return ColorBlindLookOf(kind);
    switch (kind) {
        case CardType::food:
            return {{88, 185, 71, 255}, {}, 0.035f, Shape::RoundedRectangle};
        case CardType::industry:
            return {{232, 145, 58, 255}, {}, 0.035f, Shape::RoundedRectangle};
        case CardType::human:
            return {{74, 143, 231, 255}, {}, 0.035f, Shape::RoundedRectangle};
        case CardType::beast:
            return {{91, 36, 36, 255}, {224, 72, 72, 255}, 0.05f, Shape::RoundedRectangle};
        case CardType::warBlock:
            return {{50, 54, 60, 255}, {242, 194, 48, 255}, 0.055f, Shape::Rectangle};
        case CardType::wonders:
            return {{126, 87, 194, 255}, {244, 197, 66, 255}, 0.05f, Shape::RoundedRectangle};
        case CardType::rocketCard:
            return {{34, 48, 92, 255}, {127, 179, 255, 255}, 0.045f, Shape::RoundedRectangle};
    }
    return {{128, 128, 128, 255}, {}, 0.0f, Shape::RoundedRectangle};
}

// Scales the three colour channels and keeps the alpha; the cast drops the fraction. A factor of
// 0.86 turns {88, 185, 71} into {75, 159, 61}, which is food at level 3.
engine::Color Shaded(engine::Color c, float factor) {
    const auto channel = [factor](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * factor, 0.0f, 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vec3 at) {
    engine::GameObject* child = parent.FindChild(name);
    if (child == nullptr) child = &parent.world().CreateObject(name, &parent);
    // Set on found children as well, so a redraw also puts a moved child back.
    child->setLocalPosition(at);
    return *child;
}

engine::Sprite& SpriteOn(engine::GameObject& object) {
    auto* sprite = object.GetComponent<engine::Sprite>();
    return sprite != nullptr ? *sprite : object.AddComponent<engine::Sprite>();
}

engine::Sprite& Badge(engine::GameObject& root, const char* name, engine::Vec3 at, engine::Color fill,
                      engine::Color ring, engine::Color text) {
    engine::Sprite& badge = SpriteOn(Child(root, name, at));
    badge.shape = engine::Sprite::Shape::Circle;
    badge.size = {0.3f, 0.3f, 0.0f};
    badge.color = fill;
    badge.outline = ring;
    badge.outlineWidth = 0.025f;
    badge.textColor = text;
    badge.textSize = 0.19f;
    badge.boldText = true;
    badge.order = 2;
    return badge;
}

}  // namespace

// The factor drops by 0.07 a level and stops at level 7, where it is 0.58; levels below 1 count as
// 1.
engine::Color CardColor(CardType kind, int level) {
    const engine::Color face = LookOf(kind).face;
    // Higher levels are a deeper shade of their kind, so a glance tells them apart before the number.
    return IsResource(kind) ? Shaded(face, 1.0f - 0.07f * static_cast<float>(std::clamp(level - 1, 0, 6)))
                            : face;
}

std::string CardPicture(CardType kind, int level) {
    std::string name(ToString(kind));
    // Level 0 gives "food1" and level 12 gives "food10", so the name stays within the ten
    // pictures.
    if (IsResource(kind)) name += std::to_string(std::clamp(level, 1, kLevelPictures));
    return name;
}

void DecorateCard(engine::GameObject& cardRoot, CardType kind, int level) {
    const KindLook look = LookOf(kind);
    const engine::Color face = CardColor(kind, level);
    const engine::Color frame = IsResource(kind) ? Shaded(face, 0.68f) : look.frame;

    engine::Sprite& body = SpriteOn(cardRoot);
    body.shape = look.shape;
    body.size = {kCardFace, kCardFace, 0.0f};
    body.cornerRadius = look.cornerRadius;
    body.color = face;
    body.outline = frame;
    body.outlineWidth = look.frameWidth;
    body.order = 0;

    engine::Sprite& shadow = SpriteOn(Child(cardRoot, "Shadow", {0.025f, -0.035f, 0.0f}));
    shadow.shape = look.shape;
    shadow.size = body.size;
    shadow.cornerRadius = body.cornerRadius;
    shadow.color = {0, 0, 0, 70};
    shadow.order = -1;

    const bool resource = IsResource(kind);
    engine::Sprite& icon = SpriteOn(Child(cardRoot, "Icon", {0.0f, resource ? -0.03f : 0.0f, 0.0f}));
    icon.size = body.size;
    icon.color = {0, 0, 0, 0};
    icon.icon = CardPicture(kind, level);
    icon.iconSize = resource ? 0.62f : 0.72f;
    icon.order = 1;

    if (resource) {
        engine::Sprite& badge =
            Badge(cardRoot, "Level", {-0.225f, 0.225f, 0.0f}, {255, 255, 255, 255}, frame, frame);
        badge.text = std::to_string(level);
        // Two digits must stay inside the round badge, not only inside its square, and no smaller than
        // a phone's smallest letters.
        badge.textSize = level >= 10 ? 0.18f : 0.19f;
    }
    if (kind == CardType::rocketCard) {
        // Two digits must fit the badge.
        Badge(cardRoot, "Countdown", {0.225f, 0.225f, 0.0f}, {255, 159, 28, 255}, {255, 255, 255, 255},
              {255, 255, 255, 255})
            .textSize = 0.18f;
    }
}

}  // namespace epochs
