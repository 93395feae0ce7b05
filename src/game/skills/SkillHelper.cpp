// SPDX-License-Identifier: MIT
#include "game/skills/SkillHelper.hpp"

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameDatas.hpp"
#include "game/rules/SkillRules.hpp"
#include "game/skills/SkillTargets.hpp"

namespace epochs {

namespace {
// Lights the board cells that a skill could be used on. CreateMatrix builds one hidden glow per
// cell, and the Show methods switch glows on through ShowWhere, which asks a test about each
// cell's object. Showing only adds light, so an earlier hint stays until CloseAll darkens it.
constexpr float kPitch = 0.75f;
constexpr float kFirstColumnX = -1.875f;
// A hair above the cards' plane, as the glow lies over the cell.
constexpr float kRaise = 0.001f;
}  // namespace

// Rows run downward from this object's own height, while columns ignore its x. Column 2, row 2
// lies at x -0.375 and 1.5 below the object.
engine::Vec3 SkillHelper::GridPosCalculator(int gridx, int gridy) const {
    return {kPitch * static_cast<float>(gridx) + kFirstColumnX,
            gameObject().position().y - kPitch * static_cast<float>(gridy), 0.0f};
}

void SkillHelper::CreateMatrix() {
    // Walks a separate list because destroying a child changes the object's children.
    for (engine::GameObject* child : engine::GameObject::ChildList(gameObject().children()))
        world().DestroyImmediate(*child);
    // Cleared before the template check, so no entry for a destroyed glow remains when there is
    // nothing to build from.
    GridAreaMatrix = {};
    if (!glowTemplate) return;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            engine::GameObject& glow = glowTemplate(gameObject());
            glow.setPosition(GridPosCalculator(x, y) + engine::Vec3{0.0f, 0.0f, kRaise});
            glow.SetActive(false);
            Glow(x, y) = &glow;
        }
    }
}

bool SkillHelper::Lit(int x, int y) const {
    // Glows are stored column by column: x 1, y 0 is at index kRows. The caller must keep x and y
    // on the board, as nothing checks them here.
    const engine::GameObject* glow = GridAreaMatrix[static_cast<std::size_t>(x * kRows + y)].get();
    return glow != nullptr && glow->activeSelf();
}

void SkillHelper::ShowWhere(const std::function<bool(const engine::GameObject* cell)>& test) {
    const GridSystem* board = GridSystem::Instance;
    if (board == nullptr) return;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            // An empty cell is passed as null, so each test must handle null itself.
            if (!test(board->CellObject(x, y))) continue;
            if (engine::GameObject* glow = Glow(x, y).get()) glow->SetActive(true);
        }
    }
}

void SkillHelper::ShowCardsWhere(const std::function<bool(const GridObj& card)>& test) {
    // Capturing the test by reference works because ShowWhere finishes with it before returning.
    ShowWhere([&test](const engine::GameObject* cell) {
        if (cell == nullptr || !cell->CompareTag("Card")) return false;
        const auto* card = cell->GetComponent<Resource>();
        return card != nullptr && test(*card->gridObject);
    });
}

void SkillHelper::Show_JustEmpty() {
    ShowWhere([](const engine::GameObject* cell) { return cell == nullptr; });
}

void SkillHelper::Show_JustBeasts() {
    ShowWhere([](const engine::GameObject* cell) { return cell != nullptr && cell->CompareTag("Beast"); });
}

void SkillHelper::Show_AllCardsDefaultMovement() {
    const int movement = GameDatas::gameDataReso().defaultMovement;
    // Equality is exact: with a default of 2, a card at 3 stays dark.
    ShowCardsWhere([movement](const GridObj& card) { return card.movement == movement; });
}

void SkillHelper::ShowCardsBelow(int level, bool wonders) {
    // A level-up's hint lights the low cards, but never a resource card that its cap holds where it is.
    ShowCardsWhere([level, wonders](const GridObj& card) {
        // Strictly below: for level 3, cards at 1 and 2 can light and a card at 3 cannot. The cap
        // check applies to resource cards alone.
        return card.cardLevel < level && (!IsResource(card.cardType) || RaisableTo(card, level)) &&
               (wonders || card.cardType != CardType::wonders);
    });
}

void SkillHelper::Show_SkillCraft() {
    // The level comes from the same rule table SkillFunc uses, so hint and effect share one
    // number. Wonders are left out here, unlike in the two hints below.
    ShowCardsBelow(rules::RuleOf(SkillName::craft).level, false);
}

void SkillHelper::Show_SkillCurrency() {
    ShowCardsBelow(rules::RuleOf(SkillName::currency).level, true);
}

void SkillHelper::Show_SkillMechanization() {
    ShowCardsBelow(rules::RuleOf(SkillName::mechanization).level, true);
}

void SkillHelper::Show_SkillRadioResidance() {
    ShowCardsWhere([](const GridObj& card) { return card.cardType == CardType::warBlock; });
}

void SkillHelper::CloseAll() {
    // Goes through the children rather than the matrix, so a child that is not a glow would be
    // switched off too.
    for (engine::GameObject* child : gameObject().children()) child->SetActive(false);
}

}  // namespace epochs
