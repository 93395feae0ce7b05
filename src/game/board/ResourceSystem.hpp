// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/World.hpp"
#include "game/model/GridObj.hpp"

namespace epochs {

// The card factory: turns a cell record into a live card on the board.
class ResourceSystem : public engine::Component {
  public:
    static constexpr float kForcedBeastRate = 100.0f;

    static inline engine::Channel<GridObjPtr> ThisGridEmptyAction;
    static inline engine::Channel<GridObjPtr, int> ThisGridLevelUpAction;
    static inline engine::Channel<GridObjPtr> CardSpawnThisGridAction;
    static inline ResourceSystem* Instance = nullptr;

    engine::Ref<engine::GameObject> resourceParent;
    float beastRate = 0.0f;
    // Set while the first-play lesson shows what a merge does: one level up goes past the level caps,
    // which a fresh game holds at the lowest level until a technology raises them. The lesson's cards
    // never outlive it.
    bool levelUpPastCaps = false;

    // A new card for an empty cell, of the kind the spawn rules choose.
    void ThisGridEmpty(const GridObjPtr& gridObject);
    // Replaces a card by the same kind at `justThisLevel`, or one level up when it is 0.
    void ThisGridLevelUp(const GridObjPtr& gridObject, int justThisLevel);
    // A card of the record's kind at the kind's minimum level.
    void CardSpawnThisGrid(const GridObjPtr& gridObject);
    // A card exactly as a saved record describes it, within the allowed levels.
    void CardLoadThisGrid(const GridObjPtr& gridObject);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The common last steps of every way to make a card: instantiate, place, pop in, register.
    void Place(const GridObjPtr& gridObject, engine::TemplateRef chosen, float startScale);
    void PopIn(const GridObjPtr& gridObject, engine::GameObject& card, float startScale);
};

}  // namespace epochs
