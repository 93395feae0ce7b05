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
    // The era's own list, so that a technology the designer adds to an era counts in its bar.
    if (SkillOpener::Instance == nullptr) return 0;
    const auto& list = SkillOpener::Instance->EraTechs(GameDatas::gameDataReso().activeEra);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& entry) { return entry; }));
}

float NextEraProgressBar::Fill() const {
    const int total = ActiveSkillCalc();
    if (total == 0) return 0.0f;
    const int open = SkillOpener::Instance->ActiveEraSkillsCount();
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
