// SPDX-License-Identifier: MIT
#include "game/skills/SkillButton.hpp"

#include <array>
#include <string>

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/model/MoveUnderWay.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/services/OutsideServices.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillOpener.hpp"
#include "game/tutorial/GifTutorialManager.hpp"

namespace epochs {

namespace {

// Turns a press on a technology button into a purchase and its effect. ClickFunc takes the open
// panel, reports the purchase, records the button's object name in the game data, then follows one
// branch: a skill for the hand, a level cap, or a rule change through ApplyOther. Rule changes
// that touch the cards on the board walk it with ForEachCard, some at once and some from a
// coroutine a second later. The coroutines are counted in pendingEffects for as long as they live.
constexpr float kShrinkTime = 0.4f;
constexpr float kHintDelay = 0.5f;
constexpr float kRuleDelay = 1.0f;

// Indexed by the enum's number, so the order here must follow OtherUpgrade: market is 2 and stands
// third. Both conversions below depend on it.
constexpr std::array<std::string_view, SkillButton::kOtherUpgradeCount> kOtherUpgradeNames{
    "envoy",    "cropRotat", "market",      "steel",          "spices",
    "printing", "biology",   "electricity", "transportation", "gameComplete"};

// Counts a purchase's delayed work for as long as the sequence that carries it lives, however it ends.
// It is also a move under way, so a save waits for it without asking the panel every frame.
class PendingEffect {
  public:
    explicit PendingEffect(int& count) : count_(count) { ++count_; }
    // A copy would lower the count twice for a single raise.
    PendingEffect(const PendingEffect&) = delete;
    PendingEffect& operator=(const PendingEffect&) = delete;
    ~PendingEffect() { --count_; }

  private:
    // Refers to the button's own counter, which must outlive this object because the destructor
    // writes to it.
    int& count_;
    MoveUnderWay underWay_;
};

// Walks column by column and visits the cell objects that carry a Resource, beasts included, since
// no tag is checked here. Each cell is looked up just before its visit, so a change made by one
// visit is seen at later cells. Without a board nothing is visited.
template <typename Visit>
void ForEachCard(Visit&& visit) {
    GridSystem* board = GridSystem::Instance;
    if (board == nullptr) return;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            engine::GameObject* cell = board->CellObject(x, y);
            if (cell == nullptr) continue;
            if (auto* card = cell->GetComponent<Resource>()) visit(*cell, *card);
        }
    }
}

}  // namespace

std::string_view ToString(OtherUpgrade value) {
    // A negative value becomes a huge unsigned index, so the one bound check below catches it as
    // well as a number past the end: -1 and 10 both take the fallback.
    const auto index = static_cast<std::size_t>(value);
    return index < kOtherUpgradeNames.size() ? kOtherUpgradeNames[index] : "";
}

// The match is exact, and the position found is the enum's number: "steel" at index 3 gives
// OtherUpgrade::steel. An unknown name gives no value.
std::optional<OtherUpgrade> OtherUpgradeFromString(std::string_view name) {
    for (std::size_t i = 0; i < kOtherUpgradeNames.size(); ++i) {
        if (kOtherUpgradeNames[i] == name) return static_cast<OtherUpgrade>(i);
    }
    return std::nullopt;
}

void SkillButton::ClickFunc() {
    SkillOpener* panel = SkillOpener::Instance;
    // One purchase per opening: a second button of the same panel finds the panel taken.
    if (panel == nullptr || !panel->PanelActive) return;
    panel->PanelActive = false;
    GameStates::gameState = GameStatesEnum::game;
    PlaySound(SoundTypes::Button);

    GameDatasScriptable& data = GameDatas::gameDataReso();
    // Read before TechUpReset runs below; at activeUpgradeLevel 0 the purchase is reported as
    // order 1.
    const std::string order = std::to_string(data.activeUpgradeLevel + 1);
    const std::string name = gameObject().name();
    const OutsideServices& outside = OutsideServices::Get();
    if (outside.publisher != nullptr) outside.publisher->PowerUpUsed(order, "Tecnology", 1, name);
    const std::string text = "Order=" + order + ";TechName=" + name + ";";
    if (outside.gameAnalytics != nullptr) outside.gameAnalytics->CustomEvent("TechUnlocked", text);
    world().LogLine(text);

    world().tweens().Scale(gameObject(), {}, kShrinkTime).SetEase(engine::Ease::OutBounce);
    if (SkillManager::Instance != nullptr) SkillManager::Instance->NewTechPanelClose();
    if (SourceManager::Instance != nullptr) SourceManager::Instance->TechUpReset();
    // SkillActiveControl searches this list, so a skill button's object must be named exactly as
    // ToString spells its skill, or the card hides itself at its start.
    data.activeSkills.push_back(name);

    // The flags are tried in this order and the first one set decides: a button with both skill
    // and resource set grants the skill and leaves the cap alone.
    if (skill) {
        if (skillname == SkillName::spear) {
            SkillManager::SpearSkillAddAction.Raise();
        } else if (SkillManager::Instance != nullptr) {
            SkillManager::Instance->SkillAdd(skillname);
        }
        // The closure keeps its own copy, so a later change to the button's field cannot alter
        // which hint shows.
        const SkillName granted = skillname;
        StartCoroutine(DelayedEffect(
            [granted] {
                if (GifTutorialManager::instance != nullptr)
                    GifTutorialManager::instance->SkillActive(granted);
            },
            kHintDelay));
    } else if (resource) {
        // The cap is set outright, not compared with the old one: skillLevel 4 makes it 4 even if
        // it stood higher.
        switch (resoType) {
            case CardType::food:
                data.foodMaxCardLevel = skillLevel;
                break;
            case CardType::industry:
                data.industryMaxCardLevel = skillLevel;
                break;
            case CardType::human:
                data.humanMaxCardLevel = skillLevel;
                break;
            default:
                break;
        }
    } else if (other) {
        ApplyOther();
    }
    panel->CloseSkills();
}

void SkillButton::ApplyOther() {
    GameDatasScriptable& data = GameDatas::gameDataReso();
    switch (otherUpgrade) {
        case OtherUpgrade::envoy:
            data.extraCulturePassive = skillLevel;
            break;
        case OtherUpgrade::cropRotat:
            DestroyLowerLevels(CardType::food, skillLevel);
            break;
        case OtherUpgrade::market:
            DestroyLowerLevels(CardType::human, skillLevel);
            break;
        case OtherUpgrade::steel:
            DestroyLowerLevels(CardType::industry, skillLevel);
            break;
        case OtherUpgrade::spices:
            // A fixed amount, whatever skillLevel holds. Biology writes the same field, so the
            // later of the two purchases replaces the earlier value instead of adding to it.
            data.extraFoodPassive = 1;
            break;
        case OtherUpgrade::printing:
            data.skillCostReduce = skillLevel;
            // Cards in play need the new price now; a card out of play works it out from the game
            // data when it is next enabled. The label needs its own call because LowerCost changes
            // only the number.
            for (SkillCard* card : SkillCard::InPlay()) {
                card->LowerCost(data.skillCostReduce);
                card->ValueUpdate();
            }
            break;
        case OtherUpgrade::biology:
            data.extraFoodPassive = skillLevel;
            break;
        case OtherUpgrade::electricity:
            if (SkillManager::Instance != nullptr) SkillManager::Instance->SkillRemove(SkillName::gunpower);
            StartCoroutine(DelayedEffect([this] { RemoveBeast(); }, kRuleDelay));
            break;
        case OtherUpgrade::transportation:
            // Stored first because MovementFixer reads the new value back from the game data.
            data.defaultMovement = skillLevel;
            MovementFixer();
            break;
        case OtherUpgrade::gameComplete:
            // Replaces the game state that ClickFunc set moments before, so this must come after
            // that assignment.
            GameStates::gameState = GameStatesEnum::upgrade;
            StartCoroutine(DelayedEffect([this] { GameReset(); }, kRuleDelay));
            break;
    }
}

void SkillButton::DestroyLowerLevels(CardType cardType, int level) {
    StartCoroutine(Dest(cardType, level));
}

// Raises the cards after the wait, then moves the kind's minimum to match. With level 2, cards at
// 1 and 2 go to 3, a card already at 3 is left alone, and the minimum becomes 3.
engine::Co SkillButton::Dest(CardType cardType, int level) {
    // Made before the wait and kept to the end, so both the delay and the work on the board are
    // counted.
    const PendingEffect pending(pendingEffects);
    co_await engine::Seconds{kRuleDelay};
    ForEachCard([&](engine::GameObject&, Resource& card) {
        const GridObjPtr record = card.gridObject;
        // A card already being drawn into a merge has left its record; raising it would make a second card.
        if (record->obj && record->cardType == cardType && record->cardLevel <= level) {
            ResourceSystem::ThisGridLevelUpAction.Raise(record, level + 1);
        }
    });
    GameDatasScriptable& data = GameDatas::gameDataReso();
    switch (cardType) {
        case CardType::food:
            data.minFoodResoLvl = level + 1;
            break;
        case CardType::industry:
            data.minIndustryResoLvl = level + 1;
            break;
        case CardType::human:
            data.minHumanResoLvl = level + 1;
            break;
        default:
            break;
    }
    if (SkillOpener::Instance != nullptr) SkillOpener::Instance->CloseSkills();
}

// Overwrites the movement of each record ForEachCard reaches, whatever it held. SkillHelper lights
// cards by exact equality with this default, so cards left at the old value would drop out of its
// hint.
void SkillButton::MovementFixer() {
    const int movement = GameDatas::gameDataReso().defaultMovement;
    ForEachCard([movement](engine::GameObject&, Resource& card) { card.gridObject->movement = movement; });
}

void SkillButton::RemoveBeast() {
    GameDatas::gameDataReso().beastRate = 0.0f;
    // The food each beast pays is the technology's level.
    ForEachCard([food = skillLevel](engine::GameObject& cell, Resource& card) {
        // Fetched before BeastDestroy because the collect effect still needs the record's position
        // afterwards.
        const GridObjPtr record = card.gridObject;
        // A beast already on its way out has been paid for once.
        if (!cell.CompareTag("Beast") || !record->obj) return;
        card.BeastDestroy();
        CollectEffectManager::EffectPlayAction.Raise(CardType::food, food, record->gridPos);
        SourceManager::SourceUpdateAction.Raise(CardType::food, food);
    });
}

void SkillButton::GameReset() {
    if (SourceManager::Instance != nullptr && SourceManager::Instance->gameWinPanel) {
        SourceManager::Instance->gameWinPanel->SetActive(true);
    }
    PlaySound(SoundTypes::CardUp);
}

// The action is taken by value because the coroutine resumes after the caller's arguments are
// gone; a reference would dangle across the wait.
engine::Co SkillButton::DelayedEffect(std::function<void()> action, float time) {
    const PendingEffect pending(pendingEffects);
    co_await engine::Seconds{time};
    action();
}

}  // namespace epochs
