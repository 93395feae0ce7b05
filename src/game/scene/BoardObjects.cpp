#include "game/scene/BoardObjects.hpp"

#include "engine/Json.hpp"
#include "engine/Resources.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/scene/CardTemplates.hpp"
#include "game/scene/Scenes.hpp"

namespace epochs {

namespace {

// The cells the lesson's blocker holds, from the designer's file.
void LoadBlockerCells(LockArea& lock) {
    const auto text = engine::LoadResourceText("TutorialBlocker");
    const auto json = text ? engine::json::Parse(*text) : std::nullopt;
    const engine::json::Value* cells = json ? json->find("cells") : nullptr;
    if (cells == nullptr || !cells->isArray()) return;
    for (const auto& cell : cells->asArray()) {
        if (!cell.isArray() || cell.asArray().size() != 2 || !cell.asArray()[0].isInteger() ||
            !cell.asArray()[1].isInteger()) {
            continue;
        }
        const auto x = cell.asArray()[0].asInt64();
        const auto y = cell.asArray()[1].asInt64();
        if (x < 0 || x >= GridSystem::kColumns || y < 0 || y >= GridSystem::kRows) continue;
        lock.lockAreaBool[static_cast<std::size_t>(x * GridSystem::kRows + y)] = true;
    }
}

}  // namespace

void BuildBoardObjects(engine::World& world) {
    auto& board = world.CreateObject("GridSystem");
    board.setPosition({0.0f, kBoardTopRowY, 0.0f});
    board.AddComponent<GridSystem>();

    auto& cards = world.CreateObject("Cards");
    world.CreateObject("ResourceSystem").AddComponent<ResourceSystem>().resourceParent = &cards;

    auto& overlay = world.CreateObject("GridAreaSystem");
    overlay.setPosition({0.0f, kBoardTopRowY, 0.0f});
    auto& areas = overlay.AddComponent<GridAreaSystem>();
    areas.gridObj = engine::TemplateRef{kOverlayCellTemplate};
    areas.CreateMatrix();

    auto& blocker = world.CreateObject("BlockTutorial");
    LoadBlockerCells(blocker.AddComponent<LockArea>());
}

}  // namespace epochs
