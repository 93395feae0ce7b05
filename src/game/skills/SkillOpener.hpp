// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// The technology panel: the seven era lists of technology buttons (its direct children), the offer of
// up to three technologies not yet bought, and its hiding after a purchase.
class SkillOpener : public engine::Component {
  public:
    static inline SkillOpener* Instance = nullptr;

    std::vector<engine::Ref<engine::GameObject>> ancientEraTechs;
    std::vector<engine::Ref<engine::GameObject>> classicEraTechs;
    std::vector<engine::Ref<engine::GameObject>> medievalEraTechs;
    std::vector<engine::Ref<engine::GameObject>> discoverEraTechs;
    std::vector<engine::Ref<engine::GameObject>> industrialEraTechs;
    std::vector<engine::Ref<engine::GameObject>> warEraTechs;
    std::vector<engine::Ref<engine::GameObject>> modernEraTechs;
    bool PanelActive = false;
    // Where the offered buttons stand in the panel, first offer first.
    std::vector<engine::Vec3> offerSlots;

    // Where offer `index` of `count` stands.
    engine::Vec3 SlotOf(std::size_t index, std::size_t count) const;
    // Takes back an offer that is no longer the current era's: its buttons hide and none can be bought.
    void WithdrawOffer();

    void UpdateSkills();
    void CloseSkills();
    engine::Co CloseIe();
    void Closer();
    static bool SkillActiveControl(const std::string& skillName);
    int ActiveEraSkillsCount() const;

    // The era list of an era; empty for a value outside the seven.
    const std::vector<engine::Ref<engine::GameObject>>& EraTechs(Eras era) const;
    // The technology buttons shown while the panel waits for a choice, in offer order.
    std::vector<std::string> Offer() const;
    // A technology bought from this panel still has effects to apply (its delayed work).
    bool PurchaseEffectsPending() const;

    void Awake() override { Instance = this; }
    // A game reopened after its winning technology was bought opens on the win panel again.
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace epochs
