// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Drawing.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "game/model/Enums.hpp"
#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

// Arms and performs the change to the next era: its banner, its food cost, war blocks from the war
// era on, and the current era's name.
class NewEraShower : public engine::Component {
  public:
    static inline NewEraShower* Instance = nullptr;

    // Entry i is shown when the game leaves era i for era i + 1.
    std::vector<engine::Ref<engine::GameObject>> erasList;
    GameDatasScriptable* gds = nullptr;
    engine::Ref<engine::Sprite> eraText;

    // The panel offered the era's last technology: the next era begins a second after it is taken.
    void NextEraWaiter();
    // Moves the game to the next era at once; false in the last era, which has no successor.
    bool NextEraShow();
    void TextUpdate();
    // A new era's banner is up.
    bool BannerShown() const;

    // The name the player reads for an era, in the run's language; empty for a value outside the seven.
    static std::string EraName(Eras era);

    void Awake() override { Instance = this; }
    // The save read again may be of another era: its name is shown.
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

  private:
    // The current era's technologies not bought yet.
    static int EraTechnologiesLeft();
    engine::Co Waitt();
    engine::Co NewEraCloser(engine::Ref<engine::GameObject> banner);
    engine::Co Resume();
};

}  // namespace epochs
