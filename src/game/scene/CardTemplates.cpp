#include "game/scene/CardTemplates.hpp"

#include <string>

#include "engine/Animator.hpp"
#include "engine/Collider.hpp"
#include "engine/Drawing.hpp"
#include "game/board/Dragger.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameDatas.hpp"
#include "game/presentation/CardLook.hpp"

namespace epochs {

namespace {

constexpr float kCardSize = 0.7f;
constexpr float kBeastVanishTime = 1.0f;

engine::AnimationClip VanishClip() {
    engine::AnimationClip clip;
    clip.duration = kBeastVanishTime;
    clip.scale = {{0.0f, engine::Vec3::One()}, {0.3f, engine::Vec3::One() * 1.15f}, {kBeastVanishTime, {}}};
    return clip;
}

void BuildCard(engine::GameObject& root, CardType kind, int level) {
    root.setTag(kind == CardType::beast ? "Beast" : "Card");
    root.AddComponent<Resource>();
    root.AddComponent<engine::SortingGroup>();
    if (kind == CardType::beast) root.AddComponent<Beast>();
    if (kind == CardType::beast || kind == CardType::warBlock) {
        auto& animator = root.AddComponent<engine::Animator>();
        animator.states["beastDestroyEffect"] = VanishClip();
        animator.SetEnabled(false);
    }
    DecorateCard(root, kind, level);
    auto& handle = root.world().CreateObject("Drag", &root);
    handle.AddComponent<Dragger>();
    handle.AddComponent<engine::Collider>().size = {kCardSize, kCardSize, 0.0f};
}

void RegisterList(engine::World& world, const std::vector<engine::TemplateRef>& list, CardType kind) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        world.RegisterTemplate(list[i].instanceID, std::string(ToString(kind)) + std::to_string(level),
                               [kind, level](engine::GameObject& root) { BuildCard(root, kind, level); });
    }
}

void RegisterSingle(engine::World& world, engine::TemplateRef ref, CardType kind) {
    world.RegisterTemplate(ref.instanceID, std::string(ToString(kind)),
                           [kind](engine::GameObject& root) { BuildCard(root, kind, 0); });
}

void BuildSparks(engine::GameObject& root) {
    auto& glow = root.AddComponent<engine::Sprite>();
    glow.shape = engine::Sprite::Shape::Circle;
    glow.color = {255, 230, 120, 110};
    glow.size = {0.85f, 0.85f, 0.0f};
    glow.order = -1;
}

}  // namespace

void RegisterCardTemplates(engine::World& world) {
    const GameDatasScriptable authored = LoadAuthoredRecord("GameDataDefault");
    RegisterList(world, authored.resourceFoods, CardType::food);
    RegisterList(world, authored.resourceIndustries, CardType::industry);
    RegisterList(world, authored.resourceHumans, CardType::human);
    RegisterSingle(world, authored.beast, CardType::beast);
    RegisterSingle(world, authored.warBlock, CardType::warBlock);
    RegisterSingle(world, authored.rocketCard, CardType::rocketCard);
    for (std::size_t i = 0; i < authored.wonders.size(); ++i) {
        world.RegisterTemplate(authored.wonders[i].instanceID, "wonders" + std::to_string(i + 1),
                               [](engine::GameObject& root) { BuildCard(root, CardType::wonders, 0); });
    }
    world.RegisterTemplate(authored.sparksParticlePref.instanceID, "Sparks", BuildSparks);
}

void RegisterOverlayTemplate(engine::World& world) {
    world.RegisterTemplate(kOverlayCellTemplate, "GridAreaCell", [](engine::GameObject& root) {
        auto& panel = root.world().CreateObject("BlackBg", &root);
        auto& shade = panel.AddComponent<engine::Sprite>();
        shade.shape = engine::Sprite::Shape::Rectangle;
        shade.color = {0, 0, 0, 150};
        shade.size = {0.75f, 0.75f, 0.0f};
        shade.order = 50;
        panel.AddComponent<engine::SortingGroup>().sortingOrder = 5;
        panel.SetActive(false);
        root.AddComponent<GridArea>().blackBg = &panel;
    });
}

}  // namespace epochs
