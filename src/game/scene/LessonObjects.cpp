// SPDX-License-Identifier: MIT
#include "game/scene/LessonObjects.hpp"

#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Collider.hpp"
#include "engine/Drawing.hpp"
#include "game/board/GridSystem.hpp"
#include "game/scene/UiPieces.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillExplanation.hpp"
#include "game/skills/SkillOpener.hpp"
#include "game/tutorial/FirstTutorialData.hpp"
#include "game/tutorial/GifPlayer.hpp"
#include "game/tutorial/GifTutorialManager.hpp"
#include "game/tutorial/HintFrames.hpp"
#include "game/tutorial/LessonPanel.hpp"
#include "game/tutorial/SkillHintData.hpp"
#include "game/tutorial/TextDelay.hpp"
#include "game/tutorial/TutorialButton.hpp"

namespace epochs {

namespace {

using engine::Vec3;
using Data = FirstTutorialData;

// Above a lifted card, under the technology panel: a hint points at the board while the board plays.
constexpr int kHintSorting = 19;
// Over the technology panel, which it explains.
constexpr int kTechOverlaySorting = 25;
// Above the technology overlay's 25, so an information panel covers it.
constexpr int kInfoPanelSorting = 45;
// The highest of the lesson's layers; the backdrop takes the layer just below, 49, which still
// covers the information panels at 45.
constexpr int kSkillHintSorting = 50;
// Above every control, so that a tap on a panel reaches nothing under it.
constexpr int kPanelColliderOrder = ui::kButtonColliderOrder + 50;

// Where the hint's instruction stands: over the rows the lesson's blocker keeps empty.
constexpr float kCaptionY = 1.45f;
constexpr Vec3 kCaptionSize{5.0f, 1.05f, 0.0f};
// Taken off the caption's size as a whole: the words get 4.6 by 0.85, a margin of 0.2 at each side
// and 0.1 above and below.
constexpr Vec3 kCaptionMargin{0.4f, 0.2f, 0.0f};
// Used for the blocking colliders and the backdrop's shade, so that what is darkened and what is
// blocked agree.
constexpr Vec3 kScreen{12.0f, 20.0f, 0.0f};
// The finger's tip is the picture's top-left corner, so its centre stands below and right of the point.
constexpr Vec3 kFingerOffset{0.16f, -0.22f, 0.0f};
constexpr Vec3 kFingerSize{0.56f, 0.56f, 0.0f};
constexpr engine::Color kRing{255, 214, 102, 255};

// One drag gesture in 1.7 seconds. The finger shrinks to 0.86 by 0.25 as if pressing, waits until
// 0.35, travels until 1.15, and grows back between 1.2 and 1.4 as if letting go. It then rests at
// the end until the loop returns it to the start. The travel is an offset from where the finger
// stands, not a destination.
engine::AnimationClip FingerClip(Vec3 travel) {
    engine::AnimationClip clip;
    clip.duration = 1.7f;
    clip.loop = true;
    clip.offset = {{0.0f, {}}, {0.35f, {}}, {1.15f, travel}, {1.7f, travel}};
    clip.scale = {{0.0f, Vec3::One()},
                  {0.25f, Vec3::One() * 0.86f},
                  {1.2f, Vec3::One() * 0.86f},
                  {1.4f, Vec3::One()},
                  {1.7f, Vec3::One()}};
    return clip;
}

engine::AnimationClip PulseClip(float grown) {
    engine::AnimationClip clip;
    clip.duration = 0.9f;
    clip.loop = true;
    clip.scale = {{0.0f, Vec3::One()}, {0.45f, Vec3::One() * grown}, {0.9f, Vec3::One()}};
    return clip;
}

// A world-space drawing, so that it stays on the board's cells when the camera shakes.
engine::Sprite& WorldSprite(engine::GameObject& object, Vec3 size) {
    auto& sprite = object.AddComponent<engine::Sprite>();
    sprite.size = size;
    return sprite;
}

// How a ring marks what it points at: its size, and how far it grows as it pulses.
struct RingShape {
    Vec3 size;
    float grown;
};
// A board cell's ring stands a little outside the cell's card.
constexpr RingShape kCellRing{{0.8f, 0.8f, 0.0f}, 1.12f};
// A hand card's ring hugs the card: the first card stands close to the frame's left edge, and a ring
// as wide as a cell's would be cut off there.
constexpr float kHandRingMargin = 0.04f;
constexpr float kHandRingGrown = 1.05f;

void AddRing(engine::World& world, engine::GameObject& root, const char* name, Vec3 at, RingShape shape) {
    auto& ring = world.CreateObject(name, &root);
    ring.setPosition(at);
    auto& look = WorldSprite(ring, shape.size);
    look.shape = engine::Sprite::Shape::RoundedRectangle;
    look.cornerRadius = 0.14f;
    look.color = {255, 214, 102, 40};
    look.outline = kRing;
    look.outlineWidth = 0.05f;
    auto& pulse = ring.AddComponent<engine::Animator>();
    pulse.states["Pulse"] = PulseClip(shape.grown);
    pulse.defaultState = "Pulse";
}

// Moves the fingertip between two world points. The offset is applied once, to the start, because
// the clip adds only the difference: from (0, 0) to (0.75, 0) the centre goes from (0.16, -0.22)
// to (0.91, -0.22). The screenSpace flag must suit what is pointed at: false for the board and the
// hand, true for the technology panel.
void AddFinger(engine::World& world, engine::GameObject& root, Vec3 from, Vec3 to, bool screenSpace) {
    auto& finger = world.CreateObject("Finger", &root);
    finger.setPosition(from + kFingerOffset);
    auto& look = WorldSprite(finger, kFingerSize);
    look.color = ui::kClear;
    look.icon = "pointer";
    look.iconSize = 1.0f;
    // Drawn over the rings, which leave their order at the default.
    look.order = 5;
    look.screenSpace = screenSpace;
    auto& moving = finger.AddComponent<engine::Animator>();
    moving.states["Point"] = FingerClip(to - from);
    moving.defaultState = "Point";
}

void AddCaption(engine::World& world, engine::GameObject& root, const std::string& text) {
    auto& caption = ui::MakeBox(world, "Caption", &root, {0.0f, kCaptionY, 0.0f}, kCaptionSize, ui::kPanel);
    auto& look = *caption.GetComponent<engine::Sprite>();
    ui::FramePanel(look);
    look.outlineWidth = 0.03f;
    // The words keep clear of the frame.
    auto& words =
        *ui::MakeLabel(world, "Text", &caption, {}, kCaptionSize - kCaptionMargin, text, 0.21f, ui::kPaper)
             .GetComponent<engine::Sprite>();
    words.wrapText = true;
}

const engine::GameObject* HandCard(engine::World& world, SkillName skill) {
    return world.Find(std::string(ToString(skill)) + "Card");
}

// Where a hand card rests; the hand has been laid out when a hint is made.
Vec3 HandCardPosition(engine::World& world, SkillName skill) {
    const engine::GameObject* card = HandCard(world, skill);
    return card != nullptr ? card->position() : Vec3{-2.31f, -3.62f, 0.0f};
}

// A ring around the hand card as the hand shows it now.
RingShape HandRing(engine::World& world, SkillName skill) {
    const engine::GameObject* card = HandCard(world, skill);
    const auto* face = card != nullptr ? card->GetComponent<engine::Sprite>() : nullptr;
    if (face == nullptr) return kCellRing;
    const Vec3 scale = card->lossyScale();
    const Vec3 margin{2.0f * kHandRingMargin, 2.0f * kHandRingMargin, 0.0f};
    return {Vec3{face->size.x * scale.x, face->size.y * scale.y, 0.0f} + margin, kHandRingGrown};
}

// The instruction as the player reads it: a hint that starts from a hand card says that card's price.
std::string HintText(engine::World& world, const Data::Hint& hint) {
    const engine::GameObject* card = hint.fromHand ? HandCard(world, *hint.fromHand) : nullptr;
    const auto* skill = card != nullptr ? card->GetComponent<SkillCard>() : nullptr;
    return skill != nullptr ? WithCost(hint.text, skill->skillValue) : hint.text;
}

void BuildHint(engine::GameObject& root, const Data::Hint& hint) {
    engine::World& world = root.world();
    root.AddComponent<engine::SortingGroup>().sortingOrder = kHintSorting;
    const std::string text = HintText(world, hint);
    root.AddComponent<LessonPanel>().text = text;
    AddCaption(world, root, text);
    const Vec3 to = GridSystem::GridPosCalculator(hint.to.x, hint.to.y);
    const Vec3 from = hint.from ? GridSystem::GridPosCalculator(hint.from->x, hint.from->y)
                                : HandCardPosition(world, hint.fromHand.value_or(SkillName::seed));
    AddRing(world, root, "From", from,
            hint.from ? kCellRing : HandRing(world, hint.fromHand.value_or(SkillName::seed)));
    AddRing(world, root, "To", to, kCellRing);
    AddFinger(world, root, from, to, false);
}

// Builds a panel that holds the game until it is tapped: the scrim darkens the scene and the
// collider catches presses over the whole screen, not just over the panel.
void BuildInfoPanel(engine::GameObject& root, const Data::Panel& panel, const std::string& tapText) {
    engine::World& world = root.world();
    constexpr Vec3 kSize{4.8f, 3.3f, 0.0f};
    root.setLocalPosition({0.0f, 0.5f, 0.0f});
    ui::FramePanel(ui::AddBox(root, kSize, ui::kPanel));
    root.AddComponent<engine::SortingGroup>().sortingOrder = kInfoPanelSorting;
    root.AddComponent<LessonPanel>().text = panel.text;
    auto& blocker = root.AddComponent<engine::Collider>();
    blocker.size = kScreen;
    // Cancels the root's own position so that the blocker is centred on the screen: a root at y
    // 0.5 gives an offset of -0.5. This has to come after the root is placed.
    blocker.offset = Vec3{} - root.position();
    blocker.order = kPanelColliderOrder;
    ui::AddScrim(world, root);
    ui::AddEmblem(world, root, kSize.y, panel.icon, {58, 66, 92, 255});
    auto& title = *ui::MakeLabel(world, "Title", &root, {0.0f, 0.95f, 0.0f}, {4.3f, 0.5f, 0.0f}, panel.title,
                                 0.36f, ui::kTitle)
                       .GetComponent<engine::Sprite>();
    title.boldText = true;
    ui::MakeLabel(world, "Text", &root, {0.0f, 0.0f, 0.0f}, {4.2f, 1.4f, 0.0f}, panel.text, 0.23f)
        .GetComponent<engine::Sprite>()
        ->wrapText = true;
    // Shown once a tap may close the panel.
    auto& tap = ui::MakeLabel(world, "TapToContinue", &root, {0.0f, -1.25f, 0.0f}, {4.2f, 0.4f, 0.0f},
                              tapText, 0.2f, ui::kTitle);
    tap.AddComponent<TextDelay>();
}

// Where the finger over the first technology panel points: at the picture of the first offer, the
// one the player's eye lands on first, so that the finger hides none of the words beside it. Worked out
// from where the offer stands in the panel at rest, which is still opening when the overlay comes.
Vec3 FirstOfferPicture(engine::World& world) {
    // The tip stands on the picture's left half; the finger's hand reaches right and down from it.
    constexpr Vec3 kOnThePicture{-0.06f, 0.1f, 0.0f};
    const SkillOpener* panel = SkillOpener::Instance;
    const std::vector<std::string> offer = panel != nullptr ? panel->Offer() : std::vector<std::string>{};
    const engine::GameObject* button = offer.empty() ? nullptr : world.Find(offer.front());
    const engine::GameObject* picture = button != nullptr ? button->FindChild("Icon") : nullptr;
    if (picture == nullptr) return {-1.86f, 0.82f, 0.0f};
    return panel->gameObject().position() + panel->SlotOf(0, offer.size()) + picture->localPosition() +
           kOnThePicture;
}

void BuildTechnologyOverlay(engine::GameObject& root, const Data::Panel& panel) {
    engine::World& world = root.world();
    constexpr Vec3 kSize{5.1f, 1.1f, 0.0f};
    root.setLocalPosition({0.0f, 2.88f, 0.0f});
    ui::FramePanel(ui::AddBox(root, kSize, ui::kPanel));
    root.AddComponent<engine::SortingGroup>().sortingOrder = kTechOverlaySorting;
    root.AddComponent<LessonPanel>().text = panel.text;
    auto& title = *ui::MakeLabel(world, "Title", &root, {0.0f, 0.27f, 0.0f}, {4.8f, 0.36f, 0.0f}, panel.title,
                                 0.25f, ui::kTitle)
                       .GetComponent<engine::Sprite>();
    title.boldText = true;
    ui::MakeLabel(world, "Text", &root, {0.0f, -0.15f, 0.0f}, {4.8f, 0.6f, 0.0f}, panel.text, 0.19f)
        .GetComponent<engine::Sprite>()
        ->wrapText = true;
    const Vec3 offer = FirstOfferPicture(world);
    AddFinger(world, root, offer, offer + Vec3{0.0f, 0.12f, 0.0f}, true);
}

// The templates read the lesson when they are made, not when they are registered: its words are those
// of the language spoken then, which the player's settings and the menu may have changed.
void RegisterHint(engine::World& world, int id, const char* name, Data::Hint Data::*hint) {
    world.RegisterTemplate(
        id, name, [hint](engine::GameObject& root) { BuildHint(root, LoadFirstTutorialData().*hint); });
}

void RegisterPanel(engine::World& world, int id, const char* name, Data::Panel Data::*panel) {
    world.RegisterTemplate(id, name, [panel](engine::GameObject& root) {
        const Data& data = LoadFirstTutorialData();
        BuildInfoPanel(root, data.*panel, data.tapToContinue);
    });
}

// Hidden before it has any component, so that nothing in it wakes until the hint opens.
engine::GameObject& HiddenRoot(engine::World& world, std::string name) {
    auto& root = world.CreateObject(std::move(name));
    root.SetActive(false);
    return root;
}

// Builds one skill's hint panel, hidden: a title, an animated picture, a text that appears late
// and a close control. The returned object is what the manager keeps for that skill.
engine::GameObject& BuildSkillHintPanel(engine::World& world, const SkillHintData::Hint& hint,
                                        const SkillHintData& data) {
    constexpr Vec3 kSize{4.8f, 6.2f, 0.0f};
    auto& panel = HiddenRoot(world, std::string(ToString(hint.skill)) + "Hint");
    panel.setLocalPosition({0.0f, 0.2f, 0.0f});
    ui::FramePanel(ui::AddBox(panel, kSize, ui::kPanel));
    panel.AddComponent<engine::SortingGroup>().sortingOrder = kSkillHintSorting;
    auto& title = *ui::MakeLabel(world, "Title", &panel, {0.0f, 2.65f, 0.0f}, {4.3f, 0.5f, 0.0f}, hint.title,
                                 0.38f, ui::kTitle)
                       .GetComponent<engine::Sprite>();
    title.boldText = true;

    auto& picture = world.CreateObject("Picture", &panel);
    picture.setLocalPosition({0.0f, 0.7f, 0.0f});
    auto& image = ui::AddBox(picture, {3.2f, 3.2f, 0.0f}, ui::kClear);
    image.iconSize = 1.0f;
    auto& player = picture.AddComponent<GifPlayer>();
    player.images = HintFrameNames(hint.skill);
    // Shows the first frame before the player has advanced. The list of frames must hold at least
    // one name, since front() needs an element.
    image.icon = player.images.front();

    auto& text =
        ui::MakeLabel(world, "Text", &panel, {0.0f, -1.45f, 0.0f}, {4.3f, 1.0f, 0.0f}, hint.text, 0.23f);
    text.GetComponent<engine::Sprite>()->wrapText = true;
    text.AddComponent<TextDelay>();

    // The control catches the press itself; what it shows are its children, which wait their turn.
    constexpr Vec3 kCloseSize{2.0f, 0.64f, 0.0f};
    auto& close = world.CreateObject("HintClose", &panel);
    close.setLocalPosition({0.0f, -2.55f, 0.0f});
    auto& collider = close.AddComponent<engine::Collider>();
    collider.size = kCloseSize;
    // One above the backdrop's blocker, which covers the same area; at a lower order the blocker
    // would take the press meant for this control.
    collider.order = kPanelColliderOrder + 1;
    auto& button = close.AddComponent<TutorialButton>();
    // The wait before closing comes from the loaded hint data and is the same for each skill's
    // panel.
    button.buttonActiveTimer = data.closeDelay;
    // The click handler holds a handle and tests it, so a click does nothing once the button is
    // gone.
    const engine::Ref<TutorialButton> target(&button);
    close.AddComponent<engine::Button>().onClick.Subscribe([target] {
        if (target) target->ButtonClick();
    });
    auto& face = ui::MakeBox(world, "Face", &close, {}, kCloseSize, ui::kButton, data.close);
    auto& look = *face.GetComponent<engine::Sprite>();
    look.boldText = true;
    look.outline = ui::kButtonRim;
    look.outlineWidth = 0.03f;
    return panel;
}

// One shade serves all the skill hint panels. It sits one layer below them and catches the presses
// that miss the close control.
engine::GameObject& BuildBackdrop(engine::World& world) {
    auto& backdrop = HiddenRoot(world, "HintBackdrop");
    auto& shade = ui::AddBox(backdrop, kScreen, {8, 10, 16, 210});
    // Set explicitly so that the shade has square corners and leaves none of the screen uncovered.
    shade.shape = engine::Sprite::Shape::Rectangle;
    backdrop.AddComponent<engine::SortingGroup>().sortingOrder = kSkillHintSorting - 1;
    auto& blocker = backdrop.AddComponent<engine::Collider>();
    blocker.size = kScreen;
    blocker.order = kPanelColliderOrder;
    return backdrop;
}

// The counters, under one object that the lesson can hide and show.
engine::GameObject& GroupCounters(engine::World& world) {
    auto& hud = world.CreateObject("Hud");
    for (const char* name : {"FoodCounter", "IndustryCounter", "HumanCounter"}) {
        // A counter that is not in the world is skipped, so the group may hold fewer than three.
        if (engine::GameObject* counter = world.Find(name)) counter->SetParent(&hud);
    }
    return hud;
}

}  // namespace

void RegisterLessonTemplates(engine::World& world) {
    RegisterHint(world, kFoodMergeHintTemplate, "FoodMergeHint", &Data::foodMergeHint);
    RegisterHint(world, kIndustryMergeHintTemplate, "IndustryMergeHint", &Data::industryMergeHint);
    RegisterHint(world, kSeedSkillHintTemplate, "SeedSkillHint", &Data::seedSkillHint);
    RegisterHint(world, kHumanMergeHintTemplate, "HumanMergeHint", &Data::humanMergeHint);
    RegisterHint(world, kSwapHintTemplate, "SwapHint", &Data::swapHint);
    RegisterPanel(world, kFoodPanelTemplate, "FoodInformation", &Data::foodPanel);
    RegisterPanel(world, kIndustryPanelTemplate, "IndustryInformation", &Data::industryPanel);
    RegisterPanel(world, kHumanPanelTemplate, "HumanInformation", &Data::humanPanel);
    world.RegisterTemplate(kTechnologyPanelTemplate, "TechUpTutoCanvas", [](engine::GameObject& root) {
        BuildTechnologyOverlay(root, LoadFirstTutorialData().technologyPanel);
    });
}

// Run this after the hand, the counters and the blocker have been built. They are looked up by
// name, and a lookup made too early finds nothing.
void BuildLessonObjects(engine::World& world, FirstTutorial& lesson) {
    world.CreateObject("Canvas");
    lesson.canvasObj = &GroupCounters(world);
    // This is the name the hand builds from the skill's name and "Card".
    lesson.seedSkill = world.Find("seedCard");
    lesson.blockTutorial = world.Find("BlockTutorial");
    // From here on the fields receive template ids, not objects; nothing is instantiated by these
    // assignments.
    lesson.foodMergeAnim = {kFoodMergeHintTemplate};
    lesson.indusMergeAnim = {kIndustryMergeHintTemplate};
    lesson.seedSkillAnim = {kSeedSkillHintTemplate};
    lesson.humanMergeAnim = {kHumanMergeHintTemplate};
    lesson.SwitchMergeAnim = {kSwapHintTemplate};
    lesson.foodInformationPref = {kFoodPanelTemplate};
    lesson.industInformationPref = {kIndustryPanelTemplate};
    lesson.humanInformationPref = {kHumanPanelTemplate};
    lesson.TechUpTutoCanvas = {kTechnologyPanelTemplate};

    std::vector<std::string> problems;
    const SkillHintData& hints = LoadSkillHintData(problems);
    auto& manager = world.CreateObject("GifTutorialManager").AddComponent<GifTutorialManager>();
    // A panel is stored under its skill, so a second hint for the same skill would take the first
    // one's place in the manager.
    for (const SkillHintData::Hint& hint : hints.hints)
        manager.PanelOf(hint.skill) = &BuildSkillHintPanel(world, hint, hints);
    manager.blackBg = &BuildBackdrop(world);
    // Problems with the hint data go to the log and do not stop the lesson from being built.
    for (const std::string& problem : problems) world.LogLine(problem);
}

}  // namespace epochs
