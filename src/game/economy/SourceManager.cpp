// SPDX-License-Identifier: MIT
#include "game/economy/SourceManager.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/economy/Thresholds.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/model/MoveUnderWay.hpp"
#include "game/model/Saturating.hpp"
#include "game/persistence/SaveSettler.hpp"
#include "game/persistence/SaveSystem.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/presentation/DamageEffectManager.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "game/skills/SkillOpener.hpp"

namespace epochs {

namespace {
constexpr float kStepTime = 0.1f;
constexpr float kLoseDelay = 0.6f;
constexpr float kHumanKeyInterval = 0.05f;
constexpr float kTimeSlack = 1e-4f;
// Held, the first gives human points; pressed, the second opens the next technology at once.
const std::string kHumanKey = "KP_PLUS";
const std::string kTechKey = "F";
constexpr float kPulseGrowth = 1.1f;

// Big changes count fast and slow down near the end: 25 goes as 10, 3, 3 and then nine times 1,
// twelve steps or 1.2 s. A step is never larger than what remains, so the count ends exactly on
// the amount.
int StepOf(long long remaining) {
    if (remaining >= 21) return 10;
    if (remaining >= 11) return 3;
    return 1;
}
}  // namespace

void SourceManager::Awake() {
    Instance = this;
}

void SourceManager::OnEnable() {
    Listen(NextRoundAction, [this] { NextRound(); });
    Listen(SourceUpdateAction, [this](CardType cardType, int valueDif) { SourceUpdate(cardType, valueDif); });
    Listen(SaveSystem::GameLoadedAction, [this] { TakeLoadedGame(); });
}

void SourceManager::Start() {
    DataUpdate();
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    // A resourceCounter of 0 marks a game not yet begun, which takes its start food. This must
    // stand after DataUpdate, which would overwrite it, and before SetData, which stores it.
    if (data.resourceCounter == 0) sourceFood = data.startFood;
    SetData();
    // A game left after it was lost reopens on its lose panel, as a won one reopens on its win panel.
    if (sourceFood < 0) GameLoseFunc();
}

void SourceManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SourceManager::Update() {
    engine::Input& input = world().input();
    if (input.KeyHeld(kHumanKey)) {
        timer += world().deltaTime();
        // The slack absorbs the rounding of summed frame times: three frames of 1/60 s sum to a hair over
        // 0.05 s in floats, and the points would come every third frame instead of every fourth.
        if (timer > kHumanKeyInterval + kTimeSlack) {
            timer = 0.0f;
            SourceUpdate(CardType::human, 1);
        }
    }
    if (input.KeyDown(kTechKey)) StartCoroutine(Waiter());
}

bool SourceManager::UpdateIsIdle() const {
    const engine::Input& input = world().input();
    return !input.KeyHeld(kHumanKey) && !input.KeyDown(kTechKey);
}

void SourceManager::NextRound() {
    // Values written straight into the game data (an era's food cost, the lesson's start food) count
    // from this round on.
    DataUpdate();
    GameDatas::gameDataReso().roundsPlayed = CountAdd(GameDatas::gameDataReso().roundsPlayed, 1, 0);
    StartCoroutine(SourceTween(CardType::food, -foodExpensePerRound,
                               sourceFoodText ? &sourceFoodText->gameObject() : nullptr));
}

void SourceManager::SourceUpdate(CardType cardType, int valueDif) {
    engine::Ref<engine::Sprite> text;
    switch (cardType) {
        case CardType::food:
            text = sourceFoodText;
            break;
        case CardType::industry:
            text = sourceIndustryText;
            break;
        case CardType::human:
            text = sourceHumanText;
            break;
        // Other card types have no counter. Without this return, Counter would book them as food.
        default:
            return;
    }
    StartCoroutine(SourceTween(cardType, valueDif, text ? &text->gameObject() : nullptr));
}

int& SourceManager::Counter(CardType cardType) {
    switch (cardType) {
        case CardType::industry:
            return sourceIndustry;
        case CardType::human:
            return sourceHuman;
        default:
            return sourceFood;
    }
}

engine::Co SourceManager::SourceTween(CardType cardType, int valueDif, engine::Ref<engine::GameObject> obj) {
    const MoveUnderWay counting;
    const float effectTime = kStepTime;
    EffectStart(obj, effectTime);
    long long val = std::llabs(static_cast<long long>(valueDif));
    const int sign = valueDif < 0 ? -1 : 1;
    // What an industry payment has still to take off the counter, so that no skill is let through on
    // industry already spent.
    const bool payment = cardType == CardType::industry && sign < 0;
    if (payment) industryOwed_ += val;
    while (val > 0) {
        const int step = StepOf(val);
        Counter(cardType) = CountAdd(Counter(cardType), sign * step);
        val -= step;
        if (payment) industryOwed_ -= step;
        SetData();
        co_await engine::Seconds{effectTime};
    }
    EndOfChangeChecks(valueDif);
    EffectEnd(obj, engine::Vec3::One());
}

void SourceManager::EndOfChangeChecks(int valueDif) {
    if (valueDif == 0 && industryImageAnimator) industryImageAnimator->Play("insufficientSource");

    const int food = sourceFood;
    const int cost = foodExpensePerRound;
    DamageEffectManager* damage = DamageEffectManager::Instance;
    if (food < 5 * cost && foodHungryAnimator && foodHungryAnimator->currentState() == "empty") {
        if (damage == nullptr || !damage->effectActive) foodHungryAnimator->Play("hungaryAnim");
        if (damage != nullptr) damage->GetDamage();
    } else if (food > 4 * cost) {
        if (foodHungryAnimator) foodHungryAnimator->Play("empty");
        if (damage != nullptr) damage->EndDamage();
    }

    if (sourceHuman >= nextSkill && GameStates::gameState == GameStatesEnum::game && !newTechWait) {
        newTechWait = true;
        StartCoroutine(Waiter());
    }

    if (sourceFood < 0 && !(gameLosePanel && gameLosePanel->activeInHierarchy())) StartCoroutine(LossCheck());
}

void SourceManager::EffectStart(engine::Ref<engine::GameObject> obj, float effectTime) {
    if (!obj) return;
    // Loops without end; EffectEnd has to kill it.
    world()
        .tweens()
        .Scale(*obj, obj->localScale() * kPulseGrowth, effectTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void SourceManager::EffectEnd(engine::Ref<engine::GameObject> obj, engine::Vec3 firstScale) {
    if (!obj) return;
    world().tweens().Kill(*obj, true);
    obj->setLocalScale(firstScale);
}

void SourceManager::DataUpdate() {
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    sourceFood = data.sourceFood;
    sourceIndustry = data.sourceIndustry;
    sourceHuman = data.sourceHuman;
    foodExpensePerRound = data.foodExpensePerRound;
    // The old threshold is the fallback, so an empty list leaves nextSkill unchanged.
    nextSkill = NextTechThreshold(data, nextSkill);
}

void SourceManager::SetData() {
    GameDatasScriptable& data = GameDatas::gameDataReso();
    foodExpensePerRound = data.foodExpensePerRound;
    data.sourceFood = sourceFood;
    data.sourceIndustry = sourceIndustry;
    data.sourceHuman = sourceHuman;
    nextSkill = NextTechThreshold(data, nextSkill);
    // Written into the texts' own memory: a counting sequence rewrites them every frame.
    if (sourceFoodText) {
        std::string& text = sourceFoodText->text;
        text.clear();
        text += std::to_string(sourceFood);
        // Pure red is nearly as dark as the counter's box: in grey, and to many colour-blind eyes, it
        // vanishes. The colour-blind palette takes a light coral that keeps its contrast.
        text += PlayerSettings::Current().colorBlind ? " <color=#FF9070>(-" : " <color=#FF0000>(-";
        text += std::to_string(foodExpensePerRound);
        text += ')';
    }
    if (sourceIndustryText) sourceIndustryText->text = std::to_string(sourceIndustry);
    if (sourceHumanText) {
        // While the panel offers a technology, the counter already reads as it will once one is taken:
        // the points left over towards the threshold after this one, never points above the threshold
        // they are about to be spent on.
        const SkillOpener* panel = SkillOpener::Instance;
        const bool offering = panel != nullptr && panel->PanelActive;
        std::string& text = sourceHumanText->text;
        text.clear();
        text += std::to_string(offering ? CountAdd(sourceHuman, -static_cast<long long>(nextSkill))
                                        : sourceHuman);
        text += '/';
        text += std::to_string(offering ? TechThresholdAt(data, data.activeUpgradeLevel + 1, nextSkill)
                                        : nextSkill);
    }
}

void SourceManager::NewTechActive() {
    StartCoroutine(Waiter());
}

engine::Co SourceManager::Waiter() {
    co_await engine::Until{[] {
        const SkillOpener* panel = SkillOpener::Instance;
        return !GridSystem::MatchActive && !GameDatas::gameDataReso().eraComplete &&
               GameStates::gameState == GameStatesEnum::game &&
               (panel == nullptr || !panel->PurchaseEffectsPending());
    }};
    if (newTechAnimator) newTechAnimator->Play("NewTechOpen");
    PlaySound(SoundTypes::CardUp);
    if (SkillOpener::Instance != nullptr) SkillOpener::Instance->UpdateSkills();
    GameStates::gameState = GameStatesEnum::upgrade;
    newTechWait = false;
    SetData();
}

engine::Co SourceManager::LossCheck() {
    co_await engine::Seconds{kLoseDelay};
    // The move that brought food below zero may still pay it back: its own merges, the cards its refill
    // brings and the counts they start. The game is lost only if food is still short once all of that
    // has paid.
    co_await engine::Until{[] { return MovesSettled(); }};
    GameLoseFunc();
}

void SourceManager::GameLoseFunc() {
    // Every count that leaves food short starts a check of its own; the first to find it short loses the
    // game, the rest find it lost already and say nothing more.
    if (sourceFood >= 0 || GameLost()) return;
    if (gameLosePanel) gameLosePanel->SetActive(true);
    PlaySound(SoundTypes::Fail);
}

void SourceManager::ReofferInNewEra() {
    SkillOpener* panel = SkillOpener::Instance;
    if (panel == nullptr || !panel->PanelActive) return;
    panel->WithdrawOffer();
    SetData();
    if (newTechAnimator) newTechAnimator->Play("NewTechClose");
    newTechWait = true;
    StartCoroutine(Waiter());
}

int SourceManager::SpendableIndustry() {
    const int industry = GameDatas::gameDataReso().sourceIndustry;
    if (Instance == nullptr) return industry;
    return static_cast<int>(
        std::max<long long>(std::numeric_limits<int>::min(), industry - Instance->industryOwed_));
}

bool SourceManager::GameLost() {
    return Instance != nullptr && Instance->gameLosePanel && Instance->gameLosePanel->activeSelf();
}

void SourceManager::TakeLoadedGame() {
    DataUpdate();
    SkillOpener* panel = SkillOpener::Instance;
    if (panel != nullptr && panel->PanelActive) {
        // The buttons shown are another record's (another era, technologies bought since): left up,
        // none of them would be one the loaded game can buy, and the panel could never be closed.
        if (panel->ActiveEraSkillsCount() > 0) {
            panel->UpdateSkills();
        } else {
            panel->WithdrawOffer();
            if (newTechAnimator) newTechAnimator->Play("NewTechClose");
            GameStates::gameState = GameStatesEnum::game;
        }
    }
    SetData();
}

void SourceManager::TechUpReset() {
    int& level = GameDatas::gameDataReso().activeUpgradeLevel;
    level = CountAdd(level, 1, 0);
    sourceHuman = CountAdd(sourceHuman, -static_cast<long long>(nextSkill));
    GameStates::gameState = GameStatesEnum::game;
    SetData();
}

}  // namespace epochs
