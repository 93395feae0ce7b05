// SPDX-License-Identifier: MIT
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

float NextEraProgressBar::Fill() const {
    const int total = ActiveSkillCalc();
    const int open = SkillOpener::Instance != nullptr ? SkillOpener::Instance->ActiveEraSkillsCount() : total;
    return std::clamp(static_cast<float>(total - open) / static_cast<float>(total), 0.0f, 1.0f);
}

bool NextEraProgressBar::CallIsIdle(const engine::InvokeKey& key) const {
    // A bar already at its share: a refresh would set the same fill.
    return key == engine::InvokeKey::Of(&NextEraProgressBar::BarUpdate) &&
           (!fillImg || fillImg->fill == Fill());
}

void NextEraProgressBar::BarUpdate() {
    if (fillImg) fillImg->fill = Fill();
    // Called again from outside (after each purchase), the bar keeps one refresh going, not one more each
    // time.
    CancelInvoke(&NextEraProgressBar::BarUpdate);
    Invoke(&NextEraProgressBar::BarUpdate, kRefresh);
}

}  // namespace epochs
