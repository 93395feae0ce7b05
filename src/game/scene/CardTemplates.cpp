// SPDX-License-Identifier: MIT
#include "game/scene/CardTemplates.hpp"

#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Collider.hpp"
#include "engine/Drawing.hpp"
#include "game/board/Dragger.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/economy/Rocket.hpp"
#include "game/economy/WarBlocker.hpp"
#include "game/economy/Wonder.hpp"
#include "game/model/GameDatas.hpp"
#include "game/presentation/AnimatedFade.hpp"
#include "game/presentation/CardLook.hpp"
#include "game/presentation/ParticleBurst.hpp"
#include "game/scene/EffectsData.hpp"

namespace epochs {

namespace {

// Side of the square that takes the drag, in world units; the drawn face has its own size,
// kCardFace.
constexpr float kCardSize = 0.7f;
constexpr float kBeastVanishTime = 1.0f;

// The card swells to 1.15 of its size by 0.3 s and then shrinks to nothing. The last key sits at
// the clip's duration, so the card has vanished exactly when the clip ends; change the two
// together.
engine::AnimationClip VanishClip() {
    engine::AnimationClip clip;
    clip.duration = kBeastVanishTime;
    clip.scale = {{0.0f, engine::Vec3::One()}, {0.3f, engine::Vec3::One() * 1.15f}, {kBeastVanishTime, {}}};
    return clip;
}

constexpr float kBurstTime = 0.5f;
constexpr float kRocketFallTime = 0.45f;
constexpr float kRocketFallHeight = 1.6f;
constexpr int kFallingRocketOrder = 12;

// A blast of light that swells out of the card as a bright ring and fades, hidden until it is played.
ParticleBurst& AddBurst(engine::GameObject& card, const char* name, engine::Color color) {
    auto& burst = card.world().CreateObject(name, &card);
    auto& light = burst.AddComponent<engine::Sprite>();
    light.shape = engine::Sprite::Shape::Circle;
    // A lighter, thinner fill inside the ring, as the heart of a flash is paler than its edge.
    const auto paler = [](std::uint8_t c) { return static_cast<std::uint8_t>((c + 255) / 2); };
    // The average with white is worked out in int, so the sum may pass 255 before it is halved:
    // 140, 196, 255 becomes 197, 225, 255. The fill's alpha is fixed at 90, while the ring keeps
    // the alpha the caller gave.
    light.color = {paler(color.r), paler(color.g), paler(color.b), 90};
    light.outline = color;
    light.outlineWidth = 0.09f;
    light.size = {kCardFace, kCardFace, 0.0f};
    light.order = 3;
    auto& animator = burst.AddComponent<engine::Animator>();
    engine::AnimationClip clip;
    clip.duration = kBurstTime;
    clip.scale = {{0.0f, engine::Vec3::One() * 0.3f}, {kBurstTime, engine::Vec3::One() * 1.7f}};
    // The event name is taken from ParticleBurst itself, so the clip and the component on the same
    // object cannot drift apart.
    clip.endEvent = ParticleBurst::kEndEvent;
    animator.states["burst"] = clip;
    animator.defaultState = "burst";
    auto& fade = burst.AddComponent<AnimatedFade>();
    // The sprite and the animator both belong to this burst object, so these pointers refer to
    // parts that live alongside the fade.
    fade.sprite = &light;
    fade.animator = &animator;
    fade.fadeFrom = 0.2f;
    auto& particle = burst.AddComponent<ParticleBurst>();
    // Hidden only after every component is attached and wired; the caller keeps the returned
    // component as its handle on the burst.
    burst.SetActive(false);
    return particle;
}

void AddRocket(engine::GameObject& root, const EffectsData& data) {
    auto& rocket = root.AddComponent<Rocket>();
    rocket.maxTimer = data.rocketMaxTimer;
    rocket.cultureValue = data.rocketCultureValue;
    // The badge is looked up among the children the card already has, which is why BuildCard
    // decorates the card before it calls this. Without a badge, timerText is left unset.
    if (engine::GameObject* badge = root.FindChild("Countdown"))
        rocket.timerText = badge->GetComponent<engine::Sprite>();
    rocket.cultureParticle = &AddBurst(root, "CultureParticle", {140, 196, 255, 200});
}

// The arrival: a rocket falls onto the cell, and its landing ends the animation.
void AddWarBlocker(engine::GameObject& root) {
    auto& blocker = root.AddComponent<WarBlocker>();
    // Found by name as well, so this too has to run after DecorateCard.
    blocker.objImage = root.FindChild("Icon");
    blocker.explosionFire = &AddBurst(root, "ExplosionFire", {255, 150, 40, 220});
    auto& falling = root.world().CreateObject("Rocket", &root);
    falling.AddComponent<engine::SortingGroup>().sortingOrder = kFallingRocketOrder;
    auto& look = falling.AddComponent<engine::Sprite>();
    // A fully transparent face leaves just the icon to be seen falling, and that icon is the one
    // named for the rocket card.
    look.color = {0, 0, 0, 0};
    look.size = {kCardFace, kCardFace, 0.0f};
    look.icon = std::string(ToString(CardType::rocketCard));
    look.iconSize = 0.6f;
    auto& animator = falling.AddComponent<engine::Animator>();
    engine::AnimationClip fall;
    fall.duration = kRocketFallTime;
    // Starts 1.6 units above the cell and reaches it at 0.45 s, when the clip ends.
    fall.offset = {{0.0f, {0.0f, kRocketFallHeight, 0.0f}}, {kRocketFallTime, {}}};
    // Full size is held for nine tenths of the fall, until 0.405 s, and the rocket then shrinks to
    // nothing in the last 0.045 s, so none of it is left on the cell at landing.
    fall.scale = {
        {0.0f, engine::Vec3::One()}, {kRocketFallTime * 0.9f, engine::Vec3::One()}, {kRocketFallTime, {}}};
    fall.endEvent = WarBlocker::kLandingEvent;
    animator.states["arrival"] = fall;
    animator.defaultState = "arrival";
    // The handler sits on the child's animator but calls the component on the root, so it holds a
    // Ref and tests it before the call instead of keeping a raw pointer. Other event names are
    // ignored.
    const engine::Ref<WarBlocker> target(&blocker);
    animator.onEvent = [target](std::string_view event) {
        if (event == WarBlocker::kLandingEvent && target) target->RocketAnimComplete();
    };
    blocker.rocket = &falling;
}

// Runs on the fresh root object each time a template is built. The order matters: the rocket and
// war block steps look up children by name, so they follow DecorateCard. `level` counts from 1 for
// the levelled kinds and is 0 for the rest.
void BuildCard(engine::GameObject& root, CardType kind, int level, const EffectsData& data) {
    root.setTag(kind == CardType::beast ? "Beast" : "Card");
    root.AddComponent<Resource>();
    root.AddComponent<engine::SortingGroup>();
    if (kind == CardType::beast) root.AddComponent<Beast>();
    if (kind == CardType::beast || kind == CardType::warBlock) {
        auto& animator = root.AddComponent<engine::Animator>();
        animator.states["beastDestroyEffect"] = VanishClip();
        // Left disabled so that the vanishing does not play on a card that has just arrived. War
        // blocks share the beast's state name, so one name serves to remove either.
        animator.SetEnabled(false);
    }
    DecorateCard(root, kind, level);
    if (kind == CardType::wonders) root.AddComponent<Wonder>();
    if (kind == CardType::rocketCard) AddRocket(root, data);
    if (kind == CardType::warBlock) AddWarBlocker(root);
    // The drag lives on a child with its own collider, and every kind gets one, beasts and war
    // blocks included.
    auto& handle = root.world().CreateObject("Drag", &root);
    handle.AddComponent<Dragger>();
    handle.AddComponent<engine::Collider>().size = {kCardSize, kCardSize, 0.0f};
}

// The position in the list decides the level: index 0 is level 1, so the third entry builds a
// level 3 card and its template name ends in 3. Reordering the authored list therefore changes
// which id stands for which level.
void RegisterList(engine::World& world, const std::vector<engine::TemplateRef>& list, CardType kind,
                  const EffectsData& data) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        // The builder is stored and called after this function has returned, so it captures `data`
        // by value; a reference would dangle once RegisterCardTemplates ends.
        world.RegisterTemplate(
            list[i].instanceID, std::string(ToString(kind)) + std::to_string(level),
            [kind, level, data](engine::GameObject& root) { BuildCard(root, kind, level, data); });
    }
}

// For kinds with one template: the name carries no number and the card is built at level 0.
void RegisterSingle(engine::World& world, engine::TemplateRef ref, CardType kind, const EffectsData& data) {
    world.RegisterTemplate(ref.instanceID, std::string(ToString(kind)),
                           [kind, data](engine::GameObject& root) { BuildCard(root, kind, 0, data); });
}

void BuildSparks(engine::GameObject& root) {
    auto& glow = root.AddComponent<engine::Sprite>();
    glow.shape = engine::Sprite::Shape::Circle;
    glow.color = {255, 230, 120, 110};
    glow.size = {0.85f, 0.85f, 0.0f};
    // An order below the default puts the glow behind sprites at order 0 in the same group; at
    // 0.85 across it reaches past the 0.7 card handle.
    glow.order = -1;
}

}  // namespace

void RegisterCardTemplates(engine::World& world) {
    const GameDatasScriptable authored = LoadAuthoredRecord("GameDataDefault");
    // The effects' own scene logs what the designer's file lacks.
    std::vector<std::string> problems;
    const EffectsData data = EffectsData::Load(problems);
    RegisterList(world, authored.resourceFoods, CardType::food, data);
    RegisterList(world, authored.resourceIndustries, CardType::industry, data);
    RegisterList(world, authored.resourceHumans, CardType::human, data);
    RegisterSingle(world, authored.beast, CardType::beast, data);
    RegisterSingle(world, authored.warBlock, CardType::warBlock, data);
    RegisterSingle(world, authored.rocketCard, CardType::rocketCard, data);
    // The position numbers only the template's name, from wonders1 up; unlike in RegisterList it
    // is not passed on as a level, and all wonders are built alike at 0.
    for (std::size_t i = 0; i < authored.wonders.size(); ++i) {
        world.RegisterTemplate(
            authored.wonders[i].instanceID, "wonders" + std::to_string(i + 1),
            [data](engine::GameObject& root) { BuildCard(root, CardType::wonders, 0, data); });
    }
    world.RegisterTemplate(authored.sparksParticlePref.instanceID, "Sparks", BuildSparks);
}

// The shade hangs on a child that starts inactive, so the cell's root and its GridArea stay active
// while the panel is hidden, and GridArea keeps the pointer for reaching it.
void RegisterOverlayTemplate(engine::World& world) {
    world.RegisterTemplate(kOverlayCellTemplate, "GridAreaCell", [](engine::GameObject& root) {
        auto& panel = root.world().CreateObject("BlackBg", &root);
        auto& shade = panel.AddComponent<engine::Sprite>();
        shade.shape = engine::Sprite::Shape::Rectangle;
        shade.color = {0, 0, 0, 150};
        shade.size = {0.75f, 0.75f, 0.0f};
        shade.order = 50;
        // Sorting 5 lies above the board background at -100 and the clouds at -20 to -14, so a
        // shown panel darkens them.
        panel.AddComponent<engine::SortingGroup>().sortingOrder = 5;
        panel.SetActive(false);
        root.AddComponent<GridArea>().blackBg = &panel;
    });
}

}  // namespace epochs
