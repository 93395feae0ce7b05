// SPDX-License-Identifier: MIT
#include "platform/headless/StateDump.hpp"

#include "engine/Json.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameDataJson.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/scene/Scenes.hpp"
#include "game/tutorial/FirstTutorial.hpp"
#include "game/tutorial/GifTutorialManager.hpp"
#include "platform/headless/EconomyDump.hpp"
#include "platform/headless/EffectsDump.hpp"
#include "platform/headless/ExtraStateDump.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/KeyboardDump.hpp"
#include "platform/headless/SkillDump.hpp"

namespace epochs::headless {

namespace {

void WriteBoard(engine::json::Writer& w) {
    w.Key("board");
    w.BeginArray();
    std::vector<std::tuple<int, int, const engine::GameObject*>> locks;
    if (GridSystem* board = GridSystem::Instance) {
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) {
                const engine::GameObject* entry = board->CellObject(x, y);
                if (entry == nullptr) continue;
                const auto* card = entry->GetComponent<Resource>();
                if (card == nullptr) {
                    locks.emplace_back(x, y, entry);
                    continue;
                }
                const GridObj& record = *card->gridObject;
                w.BeginObject();
                w.Key("x");
                w.Int(x);
                w.Key("y");
                w.Int(y);
                w.Key("kind");
                w.String(ToString(record.cardType));
                w.Key("level");
                w.Int(record.cardLevel);
                w.Key("movement");
                w.Int(record.movement);
                w.Key("tempValue");
                w.Int(record.tempValue);
                w.EndObject();
            }
        }
    }
    w.EndArray();
    w.Key("locks");
    w.BeginArray();
    for (const auto& [x, y, lock] : locks) {
        w.BeginObject();
        w.Key("x");
        w.Int(x);
        w.Key("y");
        w.Int(y);
        w.Key("name");
        w.String(lock->name());
        w.EndObject();
    }
    w.EndArray();
}

void WriteOverlay(engine::json::Writer& w, const engine::World& world) {
    const engine::GameObject* overlay = world.Find("GridAreaSystem");
    const auto* areas = overlay != nullptr ? overlay->GetComponent<GridAreaSystem>() : nullptr;
    w.Key("overlay");
    w.BeginObject();
    w.Key("shown");
    w.Bool(areas != nullptr && areas->Shown());
    w.Key("lit");
    w.BeginArray();
    for (const GridObj& cell : GridAreaSystem::activeMoveGridObjes) {
        w.BeginArray();
        w.Int(cell.gridX);
        w.Int(cell.gridY);
        w.EndArray();
    }
    w.EndArray();
    w.EndObject();
}

void WriteLesson(engine::json::Writer& w) {
    const FirstTutorial::Status lesson = FirstTutorial::Lesson();
    w.Key("lesson");
    w.BeginObject();
    w.Key("active");
    w.Bool(lesson.active);
    w.Key("step");
    w.String(lesson.step);
    w.Key("panel");
    if (lesson.panel) {
        w.String(*lesson.panel);
    } else {
        w.Null();
    }
    w.EndObject();
    w.Key("hint");
    const auto shown =
        GifTutorialManager::instance != nullptr ? GifTutorialManager::instance->ShownSkill() : std::nullopt;
    if (shown) {
        w.String(ToString(*shown));
    } else {
        w.Null();
    }
}

}  // namespace

std::string StateDump(const HeadlessGame& game) {
    const engine::World& world = game.world();
    engine::json::Writer w;
    w.BeginObject();
    w.Key("frame");
    w.Int(world.frame());
    w.Key("time");
    w.Double(world.time());
    w.Key("scene");
    w.String(SceneName(world.activeScene()));
    w.Key("gameState");
    w.String(ToString(GameStates::gameState));
    w.Key("matchActive");
    w.Bool(GridSystem::MatchActive);
    w.Key("gameData");
    WriteGameData(w, GameDatas::gameDataReso());
    WriteBoard(w);
    WriteOverlay(w, world);
    WriteEconomyState(w, world);
    WriteCloudsSettingsServices(w, world);
    WriteEffectsState(w, world);
    WriteSkillState(w, world);
    WriteLesson(w);
    WriteKeyboard(w);
    // Named only when a long run let the oldest go, so that a dump says it is not the whole run.
    if (game.audio.cut > 0) {
        w.Key("soundsCut");
        w.Int(static_cast<std::int64_t>(game.audio.cut));
    }
    w.Key("sounds");
    w.BeginArray();
    for (const auto& played : game.audio.played) {
        w.BeginObject();
        w.Key("t");
        w.Double(played.time);
        w.Key("sound");
        w.String(played.clip);
        w.EndObject();
    }
    w.EndArray();
    w.Key("haptics");
    w.Int(game.haptics.pulses);
    if (game.log.cut > 0) {
        w.Key("logCut");
        w.Int(static_cast<std::int64_t>(game.log.cut));
    }
    w.Key("log");
    w.BeginArray();
    for (const auto& line : game.log.lines) w.String(line);
    w.EndArray();
    w.EndObject();
    return w.str();
}

}  // namespace epochs::headless
