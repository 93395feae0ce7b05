// SPDX-License-Identifier: MIT
#include "platform/headless/EconomyDump.hpp"

#include <string>

#include "engine/Drawing.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/economy/NextEraProgressBar.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/services/AnalyticsSink.hpp"
#include "game/skills/SkillActiveControl.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillOpener.hpp"

namespace epochs::headless {

namespace {

// Writes the economy part of the state dump straight to a JSON writer, in a fixed order: texts,
// panels, offer, hand, era progress, analytics. WriteEconomyState calls the helpers in turn and
// writes the era bar itself. They begin with a key, so the caller must already have an object
// open. Managers and looked-up objects may be null; their entries then stay in the dump as an
// empty string, an empty array or 0.
std::string TextOf(const engine::Ref<engine::Sprite>& sprite) {
    return sprite ? sprite->text : std::string();
}

void WriteTexts(engine::json::Writer& w, const engine::World& world) {
    const SourceManager* sources = SourceManager::Instance;
    const engine::GameObject* level = world.Find("LevelText");
    const engine::Sprite* levelText = level != nullptr ? level->GetComponent<engine::Sprite>() : nullptr;
    w.Key("texts");
    w.BeginObject();
    w.Key("food");
    // A key must be followed by a value, so a missing manager or sprite writes an empty string
    // instead of being skipped.
    w.String(sources != nullptr ? TextOf(sources->sourceFoodText) : "");
    w.Key("industry");
    w.String(sources != nullptr ? TextOf(sources->sourceIndustryText) : "");
    w.Key("human");
    w.String(sources != nullptr ? TextOf(sources->sourceHumanText) : "");
    w.Key("level");
    w.String(levelText != nullptr ? levelText->text : "");
    w.Key("era");
    w.String(NewEraShower::Instance != nullptr ? TextOf(NewEraShower::Instance->eraText) : "");
    w.EndObject();
}

// The technology panel is up from its opening until its closing animation; the others while shown.
void WritePanels(engine::json::Writer& w, const engine::World& world) {
    w.Key("panels");
    w.BeginArray();
    const SourceManager* sources = SourceManager::Instance;
    if (sources != nullptr && sources->newTechAnimator &&
        sources->newTechAnimator->IsPlaying("NewTechOpen")) {
        w.String("TechPanel");
    }
    // Names come out in this list's order, after TechPanel, whatever the order in the world.
    for (const char* name : {"LosePanel", "WinPanel", "EraBanner", "RestartBar"}) {
        if (world.Find(name) != nullptr) w.String(name);
    }
    w.EndArray();
}

void WriteOffer(engine::json::Writer& w) {
    w.Key("offer");
    w.BeginArray();
    if (SkillOpener::Instance != nullptr) {
        for (const std::string& name : SkillOpener::Instance->Offer()) w.String(name);
    }
    w.EndArray();
}

void WriteHand(engine::json::Writer& w) {
    w.Key("hand");
    w.BeginArray();
    if (SkillManager::Instance != nullptr) {
        for (const auto& control : SkillManager::Instance->activeControlList) {
            // The null test comes first because the list may hold empty references; a card under
            // an inactive parent is left out too.
            if (control && control->gameObject().activeInHierarchy()) w.String(ToString(control->skillName));
        }
    }
    w.EndArray();
}

void WriteAnalytics(engine::json::Writer& w) {
    // Written only when the count is above zero, so a reader must take a missing `analyticsCut` as
    // 0.
    if (AnalyticsSink::Cut() > 0) {
        w.Key("analyticsCut");
        w.Int(static_cast<std::int64_t>(AnalyticsSink::Cut()));
    }
    w.Key("analytics");
    w.BeginArray();
    for (const AnalyticsEvent& event : AnalyticsSink::Recorded()) {
        w.BeginObject();
        w.Key("service");
        w.String(event.service);
        w.Key("event");
        w.String(event.event);
        w.Key("parameters");
        w.BeginObject();
        for (const auto& [key, value] : event.parameters) {
            w.Key(key);
            w.Scalar(value);
        }
        w.EndObject();
        w.EndObject();
    }
    w.EndArray();
}

}  // namespace

void WriteEconomyState(engine::json::Writer& w, const engine::World& world) {
    WriteTexts(w, world);
    WritePanels(w, world);
    WriteOffer(w);
    WriteHand(w);
    w.Key("eraProgress");
    const NextEraProgressBar* bar = NextEraProgressBar::Instance;
    // Both the bar and its image are tested, since the bar may exist without an image; either one
    // missing reads as 0.
    w.Float(bar != nullptr && bar->fillImg ? bar->fillImg->fill : 0.0f);
    WriteAnalytics(w);
}

}  // namespace epochs::headless
