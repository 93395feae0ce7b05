// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace epochs {

struct GridObj;

// The hint glows, one per board cell: lit for the cells where the held skill card can act, all put
// out when it is released.
class SkillHelper : public engine::Component {
  public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 8;
    static inline SkillHelper* instance = nullptr;

    // Cell (x, y) is entry x × 8 + y.
    std::array<engine::Ref<engine::GameObject>, kColumns * kRows> GridAreaMatrix{};
    // Builds one glow under the given parent.
    std::function<engine::GameObject&(engine::GameObject& parent)> glowTemplate;

    // Makes the 48 glows afresh, each hidden over its cell.
    void CreateMatrix();
    engine::Vec3 GridPosCalculator(int gridx, int gridy) const;

    void Show_JustEmpty();
    void Show_JustBeasts();
    void Show_AllCardsDefaultMovement();
    void Show_SkillCraft();
    void Show_SkillCurrency();
    void Show_SkillMechanization();
    void Show_SkillRadioResidance();
    // Lights the cards below `level` that a level-up to it would raise; wonders only if `wonders`.
    void ShowCardsBelow(int level, bool wonders);
    void CloseAll();

    // Whether the glow of a cell is lit.
    bool Lit(int x, int y) const;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    engine::Ref<engine::GameObject>& Glow(int x, int y) {
        return GridAreaMatrix[static_cast<std::size_t>(x * kRows + y)];
    }
    // Lights the cells whose object passes the test (null for a cell without one).
    void ShowWhere(const std::function<bool(const engine::GameObject* cell)>& test);
    // Lights the cells holding a card, tagged "Card", whose record passes the test.
    void ShowCardsWhere(const std::function<bool(const GridObj& card)>& test);
};

}  // namespace epochs
