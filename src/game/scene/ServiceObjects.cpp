// SPDX-License-Identifier: MIT
#include "game/scene/ServiceObjects.hpp"

#include "engine/Resources.hpp"
#include "game/services/AdMediationHandler.hpp"
#include "game/services/AttributionHandler.hpp"
#include "game/services/CrashAnalyticsHandler.hpp"
#include "game/services/EventHandler.hpp"
#include "game/services/GameAnalyticsHandler.hpp"
#include "game/services/InitSdks.hpp"
#include "game/services/SocialSdkHandler.hpp"

namespace epochs {

namespace {
// Builds the InitSdks object with six handler objects under it, and sets two of their flags from
// the Services resource. A flag is taken from the resource only if the document loads, holds the
// name and gives it a JSON boolean; a missing name, the number 1 or a quoted "true" all yield the
// caller's fallback. Without the resource, isCrashTestOpen is therefore false and isSdkOpen true.
bool Switch(const engine::json::Value* data, const char* name, bool fallback) {
    const engine::json::Value* value = data != nullptr ? engine::json::Find(*data, name) : nullptr;
    return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}
}  // namespace

void BuildServiceObjects(engine::World& world) {
    const auto data = engine::LoadResourceJson("Services");
    // Points into data rather than copying it, so data has to stay alive until the last Switch
    // call below.
    const engine::json::Value* switches = data ? &*data : nullptr;

    auto& sdks = world.CreateObject("InitSdks");
    world.CreateObject("AttributionHandler", &sdks).AddComponent<AttributionHandler>();
    world.CreateObject("AdMediationHandler", &sdks).AddComponent<AdMediationHandler>();
    world.CreateObject("GameAnalyticsHandler", &sdks).AddComponent<GameAnalyticsHandler>();
    world.CreateObject("SocialSdkHandler", &sdks).AddComponent<SocialSdkHandler>();
    world.CreateObject("CrashAnalyticsHandler", &sdks).AddComponent<CrashAnalyticsHandler>().isCrashTestOpen =
        Switch(switches, "isCrashTestOpen", false);
    world.CreateObject("EventHandler", &sdks).AddComponent<EventHandler>();
    // InitSdks joins the parent last, when the six handler objects under it already exist.
    sdks.AddComponent<InitSdks>().isSdkOpen = Switch(switches, "isSdkOpen", true);
}

}  // namespace epochs
