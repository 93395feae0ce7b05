// SPDX-License-Identifier: MIT
#include "game/economy/LevelSystem.hpp"

#include <string>

#include "engine/World.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {

namespace {
constexpr float kRefresh = 0.2f;
constexpr float kPopScale = 1.5f;
constexpr float kPopTime = 0.2f;
}  // namespace

void LevelSystem::OnEnable() {
    if (lvlText) firstScale = lvlText->gameObject().localScale();
    // Seeded with the current level, so the first refresh does not pop a number that has not
    // changed.
    tempLevel = GameDatas::gameDataReso().activeUpgradeLevel + 1;
    LevelTextUpdate();
}

bool LevelSystem::CallIsIdle(const engine::InvokeKey& key) const {
    if (!(key == engine::InvokeKey::Of(&LevelSystem::LevelTextUpdate))) return false;
    // The level as it stands, already shown: a refresh would write the same text and pop nothing.
    const int level = GameDatas::gameDataReso().activeUpgradeLevel + 1;
    return !lvlText || (level == tempLevel && lvlText->text == std::to_string(level));
}

void LevelSystem::LevelTextUpdate() {
    const int level = GameDatas::gameDataReso().activeUpgradeLevel + 1;
    if (lvlText) {
        engine::GameObject& text = lvlText->gameObject();
        if (level != tempLevel) {
            tempLevel = level;
            const engine::Ref<engine::GameObject> target(&text);
            const engine::Vec3 rest = firstScale;
            // The text may be gone when the first tween ends, so the callback holds a Ref and
            // tests it.
            world().tweens().Scale(text, rest * kPopScale, kPopTime).OnComplete([target, rest] {
                if (target) target->world().tweens().Scale(*target, rest, kPopTime);
            });
        }
        lvlText->text = std::to_string(level);
    }
    // Enabled again, the number keeps one refresh going, not one more each time.
    CancelInvoke(&LevelSystem::LevelTextUpdate);
    Invoke(&LevelSystem::LevelTextUpdate, kRefresh);
}

}  // namespace epochs
