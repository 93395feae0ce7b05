/*
 * Fills a bar with the share of the current era's technologies already taken. OnEnable books the
 * first BarUpdate, which then books each following one itself.
 */
#include "game/economy/NextEraProgressBar.hpp"

#include <algorithm>

#include "game/model/GameDatas.hpp"
#include "game/skills/SkillOpener.hpp"

namespace epochs {

namespace {
constexpr float kRefresh = 1.0f;
}  // namespace

void NextEraProgressBar::OnEnable() {
    CancelInvoke(&NextEraProgressBar::BarUpdate);
    Invoke(&NextEraProgressBar::BarUpdate, kRefresh);
}

int NextEraProgressBar::ActiveSkillCalc() const {
    switch (GameDatas::gameDataReso().activeEra) {
        case Eras::ancientEra:
            return 5;
        case Eras::modernEra:
            return 9;
        default:
            return 6;
    }
}

void NextEraProgressBar::BarUpdate() {
    const int total = ActiveSkillCalc();
    // Without a SkillOpener all technologies count as open, so the bar stays empty.
    const int open = SkillOpener::Instance != nullptr ? SkillOpener::Instance->ActiveEraSkillsCount() : total;
    if (fillImg) {
        // With 6 technologies and 2 still open the fill is 4/6, about 0.67. The clamp keeps it at
        // 0 if more are open than the total says.
        fillImg->fill = std::clamp(static_cast<float>(total - open) / static_cast<float>(total), 0.0f, 1.0f);
    }
    // Called again from outside (after each purchase), the bar keeps one refresh going, not one more each
    // time.
    CancelInvoke(&NextEraProgressBar::BarUpdate);
    Invoke(&NextEraProgressBar::BarUpdate, kRefresh);
}

}  // namespace epochs
