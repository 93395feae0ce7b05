// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// One technology of the panel. Pressing it buys it: the threshold is paid, the technology's name is
// recorded, and its effect applies: a skill card, a resource's level cap, or a rule change. The name of
// the button's scene object is the technology's name.
class SkillButton : public engine::Component {
  public:
    enum class OtherUpgrade : std::int32_t {
        envoy = 0,
        cropRotat = 1,
        market = 2,
        steel = 3,
        spices = 4,
        printing = 5,
        biology = 6,
        electricity = 7,
        transportation = 8,
        gameComplete = 9,
    };
    static constexpr int kOtherUpgradeCount = 10;

    bool skill = false;
    SkillName skillname = SkillName::seed;
    bool resource = false;
    CardType resoType = CardType::food;
    int skillLevel = 0;
    bool other = false;
    OtherUpgrade otherUpgrade = OtherUpgrade::envoy;

    // Delayed work of a purchase still waiting on this button; the panel does not reopen meanwhile.
    int pendingEffects = 0;

    void ClickFunc();
    // One second from now, raises every card of the kind at or below `level` to `level` + 1.
    void DestroyLowerLevels(CardType cardType, int level);
    void MovementFixer();
    void RemoveBeast();
    // The game is won: the win panel shows.
    void GameReset();

  private:
    void ApplyOther();
    engine::Co Dest(CardType cardType, int level);
    engine::Co DelayedEffect(std::function<void()> action, float time);
};

using OtherUpgrade = SkillButton::OtherUpgrade;

std::string_view ToString(OtherUpgrade value);
std::optional<OtherUpgrade> OtherUpgradeFromString(std::string_view name);

}  // namespace epochs
