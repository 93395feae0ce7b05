// SPDX-License-Identifier: MIT
#include "platform/headless/ExtraStateDump.hpp"

#include "game/board/CloudUnlocker.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/language/Catalogue.hpp"
#include "game/model/GameDatas.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "game/presentation/SettingsButton.hpp"
#include "game/services/LocalServices.hpp"

namespace epochs::headless {

namespace {

// Writes three members of the state dump, clouds, settings and services, in that order, into an
// object the caller has opened. Clouds come from the children of a world object, services from a
// singleton's list of starts, and settings are gathered from the menu object, the saved game data,
// the language catalogue and the player settings. The game is only read here.
void WriteClouds(engine::json::Writer& w, const engine::World& world) {
    w.Key("clouds");
    w.BeginArray();
    if (const engine::GameObject* clouds = world.Find("Clouds")) {
        for (const engine::GameObject* region : clouds->children()) {
            const auto* cloud = region->GetComponent<CloudUnlocker>();
            const auto* area = region->GetComponent<LockArea>();
            // A child counts as a cloud only with both components, since the fields below come
            // from both; a destroyed region can still be among the children, so it is tested as
            // well.
            if (cloud == nullptr || area == nullptr || region->destroyed()) continue;
            w.BeginObject();
            w.Key("id");
            w.Int(cloud->cloudId);
            w.Key("level");
            w.Int(cloud->techCount);
            w.Key("cells");
            w.BeginArray();
            for (int x = 0; x < GridSystem::kColumns; ++x) {
                for (int y = 0; y < GridSystem::kRows; ++y) {
                    // The flags lie column after column, so the index is x times the row count
                    // plus y: with 5 rows, cell (2, 3) would be entry 13. Swapping the factors
                    // would read another cell's flag. The loops follow the same order, so cells
                    // are listed by x, then y.
                    if (!area->lockAreaBool[static_cast<std::size_t>(x * GridSystem::kRows + y)]) continue;
                    w.BeginArray();
                    w.Int(x);
                    w.Int(y);
                    w.EndArray();
                }
            }
            w.EndArray();
            w.Key("unlockable");
            w.Bool(cloud->Unlockable());
            w.EndObject();
        }
    }
    w.EndArray();
}

void WriteSettings(engine::json::Writer& w, const engine::World& world) {
    const engine::GameObject* menu = world.Find("SettingsMenu");
    const auto* settings = menu != nullptr ? menu->GetComponent<SettingsButton>() : nullptr;
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    w.Key("settings");
    w.BeginObject();
    w.Key("open");
    // A menu that is not found, or has no SettingsButton, reads as closed.
    w.Bool(settings != nullptr && settings->settingActive);
    w.Key("sound");
    w.Bool(data.soundSetting);
    w.Key("vibration");
    w.Bool(data.vibrationSetting);
    w.Key("language");
    w.String(LanguageCode(Catalogue::Current().language()));
    const PlayerSettings& player = PlayerSettings::Current();
    w.Key("colorBlind");
    w.Bool(player.colorBlind);
    w.Key("reducedMotion");
    w.Bool(player.ReducedMotion());
    w.Key("largeText");
    w.Bool(player.largeText);
    w.EndObject();
}

void WriteServices(engine::json::Writer& w) {
    w.Key("services");
    w.BeginArray();
    for (const LocalServices::Start& start : LocalServices::Instance().Starts()) {
        w.BeginObject();
        w.Key("name");
        w.String(start.name);
        w.Key("started");
        w.Bool(start.started);
        w.EndObject();
    }
    w.EndArray();
}

}  // namespace

void WriteCloudsSettingsServices(engine::json::Writer& w, const engine::World& world) {
    WriteClouds(w, world);
    WriteSettings(w, world);
    WriteServices(w);
}

}  // namespace epochs::headless
