// SPDX-License-Identifier: MIT
#include "game/scene/HandObjects.hpp"

#include <algorithm>

#include "engine/Collider.hpp"
#include "engine/Drawing.hpp"
#include "game/scene/Scenes.hpp"
#include "game/scene/UiPieces.hpp"
#include "game/skills/BuffParticle.hpp"
#include "game/skills/HandLayout.hpp"
#include "game/skills/InactivePanel.hpp"
#include "game/skills/ReligiousFixer.hpp"
#include "game/skills/SkillActiveControl.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillDragger.hpp"
#include "game/skills/SkillExplanation.hpp"
#include "game/skills/SkillHelper.hpp"
#include "game/skills/SkillHelperStarter.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillPopup.hpp"
#include "game/skills/TechnologyData.hpp"

namespace epochs {

namespace {

using engine::Vec3;

// Builds the hand of skill cards with the glows, board hints and explanation popup that go with
// it. BuildHandObjects loads the cards, sorts them and has BuildHandCard make each one, which also
// enters it in the SkillManager's list and in the HandLayout's places. The layout gets the same
// constants that first position the slots, so the two agree from the start. When a card's dragger
// fires its clickEvent, control passes to SkillCard::SkillActive on that card.
constexpr float kHandY = -3.62f;
constexpr float kHandFirstX = -2.24f;
constexpr float kHandPitch = 0.66f;
constexpr Vec3 kHandCardSize{0.6f, 0.78f, 0.0f};
// Names stand on two rows by turns: each may be as wide as two cards, less a gap.
constexpr float kHandTitleWidth = 2.0f * kHandPitch - 0.04f;
constexpr float kHandTitleY = -0.5f;
// The two rows are 0.24 apart and a title is 0.2 tall, so names on different rows do not touch.
constexpr float kHandLowTitleY = -0.74f;
constexpr float kHandTitleSize = 0.18f;
// Above the board's cards and its movement overlay, below a lifted board card and the panels.
constexpr int kHandSorting = 6;
constexpr int kHintSorting = 4;
constexpr int kBuffSorting = 19;
constexpr int kPopupSorting = 26;
// The buff's glow takes this as its diameter, and a hint's light is 0.04 smaller.
constexpr float kCellSide = 0.75f;

constexpr engine::Color kHintFill{140, 255, 170, 70};
constexpr engine::Color kHintRim{150, 255, 180, 230};
constexpr engine::Color kBuffColor{255, 236, 120, 220};
constexpr engine::Color kDim{16, 18, 28, 170};
constexpr engine::Color kBubble{250, 248, 240, 250};

// World-space, since a carried card must line up with the board's cells.
engine::Sprite& WorldBox(engine::GameObject& object, Vec3 size, engine::Color color) {
    engine::Sprite& sprite = ui::AddBox(object, size, color);
    sprite.screenSpace = false;
    return sprite;
}

// Does for labels what WorldBox does for boxes: a title has to travel with its card in the world,
// not stay fixed on the screen.
engine::GameObject& WorldLabel(engine::World& world, std::string name, engine::GameObject& parent, Vec3 local,
                               Vec3 size, std::string text, float textSize, engine::Color textColor) {
    engine::GameObject& label =
        ui::MakeLabel(world, std::move(name), &parent, local, size, std::move(text), textSize, textColor);
    label.GetComponent<engine::Sprite>()->screenSpace = false;
    return label;
}

// Each card gets a glow of its own, created at the popup's parking place. It is not a child of the
// card, so it does not follow when the card is moved.
BuffParticle& BuildBuffGlow(engine::World& world, const std::string& skill) {
    auto& glow = world.CreateObject(skill + "Glow");
    glow.setPosition(SkillPopup::kParked);
    glow.AddComponent<engine::SortingGroup>().sortingOrder = kBuffSorting;
    engine::Sprite& ring = WorldBox(glow, {kCellSide, kCellSide, 0.0f}, kBuffColor);
    ring.shape = engine::Sprite::Shape::Circle;
    ring.outline = {255, 255, 255, 255};
    ring.outlineWidth = 0.06f;
    return glow.AddComponent<BuffParticle>();
}

// The slot marks the place in the row and the card hangs under it, so the card can leave its place
// and still have one to return to. Face, title, cost, dim overlay and touch area are children or
// parts of the card and go with it.
void BuildHandCard(engine::World& world, const HandCardEntry& entry, engine::GameObject& hand,
                   SkillManager& manager, HandLayout& layout, std::size_t place) {
    const std::string skill(ToString(entry.skill));
    auto& slot = world.CreateObject(skill + "Slot", &hand);
    // Place 0 stands at -2.24 and place 2 at -2.24 + 1.32 = -0.92.
    slot.setLocalPosition({kHandFirstX + kHandPitch * static_cast<float>(place), kHandY, 0.0f});

    auto& card = world.CreateObject(skill + "Card", &slot);
    engine::Sprite& face = WorldBox(card, kHandCardSize, ui::kPaper);
    face.icon = skill;
    face.iconSize = 0.8f;
    face.outline = ui::kButtonRim;
    face.outlineWidth = 0.02f;
    card.AddComponent<engine::SortingGroup>().sortingOrder = kHandSorting;
    // In one size for the whole hand, which every name fits; shrinking is left for a name that would not.
    engine::GameObject& title =
        WorldLabel(world, "Title", card, {0.0f, kHandTitleY, 0.0f}, {kHandTitleWidth, 0.2f, 0.0f},
                   entry.title, kHandTitleSize, ui::kPaper);
    title.GetComponent<engine::Sprite>()->fitText = true;
    auto& cost = world.CreateObject("Cost", &card);
    cost.setLocalPosition({0.22f, 0.32f, 0.0f});
    engine::Sprite& costBadge = WorldBox(cost, {0.3f, 0.3f, 0.0f}, ui::kButton);
    costBadge.shape = engine::Sprite::Shape::Circle;
    costBadge.textSize = 0.18f;
    costBadge.boldText = true;
    // Above the dim overlay: a card the player cannot afford still says what it costs.
    costBadge.order = 3;

    auto& price = card.AddComponent<SkillCard>();
    price.skillName = entry.skill;
    price.baseValue = entry.cost;
    price.valueText = &costBadge;
    price.buffParticle = &BuildBuffGlow(world, skill);
    auto& control = card.AddComponent<SkillActiveControl>();
    control.skillName = entry.skill;
    // Cards are built in sorted order, so this list follows the order of the hand.
    manager.activeControlList.emplace_back(&control);

    auto& dim = world.CreateObject("Inactive", &card);
    // Covers the whole face: an order of 2 lies over the card's picture and under the cost badge
    // at 3.
    WorldBox(dim, kHandCardSize, kDim).order = 2;
    dim.AddComponent<InactivePanel>();

    // Dragging, board hints and the explanation sit on the same object as the collider, so one
    // touch area serves all three.
    auto& touch = world.CreateObject("Touch", &card);
    touch.AddComponent<engine::Collider>().size = kHandCardSize;
    auto& dragger = touch.AddComponent<SkillDragger>();
    touch.AddComponent<SkillHelperStarter>();
    touch.AddComponent<SkillExplanation>().explanation = entry.explanation;

    // The click callback stays with the dragger after this function ends, so it holds a reference
    // it can test before each use.
    const engine::Ref<SkillCard> used(&price);
    if (entry.skill == SkillName::religious) {
        const engine::Ref<ReligiousFixer> fixer(&card.AddComponent<ReligiousFixer>());
        // The price follows the wonders after every use, not only at the next start of the game.
        dragger.clickEvent = [used, fixer] {
            // The use comes first and the price correction second, so that the correction already
            // sees the effect of this use.
            if (used) used->SkillActive();
            if (fixer) fixer->SkillControl();
        };
    } else {
        dragger.clickEvent = [used] {
            if (used) used->SkillActive();
        };
    }
    // The title goes along with slot and card because the layout holds both title heights; the
    // title itself was created on the upper row.
    layout.places.push_back({&slot, &card, &title});
}

void BuildHints(engine::World& world) {
    auto& hints = world.CreateObject("SkillHelper");
    hints.setPosition({0.0f, kBoardTopRowY, 0.0f});
    auto& helper = hints.AddComponent<SkillHelper>();
    // Makes one hint light under the parent it is given. The world is captured by reference, so
    // this must not be called after the world is gone.
    helper.glowTemplate = [&world](engine::GameObject& parent) -> engine::GameObject& {
        auto& glow = world.CreateObject("HintGlow", &parent);
        glow.AddComponent<engine::SortingGroup>().sortingOrder = kHintSorting;
        engine::Sprite& light = WorldBox(glow, {kCellSide - 0.04f, kCellSide - 0.04f, 0.0f}, kHintFill);
        light.outline = kHintRim;
        light.outlineWidth = 0.05f;
        light.cornerRadius = 0.1f;
        return glow;
    };
    // Comes after glowTemplate is set, since the lights of the grid are made through it.
    helper.CreateMatrix();
}

void BuildPopup(engine::World& world) {
    auto& popup = world.CreateObject("SkillPopup");
    popup.setPosition(SkillPopup::kParked);
    // Added before the bubble exists because the component's bubbleSize gives the size of both the
    // box and its text.
    auto& component = popup.AddComponent<SkillPopup>();
    auto& bubble = world.CreateObject("Bubble", &popup);
    bubble.AddComponent<engine::SortingGroup>().sortingOrder = kPopupSorting;
    engine::Sprite& box = WorldBox(bubble, component.bubbleSize, kBubble);
    box.outline = ui::kButtonRim;
    box.outlineWidth = 0.04f;
    box.cornerRadius = 0.2f;
    // Smaller than the bubble by 0.3 and 0.16, which leaves a margin of 0.15 at each side and 0.08
    // above and below.
    auto& text = WorldLabel(world, "Text", bubble, {}, component.bubbleSize - Vec3{0.3f, 0.16f, 0.0f}, "",
                            0.2f, ui::kInk);
    text.GetComponent<engine::Sprite>()->wrapText = true;
    component.exText = text.GetComponent<engine::Sprite>();
    component.bubble = &bubble;
}

}  // namespace

// Appends trouble with the card list to the caller's `problems` and leaves the logging to the
// caller.
void BuildHandObjects(engine::World& world, SkillManager& manager, std::vector<std::string>& problems) {
    // A new game, or the same one restarted, counts its wonders again from the board it lays out.
    ReligiousFixer::ResetCount();
    BuildHints(world);
    auto& hand = world.CreateObject("SkillHand");
    auto& layout = hand.AddComponent<HandLayout>();
    layout.first = {kHandFirstX, kHandY, 0.0f};
    // The mirror of the first place, so the row may span -2.24 to 2.24. At the full pitch a
    // seventh card stands at 1.72, while an eighth would stand at 2.38, past this limit.
    layout.last = -kHandFirstX;
    layout.pitch = kHandPitch;
    layout.titleY = kHandTitleY;
    layout.lowTitleY = kHandLowTitleY;
    std::vector<HandCardEntry> cards = LoadHandCards(problems);
    // The row's order is the designer's slots; within a slot (one chain), the list's order.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const HandCardEntry& a, const HandCardEntry& b) { return a.slot < b.slot; });
    // The index after sorting is the card's place, so sorting has to be finished before the first
    // card is built.
    for (std::size_t i = 0; i < cards.size(); ++i) BuildHandCard(world, cards[i], hand, manager, layout, i);
    BuildPopup(world);
}

}  // namespace epochs
