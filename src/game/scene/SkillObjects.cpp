// SPDX-License-Identifier: MIT
#include "game/scene/SkillObjects.hpp"

#include <string>
#include <vector>

#include "engine/Button.hpp"
#include "engine/Collider.hpp"
#include "game/presentation/CardLook.hpp"
#include "game/scene/HandObjects.hpp"
#include "game/scene/UiPieces.hpp"
#include "game/skills/SkillButton.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillOpener.hpp"
#include "game/skills/TechnologyData.hpp"
#include "game/skills/UnlockSpear.hpp"

namespace epochs {

namespace {

using engine::Vec3;

// Builds the technology panel, the skill hand and the free-spear button. Every technology in the
// loaded catalog becomes a hidden button under one SkillOpener, which receives the buttons sorted
// by era and three slots to place them in. The panel's animator is created first, because
// SkillManager needs it, and the manager in turn is passed to the hand. Click handlers hold a Ref
// to their component and test it before calling. Loading problems go into the caller's list and
// are not logged here.
constexpr int kTechPanelSorting = 20;
constexpr Vec3 kTechButtonSize{4.6f, 0.95f, 0.0f};
constexpr Vec3 kTechPanelSize{5.0f, 4.2f, 0.0f};

// Sets duration and scale only; loop and end event keep the clip's defaults.
engine::AnimationClip ScaleClip(float duration, engine::Keyframes scale) {
    engine::AnimationClip clip;
    clip.duration = duration;
    clip.scale = std::move(scale);
    return clip;
}

// Shown at scale 1 from "NewTechOpen" until "NewTechClose" shrinks it away; at rest it is hidden.
engine::Animator& AddPanelAnimator(engine::GameObject& panel) {
    auto& animator = panel.AddComponent<engine::Animator>();
    // A clip of no length with a single zero-scale key simply holds the panel at nothing.
    animator.states["Hidden"] = ScaleClip(0.0f, {{0.0f, {}}});
    // Overshoots to 1.05 at 0.2 s and ends at 1, where "NewTechClose" begins, so the two clips
    // join without a jump.
    animator.states["NewTechOpen"] =
        ScaleClip(0.3f, {{0.0f, {}}, {0.2f, Vec3::One() * 1.05f}, {0.3f, Vec3::One()}});
    animator.states["NewTechClose"] = ScaleClip(0.25f, {{0.0f, Vec3::One()}, {0.25f, {}}});
    // Without this default the panel would not be told to start out shrunk away.
    animator.defaultState = "Hidden";
    return animator;
}

// Maps an era's index to the opener's list for it, 0 for ancientEraTechs up to 6 for
// modernEraTechs. The order has to match the catalog's eras, and the index is not checked, so it
// must be below 7. The array holds only pointers, so the returned reference is to the opener's own
// field and stays good after the call.
std::vector<engine::Ref<engine::GameObject>>& EraList(SkillOpener& opener, std::size_t era) {
    std::vector<engine::Ref<engine::GameObject>>* lists[] = {
        &opener.ancientEraTechs,  &opener.classicEraTechs,    &opener.medievalEraTechs,
        &opener.discoverEraTechs, &opener.industrialEraTechs, &opener.warEraTechs,
        &opener.modernEraTechs};
    return *lists[era];
}

// Picks the picture by kind: skills and other upgrades use the name of their enum value, and a
// resource uses the picture of the card at its type and level.
std::string IconOf(const TechnologyEntry& entry) {
    switch (entry.kind) {
        case TechnologyEntry::Kind::skill:
            return std::string(ToString(entry.skillname));
        case TechnologyEntry::Kind::resource:
            return CardPicture(entry.resoType, entry.skillLevel);
        case TechnologyEntry::Kind::other:
            return std::string(ToString(entry.otherUpgrade));
    }
    // Reached only when kind holds none of the three values above; the switch has no default.
    return {};
}

// A resource technology shows the card it lets grow, in that card's colour; the others their picture on
// a light tile.
engine::Color TileOf(const TechnologyEntry& entry) {
    // Uses the same type and level as IconOf does for a resource, so tile and picture belong to
    // the same card. A change to one needs the other.
    return entry.kind == TechnologyEntry::Kind::resource ? CardColor(entry.resoType, entry.skillLevel)
                                                         : ui::kPaper;
}

// Copies one catalog entry onto a SkillButton and files the button under its era. All buttons are
// made at the parent's centre; their places come from the opener's slots.
void BuildTechButton(engine::World& world, engine::GameObject& parent, const TechnologyEntry& entry,
                     SkillOpener& opener, std::size_t era) {
    auto& object = ui::MakeButton(world, entry.name, &parent, {}, kTechButtonSize, "", {});
    auto& button = object.AddComponent<SkillButton>();
    // The entry's single kind is spread over three flags, of which at most one is true. The
    // skillname, resoType and otherUpgrade fields are copied whatever the kind, so they mean
    // something only beside their own flag.
    button.skill = entry.kind == TechnologyEntry::Kind::skill;
    button.skillname = entry.skillname;
    button.resource = entry.kind == TechnologyEntry::Kind::resource;
    button.resoType = entry.resoType;
    button.skillLevel = entry.skillLevel;
    button.other = entry.kind == TechnologyEntry::Kind::other;
    button.otherUpgrade = entry.otherUpgrade;
    const engine::Ref<SkillButton> target(&button);
    object.GetComponent<engine::Button>()->onClick.Subscribe([target] {
        if (target) target->ClickFunc();
    });

    auto& icon = world.CreateObject("Icon", &object);
    // The tile spans -2.21 to -1.51 on a button reaching from -2.3 to 2.3, and the two texts span
    // -1.35 to 2.25. A wider tile needs the texts moved as well.
    icon.setLocalPosition({-1.86f, 0.0f, 0.0f});
    auto& tile = ui::AddBox(icon, {0.7f, 0.7f, 0.0f}, TileOf(entry));
    tile.icon = IconOf(entry);
    tile.iconSize = 0.78f;
    tile.outline = ui::kButtonRim;
    tile.outlineWidth = 0.025f;
    auto& title = ui::MakeLabel(world, "Title", &object, {0.45f, 0.2f, 0.0f}, {3.6f, 0.34f, 0.0f},
                                entry.title, 0.28f, ui::kInk);
    title.GetComponent<engine::Sprite>()->boldText = true;
    title.GetComponent<engine::Sprite>()->textAlign = engine::Sprite::Align::Left;
    auto& line = ui::MakeLabel(world, "Text", &object, {0.45f, -0.18f, 0.0f}, {3.6f, 0.4f, 0.0f}, entry.text,
                               0.18f, ui::kInk);
    line.GetComponent<engine::Sprite>()->textAlign = engine::Sprite::Align::Left;
    line.GetComponent<engine::Sprite>()->wrapText = true;

    // The panel shows no technology until it is filled.
    object.SetActive(false);
    // Appended in catalog order, so each era's list keeps the order of its entries.
    EraList(opener, era).emplace_back(&object);
}

engine::Animator& BuildTechPanel(engine::World& world, const UiTexts& texts,
                                 std::vector<std::string>& problems) {
    auto& panel = ui::MakeBox(world, "TechPanel", nullptr, {0.0f, 0.1f, 0.0f}, kTechPanelSize, ui::kPanel);
    ui::FramePanel(*panel.GetComponent<engine::Sprite>());
    panel.AddComponent<engine::SortingGroup>().sortingOrder = kTechPanelSorting;
    auto& animator = AddPanelAnimator(panel);
    ui::AddScrim(world, panel);
    auto& title = *ui::MakeLabel(world, "TechTitle", &panel, {0.0f, 1.62f, 0.0f}, {4.6f, 0.6f, 0.0f},
                                 texts.Get("techPanelTitle"), 0.36f, ui::kTitle)
                       .GetComponent<engine::Sprite>();
    title.boldText = true;

    // The slots are 1.07 apart and a button is 0.95 high, which leaves 0.12 between neighbours.
    // The top button reaches 1.295, just under the title's lower edge at 1.32, so neither size nor
    // spacing can grow much.
    const std::vector<Vec3> slots{{0.0f, 0.82f, 0.0f}, {0.0f, -0.25f, 0.0f}, {0.0f, -1.32f, 0.0f}};

    auto& buttons = world.CreateObject("TechButtons", &panel);
    auto& opener = buttons.AddComponent<SkillOpener>();
    opener.offerSlots = slots;
    const TechnologyCatalog catalog = LoadTechnologies(problems);
    // EraList has seven lists, so the catalog may hold at most seven eras here.
    for (std::size_t era = 0; era < catalog.eras.size(); ++era) {
        for (const TechnologyEntry& entry : catalog.eras[era])
            BuildTechButton(world, buttons, entry, opener, era);
    }
    return animator;
}

}  // namespace

// The panel comes first, since its animator goes to the manager, and the manager comes before the
// hand, which is built around it. The same animator is returned to the caller.
engine::Animator& BuildSkillObjects(engine::World& world, const UiTexts& texts,
                                    std::vector<std::string>& problems) {
    engine::Animator& panelAnimator = BuildTechPanel(world, texts, problems);

    auto& manager = world.CreateObject("SkillManager").AddComponent<SkillManager>();
    manager.newTechAnimator = &panelAnimator;
    BuildHandObjects(world, manager, problems);

    // Made with no handler, because the component that the click calls can only be added once the
    // button exists; it is subscribed below.
    auto& unlock = ui::MakeButton(world, "UnlockSpear", nullptr, {1.4f, 3.66f, 0.0f}, {1.3f, 0.44f, 0.0f},
                                  texts.Get("unlockSpear"), {});
    auto& spearButton = unlock.AddComponent<UnlockSpear>();
    unlock.GetComponent<engine::Sprite>()->textSize = 0.18f;
    const engine::Ref<UnlockSpear> spear(&spearButton);
    unlock.GetComponent<engine::Button>()->onClick.Subscribe([spear] {
        if (spear) spear->ClickFunc();
    });
    // Sets the state the button starts in; from then on UnlockSpearShower has the reference to it.
    unlock.SetActive(UnlockSpear::Worthwhile());
    // Sits on an object of its own, so it does not depend on the button being active.
    world.CreateObject("UnlockSpearShower").AddComponent<UnlockSpearShower>().button = &unlock;
    return panelAnimator;
}

}  // namespace epochs
