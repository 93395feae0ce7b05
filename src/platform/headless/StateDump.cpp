// SPDX-License-Identifier: MIT
#include "platform/headless/StateDump.hpp"

#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "game/model/GameDataJson.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/presentation/PresentationState.hpp"
#include "game/scene/Scenes.hpp"
#include "game/tutorial/TutorialState.hpp"
#include "platform/headless/DumpJson.hpp"
#include "platform/headless/HeadlessGame.hpp"

namespace epochs::headless {

namespace {

using engine::json::Value;

Value GameData() {
    engine::json::Writer w;
    WriteGameData(w, GameDatas::gameDataReso());
    return w.Take();
}

Value Names(const std::vector<SkillName>& skills) {
    Value names = Value::array();
    for (SkillName skill : skills) names.push_back(std::string(ToString(skill)));
    return names;
}

Value OrNull(const std::string& text) {
    return text.empty() ? Value(nullptr) : Value(text);
}

// The board's cards and locks, the lit cells of a card being moved, and the clouds.
void PutBoard(Value& dump, const BoardState& board) {
    dump["board"] = board.cards;
    dump["locks"] = board.locks;
    Value overlay = Value::object();
    overlay["shown"] = board.overlayShown;
    overlay["lit"] = board.lit;
    dump["overlay"] = std::move(overlay);
}

// The counters, panels, technologies offered, the hand, the era bar and the analytics events.
void PutEconomy(Value& dump, const EconomyState& economy, const SkillState& skills) {
    Value texts = Value::object();
    texts["food"] = economy.foodText;
    texts["industry"] = economy.industryText;
    texts["human"] = economy.humanText;
    texts["level"] = economy.levelText;
    texts["era"] = economy.eraText;
    dump["texts"] = std::move(texts);
    dump["panels"] = economy.panels;
    dump["offer"] = skills.offer;
    dump["hand"] = Names(skills.hand);
    dump["score"] = economy.score ? Value(*economy.score) : Value(nullptr);
    dump["statistics"] = economy.statistics ? Value(*economy.statistics) : Value(nullptr);
    dump["eraProgress"] = engine::json::FloatNumber(economy.eraProgress);
    if (AnalyticsSink::Cut() > 0) dump["analyticsCut"] = AnalyticsSink::Cut();
    dump["analytics"] = AnalyticsSink::Recorded();
}

void PutSettings(Value& dump, const PresentationState& shown) {
    Value settings = Value::object();
    settings["open"] = shown.settingsOpen;
    settings["sound"] = shown.sound;
    settings["vibration"] = shown.vibration;
    settings["language"] = std::string(LanguageCode(shown.language));
    settings["colorBlind"] = shown.colorBlind;
    settings["reducedMotion"] = shown.reducedMotion;
    settings["largeText"] = shown.largeText;
    dump["settings"] = std::move(settings);
}

// The "+N" gains in flight, the view's offset from its rest, and the damage tint's alpha (0 to 1).
void PutEffects(Value& dump, const EconomyState& economy, const PresentationState& shown) {
    dump["effects"] = economy.gains;
    Value camera = Value::object();
    camera["x"] = engine::json::Number(shown.cameraX);
    camera["y"] = engine::json::Number(shown.cameraY);
    dump["camera"] = std::move(camera);
    dump["tint"] = engine::json::Number(shown.tint);
}

// The held or shown cards with their costs, the lit hint glows and the explanation bubble.
void PutSkills(Value& dump, const SkillState& skills) {
    dump["skills"] = skills.cards;
    dump["hints"] = skills.hints;
    Value popup = Value::object();
    popup["shown"] = skills.popupShown;
    popup["text"] = skills.popupText;
    dump["popup"] = std::move(popup);
}

void PutTutorial(Value& dump, const TutorialState& teaching) {
    Value lesson = Value::object();
    lesson["active"] = teaching.lesson.active;
    lesson["step"] = std::string(teaching.lesson.step);
    lesson["panel"] = teaching.lesson.panel ? Value(*teaching.lesson.panel) : Value(nullptr);
    dump["lesson"] = std::move(lesson);
    dump["hint"] = teaching.hint ? Value(std::string(ToString(*teaching.hint))) : Value(nullptr);
}

// "cursor": the keys' cell and whether they hold a card; "focus": the focused control by its `click`
// name, a hand card by its skill, or null.
void PutKeyboard(Value& dump, const PresentationState& shown) {
    Value cursor = Value::object();
    cursor["x"] = shown.cursorX;
    cursor["y"] = shown.cursorY;
    cursor["holding"] = shown.holding;
    dump["cursor"] = std::move(cursor);
    dump["focus"] = OrNull(shown.focus);
}

// What the run's stand-ins for the sound, the haptics and the log were given. A cut is named only when
// a long run let the oldest go, so that a dump says it is not the whole run.
void PutOutputs(Value& dump, const HeadlessGame& game) {
    if (game.audio.cut > 0) dump["soundsCut"] = static_cast<std::int64_t>(game.audio.cut);
    Value sounds = Value::array();
    for (const auto& played : game.audio.played) {
        Value sound = Value::object();
        sound["t"] = engine::json::Number(played.time);
        sound["sound"] = played.clip;
        sounds.push_back(std::move(sound));
    }
    dump["sounds"] = std::move(sounds);
    dump["haptics"] = game.haptics.pulses;
    if (game.log.cut > 0) dump["logCut"] = static_cast<std::int64_t>(game.log.cut);
    dump["log"] = game.log.lines;
}

}  // namespace

std::string StateDump(const HeadlessGame& game) {
    const engine::World& world = game.world();
    const BoardState board = ReadBoardState(world);
    const EconomyState economy = ReadEconomyState(world);
    const SkillState skills = ReadSkillState();
    const PresentationState shown = ReadPresentationState(world);

    Value dump = Value::object();
    dump["frame"] = world.frame();
    dump["time"] = engine::json::Number(world.time());
    dump["scene"] = std::string(SceneName(world.activeScene()));
    dump["gameState"] = std::string(ToString(GameStates::gameState));
    dump["matchActive"] = board.matchActive;
    dump["gameData"] = GameData();
    PutBoard(dump, board);
    PutEconomy(dump, economy, skills);
    dump["clouds"] = board.clouds;
    PutSettings(dump, shown);
    dump["services"] = LocalServices::Instance().Starts();
    PutEffects(dump, economy, shown);
    PutSkills(dump, skills);
    PutTutorial(dump, ReadTutorialState());
    PutKeyboard(dump, shown);
    PutOutputs(dump, game);
    return engine::json::Write(dump);
}

}  // namespace epochs::headless
