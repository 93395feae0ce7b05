// SPDX-License-Identifier: MIT
#include "platform/sdl/Notice.hpp"

#include "engine/Drawing.hpp"
#include "engine/World.hpp"

namespace epochs::sdl {

namespace {

// Over everything the scenes draw.
constexpr int kOnTop = 100000;
// Along the foot of the portrait frame, left of the settings button.
constexpr engine::Vec3 kPlace{-0.3f, -4.55f, 0.0f};
constexpr engine::Vec3 kSize{4.6f, 0.42f, 0.0f};

}  // namespace

void ShowNotice(engine::World& world, std::string text) {
    engine::GameObject& notice = world.CreateObject("Notice");
    notice.setLocalPosition(kPlace);
    notice.AddComponent<engine::SortingGroup>().sortingOrder = kOnTop;
    auto& look = notice.AddComponent<engine::Sprite>();
    look.screenSpace = true;
    look.size = kSize;
    look.cornerRadius = 0.08f;
    look.color = {120, 32, 32, 230};
    look.text = std::move(text);
    look.textColor = {255, 244, 232, 255};
    look.textSize = 0.14f;
    look.wrapText = true;
    look.fitText = true;
    world.DontDestroyOnLoad(notice);
}

}  // namespace epochs::sdl
