// SPDX-License-Identifier: MIT
#include "game/scene/CloudObjects.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Collider.hpp"
#include "engine/Drawing.hpp"
#include "game/board/CloudRegions.hpp"
#include "game/board/CloudUnlocker.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/scene/Scenes.hpp"
#include "game/scene/UiPieces.hpp"

namespace epochs {

namespace {

using engine::Vec3;

// Above the board's frame and under every card: the puffs that billow past a cloud's cells pass under
// the cards beside it and never hide their level badges. Each region has its own order within that
// span, so where two regions meet the later one's shade draws the seam between them.
constexpr int kCloudSorting = -20;
constexpr int kCloudSortingSpan = 7;
constexpr engine::Color kCloudBody{232, 237, 247, 255};
constexpr engine::Color kCloudShade{160, 172, 198, 255};
constexpr engine::Color kCloudLight{248, 250, 255, 255};
constexpr engine::Color kBadge{64, 84, 124, 255};
constexpr float kBodySide = 0.8f;
constexpr float kPuffSize = 0.38f;
constexpr float kPuffReach = 0.27f;
constexpr float kShadeDrop = 0.07f;

// Where the board puts the cell once it has taken its row-0 height; the clouds are laid out before.
Vec3 CellCentre(int x, int y) {
    const float pitch = GridSystem::gridPadd;
    return {pitch * (static_cast<float>(x) - 2.5f), kBoardTopRowY - pitch * static_cast<float>(y), 0.0f};
}

enum Layer { kShadeLayer, kBodyLayer, kLightLayer, kRimLayer, kBadgeLayer, kTextLayer, kControlLayer };

engine::Sprite& Shape(engine::World& world, engine::GameObject& parent, const char* name, Vec3 local,
                      Vec3 size, engine::Color color, engine::Sprite::Shape shape, int layer) {
    auto& object = world.CreateObject(name, &parent);
    object.setLocalPosition(local);
    auto& sprite = object.AddComponent<engine::Sprite>();
    sprite.shape = shape;
    sprite.size = size;
    sprite.color = color;
    sprite.order = layer;
    return sprite;
}

// A slab over every cell with puffs along the outer edges, so that neighbouring cells read as one cloud
// and its outline billows; a shade under it lifts it off the board.
void DrawCloud(engine::World& world, engine::GameObject& root, const CloudRegion& region, Vec3 centre) {
    const std::set<std::pair<int, int>> cells(region.cells.begin(), region.cells.end());
    const Vec3 side{kBodySide, kBodySide, 0.0f};
    const Vec3 puff{kPuffSize, kPuffSize, 0.0f};
    for (const auto& [x, y] : region.cells) {
        const Vec3 at = CellCentre(x, y) - centre;
        const Vec3 drop{0.0f, -kShadeDrop, 0.0f};
        Shape(world, root, "CloudShade", at + drop, side, kCloudShade,
              engine::Sprite::Shape::RoundedRectangle, kShadeLayer)
            .cornerRadius = 0.3f;
        Shape(world, root, "CloudBody", at, side, kCloudBody, engine::Sprite::Shape::RoundedRectangle,
              kBodyLayer)
            .cornerRadius = 0.3f;
        // Rows count downwards, so the cell above is y - 1.
        const std::array<std::pair<int, int>, 4> sides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
        for (const auto& [dx, dy] : sides) {
            if (cells.contains({x + dx, y + dy})) continue;
            const Vec3 normal{static_cast<float>(dx), static_cast<float>(-dy), 0.0f};
            const Vec3 along{normal.y, normal.x, 0.0f};
            for (float step : {-0.19f, 0.19f}) {
                const Vec3 spot = at + normal * kPuffReach + along * step;
                Shape(world, root, "CloudShade", spot + drop, puff, kCloudShade,
                      engine::Sprite::Shape::Circle, kShadeLayer);
                Shape(world, root, "CloudPuff", spot, puff, kCloudBody, engine::Sprite::Shape::Circle,
                      kBodyLayer);
            }
        }
        Shape(world, root, "CloudLight", at + Vec3{-0.08f, 0.08f, 0.0f}, {0.44f, 0.44f, 0.0f}, kCloudLight,
              engine::Sprite::Shape::Circle, kLightLayer);
    }
}

engine::GameObject& BuildCloud(engine::World& world, engine::GameObject& parent, const CloudRegion& region,
                               const std::string& unlockText, int sortingOrder) {
    Vec3 centre;
    float left = 99.0f, right = -99.0f, top = -99.0f, bottom = 99.0f;
    for (const auto& [x, y] : region.cells) {
        const Vec3 at = CellCentre(x, y);
        centre = centre + at;
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::max(top, at.y);
        bottom = std::min(bottom, at.y);
    }
    centre = centre * (1.0f / static_cast<float>(region.cells.size()));
    // The badge sits on the cell nearest the middle, so it stays on the cloud whatever its shape.
    const auto nearest = std::min_element(region.cells.begin(), region.cells.end(), [&](auto a, auto b) {
        return Vec3::Distance(CellCentre(a.first, a.second), centre) <
               Vec3::Distance(CellCentre(b.first, b.second), centre);
    });
    centre = CellCentre(nearest->first, nearest->second);

    const std::string id = std::to_string(region.cloudId);
    auto& root = world.CreateObject("CloudRegion" + id, &parent);
    root.setPosition(centre);
    root.AddComponent<engine::SortingGroup>().sortingOrder = sortingOrder;
    auto& area = root.AddComponent<LockArea>();
    for (const auto& [x, y] : region.cells)
        area.lockAreaBool[static_cast<std::size_t>(x * GridSystem::kRows + y)] = true;
    DrawCloud(world, root, region, centre);

    auto& rim = Shape(world, root, "CloudBadgeRim", {}, {0.6f, 0.6f, 0.0f}, kCloudLight,
                      engine::Sprite::Shape::Circle, kRimLayer);
    auto& badge = Shape(world, root, "CloudBadge", {}, {0.5f, 0.5f, 0.0f}, kBadge,
                        engine::Sprite::Shape::Circle, kBadgeLayer);
    auto& count = Shape(world, root, "CloudLevel", {}, {0.5f, 0.5f, 0.0f}, ui::kClear,
                        engine::Sprite::Shape::Circle, kTextLayer);
    count.textColor = ui::kPaper;
    count.textSize = 0.26f;
    count.boldText = true;

    // The whole cloud is the control once it may open; the pill says so.
    auto& control = world.CreateObject("Cloud" + id, &root);
    // Within the cloud's own cell, where no card lies over it.
    control.setLocalPosition({0.0f, -0.25f, 0.0f});
    auto& pill = control.AddComponent<engine::Sprite>();
    pill.size = {0.78f, 0.3f, 0.0f};
    pill.color = ui::kButton;
    pill.outline = ui::kButtonRim;
    pill.outlineWidth = 0.025f;
    pill.text = unlockText;
    pill.textSize = 0.19f;
    pill.textColor = ui::kInk;
    pill.boldText = true;
    pill.order = kControlLayer;
    auto& collider = control.AddComponent<engine::Collider>();
    collider.size = {right - left + GridSystem::gridPadd, top - bottom + GridSystem::gridPadd, 0.0f};
    collider.offset = Vec3{(left + right) * 0.5f, (top + bottom) * 0.5f, 0.0f} - control.position();
    collider.order = 1;
    control.SetActive(false);

    auto& cloud = root.AddComponent<CloudUnlocker>();
    cloud.techCount = region.techCount;
    cloud.cloudId = region.cloudId;
    cloud.animName = "CloudOpen";
    cloud.cloudUnlockObj = &control;
    cloud.techCountText = &count;
    cloud.hexa = &badge;
    cloud.hexaOtline = &rim;
    const engine::Ref<CloudUnlocker> target(&cloud);
    control.AddComponent<engine::Button>().onClick.Subscribe([target] {
        if (target) target->CloudUnlock();
    });

    // It swells a little, then blows away to nothing by the time the object goes.
    auto& animator = root.AddComponent<engine::Animator>();
    engine::AnimationClip open;
    open.duration = CloudUnlocker::kDestroyDelay;
    open.scale = {{0.0f, Vec3::One()}, {0.25f, Vec3::One() * 1.12f}, {0.9f, Vec3{}}, {1.0f, Vec3{}}};
    open.offset = {{0.0f, Vec3{}}, {0.9f, Vec3{0.0f, 0.35f, 0.0f}}};
    animator.states[engine::PoolString(cloud.animName)] = open;
    return root;
}

}  // namespace

void BuildCloudObjects(engine::World& world) {
    std::vector<std::string> problems;
    const CloudRegions clouds = LoadCloudRegions(problems);
    auto& parent = world.CreateObject("Clouds");
    // Each cloud wakes once it is whole, so that it judges its level with its fields set.
    world.BeginBuild();
    for (std::size_t i = 0; i < clouds.regions.size(); ++i) {
        const int order = kCloudSorting + static_cast<int>(i) % kCloudSortingSpan;
        BuildCloud(world, parent, clouds.regions[i], clouds.unlockText, order);
    }
    world.EndBuild();
    for (const std::string& problem : problems) world.LogLine(problem);
}

}  // namespace epochs
