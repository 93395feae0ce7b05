// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Animator.hpp"
#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Drawing.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// The three counters (food, industry, human points) and the rounds that cost food. Every change counts
// on screen step by step and ends with the checks: industry shortage, hunger, the next technology, loss.
class SourceManager : public engine::Component {
  public:
    // A successful move or swap: one round.
    static inline engine::Channel<> NextRoundAction;
    // A change of a counter by a signed amount (0 with industry: an industry shortage).
    static inline engine::Channel<CardType, int> SourceUpdateAction;
    static inline SourceManager* Instance = nullptr;

    int sourceFood = 0;
    int sourceIndustry = 0;
    int sourceHuman = 0;
    int foodExpensePerRound = 1;
    int nextSkill = 10;
    engine::Ref<engine::Sprite> sourceFoodText;
    engine::Ref<engine::Sprite> sourceIndustryText;
    engine::Ref<engine::Sprite> sourceHumanText;
    engine::Ref<engine::Animator> industryImageAnimator;
    engine::Ref<engine::Animator> foodHungryAnimator;
    engine::Ref<engine::Animator> newTechAnimator;
    engine::Ref<engine::GameObject> gameLosePanel;
    engine::Ref<engine::GameObject> gameWinPanel;
    bool newTechWait = false;
    float timer = 0.0f;

    void NextRound();
    void SourceUpdate(CardType cardType, int valueDif);
    engine::Co SourceTween(CardType cardType, int valueDif, engine::Ref<engine::GameObject> obj);
    void DataUpdate();
    void SetData();
    // Opens the technology panel once the board allows it; for binding to a control.
    void NewTechActive();
    void GameLoseFunc();
    // The industry left once the payments still counting down have been taken: what a skill may spend.
    static int SpendableIndustry();
    // The lose panel is up: the game is over, and nothing on the board counts any more.
    static bool GameLost();
    // The era changed while the technology panel still offered the last era's technologies: the offer is
    // taken back and made again, from the new era, once the board and the banner allow it.
    void ReofferInNewEra();
    // The game data was read again from the save: the counters count from it, and an open panel offers
    // what the loaded record leaves to buy, or closes when that is nothing.
    void TakeLoadedGame();
    // A technology has been taken: its threshold is paid and the next one shown.
    void TechUpReset();
    void EffectStart(engine::Ref<engine::GameObject> obj, float effectTime);
    void EffectEnd(engine::Ref<engine::GameObject> obj, engine::Vec3 firstScale);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    bool UpdateIsIdle() const override;
    void OnDestroy() override;

  private:
    engine::Co Waiter();
    engine::Co LossCheck();
    int& Counter(CardType cardType);
    void EndOfChangeChecks(int valueDif);

    long long industryOwed_ = 0;
};

}  // namespace epochs
