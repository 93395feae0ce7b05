// SPDX-License-Identifier: MIT
#include "game/scene/ReshuffleObjects.hpp"

#include "engine/Button.hpp"
#include "engine/Drawing.hpp"
#include "game/board/Reshuffle.hpp"
#include "game/scene/UiPieces.hpp"

namespace epochs {

// Builds the reshuffle button hidden, with a Reshuffle component that carries its data and label,
// and a separate ReshuffleShower object that is handed the button. The click handler is subscribed
// after the component is added, because it captures a Ref to that component and does nothing when
// the Ref tests false. ReshuffleData::Load is given the caller's problems list, so the caller has
// to report what lands there.
void BuildReshuffle(engine::World& world, const UiTexts& texts, std::vector<std::string>& problems) {
    // Left of the free-spear button, which may show at the same time, and clear of the level badge.
    auto& button = ui::MakeButton(world, "Reshuffle", nullptr, {-0.55f, 3.66f, 0.0f}, {2.4f, 0.6f, 0.0f}, "",
                                  {}, {236, 112, 64, 255});
    auto& look = *button.GetComponent<engine::Sprite>();
    look.textSize = 0.16f;
    look.wrapText = true;
    look.fitText = true;
    look.textColor = ui::kPaper;
    look.outline = ui::kPanelRim;
    look.outlineWidth = 0.035f;
    auto& reshuffle = button.AddComponent<Reshuffle>();
    reshuffle.data = ReshuffleData::Load(problems);
    reshuffle.labelText = texts.Get("reshuffle");
    const engine::Ref<Reshuffle> pressed(&reshuffle);
    button.GetComponent<engine::Button>()->onClick.Subscribe([pressed] {
        if (pressed) pressed->ClickFunc();
    });
    button.SetActive(false);
    world.CreateObject("ReshuffleShower").AddComponent<ReshuffleShower>().button = &button;
}

}  // namespace epochs
