// SPDX-License-Identifier: MIT
#include "game/wiring/ProcessState.hpp"

#include <array>

#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/GameRestartBar.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/economy/NextEraProgressBar.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/model/MoveUnderWay.hpp"
#include "game/persistence/ApplicationQuitOrPause.hpp"
#include "game/persistence/AutoSave.hpp"
#include "game/persistence/SaveSystem.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/presentation/CameraShaker.hpp"
#include "game/presentation/DamageEffectManager.hpp"
#include "game/presentation/HapticManager.hpp"
#include "game/presentation/KeyboardPlay.hpp"
#include "game/presentation/Narrator.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "game/presentation/SettingsButton.hpp"
#include "game/services/AdMediationHandler.hpp"
#include "game/services/AnalyticsSink.hpp"
#include "game/services/AttributionHandler.hpp"
#include "game/services/CrashAnalyticsHandler.hpp"
#include "game/services/EventHandler.hpp"
#include "game/services/GameAnalyticsHandler.hpp"
#include "game/services/InitSdks.hpp"
#include "game/services/LocalServices.hpp"
#include "game/services/SocialSdkHandler.hpp"
#include "game/skills/ReligiousFixer.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillHelper.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillOpener.hpp"
#include "game/skills/SkillPopup.hpp"
#include "game/tutorial/FirstTutorial.hpp"
#include "game/tutorial/GifTutorialManager.hpp"
#include "game/tutorial/LessonReplay.hpp"

namespace epochs::wiring {

namespace {

// Keeps tables of state that belongs to the process and can outlive a world: event channels,
// instance pointers and loose static values. Each row pairs a name with small functions that read
// and clear one piece of that state. ResetProcessState walks all three tables and puts everything
// in them back, while LeftBehindByWorld changes nothing and names what still holds on. State
// without a row is not reset here, so a new static needs one.
template <auto& channel>
ChannelEntry Channel(std::string_view name, std::string_view payload, std::string_view raisedBy,
                     std::string_view listeners) {
    // The channel is a template argument, not a function parameter, so both lambdas can name it
    // without capturing anything, and each channel gets its own pair. The texts beside them are
    // description only: nothing here compares them with the real raisers and listeners, so they
    // have to be kept up by hand.
    return {name,
            payload,
            raisedBy,
            listeners,
            [] { return channel.SubscriberCount(); },
            [] { channel.UnsubscribeAll(); }};
}

template <auto& pointer>
SingletonEntry Singleton(std::string_view name) {
    // Clearing only overwrites the pointer. For a raw one such as GifTutorialManager::instance
    // that destroys nothing: the object lives on, but code that looks it up finds none.
    return {name, [] { return pointer != nullptr; }, [] { pointer = nullptr; }};
}

// Who raises each channel and who listens, as the code stands; a new raiser or listener is a line here.
const std::array kChannels = {
    Channel<GridSystem::EmptyGridControlAction>(
        "GridSystem::EmptyGridControlAction", "int count (always 1)",
        "a move or swap (GridSystemDrop), each merge (GridSystemMerge), entering the war era (NewEraShower)",
        "GridSystem::EmptyGridCardSpawn, GridSaveSystem::SaveGame"),
    Channel<GridSystem::ResourcesAddToGridAction>("GridSystem::ResourcesAddToGridAction", "cell record",
                                                  "the card factory (ResourceSystem)",
                                                  "GridSystem::ResourcesAddToGrid"),
    Channel<GridSystem::ScanGridAction>("GridSystem::ScanGridAction", "cell record", "nothing",
                                        "GridSystem::ScanGrid"),
    Channel<GridSystem::SnapControlAction>("GridSystem::SnapControlAction", "cell record, position",
                                           "Dragger on release", "GridSystem::SnapControl"),
    Channel<GridSystem::LockGridAction>("GridSystem::LockGridAction", "int x, int y, object",
                                        "GridAreaSystem (a lock object) when it starts",
                                        "GridSystem::LockGrid"),
    Channel<GridSystem::MergedAction>("GridSystem::MergedAction", "merged card, int count, int value",
                                      "each merge (GridSystemMerge)", "Narrator (says the merge)"),
    Channel<ResourceSystem::ThisGridEmptyAction>("ResourceSystem::ThisGridEmptyAction", "cell record",
                                                 "the refill (GridSystemRefill)",
                                                 "ResourceSystem::ThisGridEmpty"),
    Channel<ResourceSystem::ThisGridLevelUpAction>(
        "ResourceSystem::ThisGridLevelUpAction", "cell record, int level (0 = next)",
        "merges (GridSystemMerge), technologies (SkillButton), skill cards (SkillEffects, SingleSkillCards)",
        "ResourceSystem::ThisGridLevelUp"),
    Channel<ResourceSystem::CardSpawnThisGridAction>(
        "ResourceSystem::CardSpawnThisGridAction", "cell record",
        "skill cards (SkillEffects, SingleSkillCards), the lesson (FirstTutorial)",
        "ResourceSystem::CardSpawnThisGrid"),
    Channel<GridAreaSystem::AreaShowerAction>("GridAreaSystem::AreaShowerAction",
                                              "int x, int y, int movement", "Dragger on press",
                                              "GridAreaSystem::AreaShower"),
    Channel<GridAreaSystem::AreaCloserAction>("GridAreaSystem::AreaCloserAction", "none",
                                              "Dragger on release", "GridAreaSystem::AreaCloser"),
    Channel<SourceManager::NextRoundAction>(
        "SourceManager::NextRoundAction", "none", "a successful move or swap (GridSystemDrop)",
        "SourceManager::NextRound, Wonder::Gain, Rocket::CountdownTimer, SettingsButton::SettingClose, "
        "AutoSave, the bot's round count (BotGame)"),
    Channel<SourceManager::SourceUpdateAction>(
        "SourceManager::SourceUpdateAction", "CardType, signed int (0 = industry shortage)",
        "merges (GridSystemMerge), wonders and rockets, technologies (SkillButton), skill cards "
        "(SkillCard, SkillEffects, SingleSkillCards)",
        "SourceManager::SourceUpdate, AutoSave"),
    Channel<CollectEffectManager::EffectPlayAction>(
        "CollectEffectManager::EffectPlayAction", "CardType, int, position",
        "merges (GridSystemMerge), wonders, technologies (SkillButton), skill cards (SkillEffects, "
        "SingleSkillCards)",
        "CollectEffectManager::EffectPlay"),
    Channel<SkillManager::SpearSkillAddAction>("SkillManager::SpearSkillAddAction", "none",
                                               "the spear technology (SkillButton), UnlockSpear",
                                               "SkillManager::SpearSkillAdd"),
    Channel<SaveSystem::GameLoadedAction>("SaveSystem::GameLoadedAction", "none",
                                          "SaveSystem when the developer's L reads the file in play",
                                          "SourceManager::TakeLoadedGame, NewEraShower::TextUpdate"),
    Channel<ApplicationQuitOrPause::settleActions>("ApplicationQuitOrPause::settleActions", "none",
                                                   "the app losing focus, before quitActions",
                                                   "GridSaveSystem (folds the board into the record)"),
    Channel<ApplicationQuitOrPause::quitActions>("ApplicationQuitOrPause::quitActions", "none",
                                                 "the app losing focus", "SaveSystem::SaveGame"),
    Channel<AutoSave::MoveSaved>("AutoSave::MoveSaved", "none", "AutoSave once a settled move is saved",
                                 "a platform that keeps the data folder elsewhere"),
    Channel<CameraShaker::CameraShake>("CameraShaker::CameraShake", "float seconds", "a war block's arrival",
                                       "CameraShaker::Shaker"),
};

// Row type and array size are deduced from the rows, so one added line is enough for the reset,
// the leftover check and the view to pick it up. A component can clear its own pointer when
// destroyed, as GifTutorialManager does in OnDestroy if it is still the current one. A pointer
// that stays set after its world is gone is then named by LeftBehindByWorld.
const std::array kSingletons = {
    Singleton<GridSystem::Instance>("GridSystem::Instance"),
    Singleton<ResourceSystem::Instance>("ResourceSystem::Instance"),
    Singleton<SourceManager::Instance>("SourceManager::Instance"),
    Singleton<SkillOpener::Instance>("SkillOpener::Instance"),
    Singleton<SkillManager::Instance>("SkillManager::Instance"),
    Singleton<NewEraShower::Instance>("NewEraShower::Instance"),
    Singleton<NextEraProgressBar::Instance>("NextEraProgressBar::Instance"),
    Singleton<AudioManager::Instance>("AudioManager::Instance"),
    Singleton<DamageEffectManager::Instance>("DamageEffectManager::Instance"),
    Singleton<FirstTutorial::Instance>("FirstTutorial::Instance"),
    Singleton<GifTutorialManager::instance>("GifTutorialManager::instance"),
    Singleton<SkillHelper::instance>("SkillHelper::instance"),
    Singleton<SkillPopup::instance>("SkillPopup::instance"),
    Singleton<SaveSystem::instance>("SaveSystem::instance"),
    Singleton<GameRestartBar::Instance>("GameRestartBar::Instance"),
    Singleton<GameDatas::instance>("GameDatas::instance"),
    Singleton<KeyboardPlay::Instance>("KeyboardPlay::Instance"),
    Singleton<Narrator::Instance>("Narrator::Instance"),
    Singleton<EventHandler::Instance>("EventHandler::Instance"),
    Singleton<InitSdks::Instance>("InitSdks::Instance"),
    Singleton<AttributionHandler::Instance>("AttributionHandler::Instance"),
    Singleton<AdMediationHandler::Instance>("AdMediationHandler::Instance"),
    Singleton<GameAnalyticsHandler::Instance>("GameAnalyticsHandler::Instance"),
    Singleton<SocialSdkHandler::Instance>("SocialSdkHandler::Instance"),
    Singleton<CrashAnalyticsHandler::Instance>("CrashAnalyticsHandler::Instance"),
};

// Each row gives a name, the starting value in words, a test for that value and a function that
// restores it. Test and reset are written separately and have to agree: for
// ReligiousFixer::activeRelig the test is true at 0 and the reset assigns 0. A failed test is not
// in itself a leftover, since some values must outlive a scene: LessonReplay::Begin fills kept
// just before it loads the scene again, and the replay needs it until End.
const std::array kValues = {
    ValueEntry{"GameStates::gameState", "game", [] { return GameStates::gameState == GameStatesEnum::game; },
               [] { GameStates::gameState = GameStatesEnum::game; }},
    ValueEntry{"GridSystem::MatchActive", "false", [] { return !GridSystem::MatchActive; },
               [] { GridSystem::MatchActive = false; }},
    ValueEntry{"GridSystem::gridStartPosY", "0 until the board starts",
               [] { return GridSystem::gridStartPosY == 0.0f; }, [] { GridSystem::gridStartPosY = 0.0f; }},
    ValueEntry{"GridAreaSystem::activeMoveGridObjes", "empty",
               [] { return GridAreaSystem::activeMoveGridObjes.empty(); },
               [] { GridAreaSystem::activeMoveGridObjes.clear(); }},
    ValueEntry{"ReligiousFixer::activeRelig", "0", [] { return ReligiousFixer::activeRelig == 0; },
               [] { ReligiousFixer::activeRelig = 0; }},
    ValueEntry{"MoveUnderWay::Count", "0", [] { return MoveUnderWay::Count() == 0; },
               [] { MoveUnderWay::ForgetAll(); }},
    ValueEntry{"FirstTutorial::techUpTutoTemp", "none", [] { return !FirstTutorial::techUpTutoTemp; },
               [] { FirstTutorial::techUpTutoTemp = nullptr; }},
    ValueEntry{"HapticManager::haptics", "none until the game scene is built",
               [] { return HapticManager::haptics == nullptr; }, [] { HapticManager::haptics = nullptr; }},
    ValueEntry{"SkillCard::InPlay", "empty", [] { return SkillCard::InPlay().empty(); },
               [] { SkillCard::ForgetInPlay(); }},
    ValueEntry{"KeyboardPlay::carried", "none", [] { return !KeyboardPlay::carried.has_value(); },
               [] { KeyboardPlay::carried.reset(); }},
    ValueEntry{"SettingsButton::reopenOnce", "false", [] { return !SettingsButton::reopenOnce; },
               [] { SettingsButton::reopenOnce = false; }},
    ValueEntry{"LessonReplay::kept", "none", [] { return !LessonReplay::kept.has_value(); },
               [] { LessonReplay::kept.reset(); }},
    ValueEntry{"PlayerSettings::Current", "the defaults until the game scene reads settings.json",
               [] { return PlayerSettings::Current() == PlayerSettings{}; },
               [] { PlayerSettings::Current() = PlayerSettings{}; }},
    ValueEntry{"GameDatas::gameDataReso", "the record as shipped (GameDatasReso)",
               [] { return GameDatas::gameDataReso() == LoadAuthoredRecord("GameDatasReso"); },
               [] { GameDatas::ReloadShipped(); }},
    ValueEntry{"AnalyticsSink", "nothing kept, nothing echoed",
               [] { return AnalyticsSink::Recorded().empty() && AnalyticsSink::Cut() == 0; },
               [] {
                   // The reset does more than empty the record: it also turns keeping off and sets
                   // the echo target to null, so neither setting carries over into the next run.
                   AnalyticsSink::Clear();
                   AnalyticsSink::Keep(false);
                   AnalyticsSink::EchoTo(nullptr);
               }},
    ValueEntry{"LocalServices::Instance", "nothing started, every stand-in succeeding",
               [] { return LocalServices::Instance().started.empty(); },
               [] { LocalServices::Instance().Reset(); }},
};

}  // namespace

// The view points into a constant array that lasts as long as the process. It copies no rows and
// gives them in table order.
std::span<const ChannelEntry> Channels() {
    return kChannels;
}

// The const covers the table, not the state behind it: a row's functions act on the static pointer
// itself, so clearing through this view takes effect.
std::span<const SingletonEntry> Singletons() {
    return kSingletons;
}

std::span<const ValueEntry> Values() {
    return kValues;
}

// Clears every row without first asking whether it changed. No scene should still depend on this
// state, because a live component does not get it back. GifTutorialManager, for one, sets its
// instance only in Awake, so after a reset an open hint would stay up: TutorialButton::ButtonClick
// would find no manager to close it.
void ResetProcessState() {
    for (const SingletonEntry& entry : kSingletons) entry.clear();
    for (const ChannelEntry& entry : kChannels) entry.clear();
    // A replayed lesson ends here without its game coming back: kept is emptied, not copied into
    // the record as LessonReplay::Abandon does, and the record is reloaded as shipped. Active is
    // false from then on, so a later End or Abandon returns at once. To keep the player's game,
    // end the replay before the reset.
    for (const ValueEntry& entry : kValues) entry.reset();
}

// Meant to be asked once a world is destroyed: while a scene runs, its own managers and listeners
// would be named too. Names come in table order, pointers before channels. With
// GifTutorialManager::instance still set and one listener left on SaveSystem::GameLoadedAction,
// the result is those two names in that order. Nothing is cleared, so the state can still be
// examined afterwards.
std::vector<std::string> LeftBehindByWorld() {
    std::vector<std::string> names;
    for (const SingletonEntry& entry : kSingletons) {
        if (entry.set()) names.emplace_back(entry.name);
    }
    for (const ChannelEntry& entry : kChannels) {
        // A channel is named once however many listeners remain: one or five subscribers give the
        // same single entry.
        if (entry.subscribers() > 0) names.emplace_back(entry.name);
    }
    // Of the loose values only the cards in play and the moves under way count as leftovers. The
    // rest of kValues is not consulted, as it includes values that rightly pass from one scene to
    // the next, such as the game kept during a replay. A new row in kValues is therefore reset but
    // not reported, unless a line is added here as well.
    if (!SkillCard::InPlay().empty()) names.emplace_back("SkillCard::InPlay");
    if (MoveUnderWay::Count() != 0) names.emplace_back("MoveUnderWay::Count");
    return names;
}

}  // namespace epochs::wiring
