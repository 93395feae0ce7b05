// SPDX-License-Identifier: MIT
#include "game/presentation/KeyboardPlay.hpp"

#include <array>
#include <vector>

#include "engine/Button.hpp"
#include "engine/Collider.hpp"
#include "engine/Drawing.hpp"
#include "engine/World.hpp"
#include "game/board/Dragger.hpp"
#include "game/board/GridSystem.hpp"
#include "game/skills/SkillActiveControl.hpp"
#include "game/skills/SkillDragger.hpp"
#include "game/skills/SkillManager.hpp"

namespace epochs {

KeyboardPlay* KeyboardPlay::Instance = nullptr;

namespace {

// The room left between a focused control's edge and its ring.
constexpr float kRingMargin = 0.08f;
constexpr float kRingInset = 0.065f;

constexpr std::array<const char*, 9> kDigits{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The hand's cards as shown, left to right.
std::vector<SkillActiveControl*> ShownHand() {
    std::vector<SkillActiveControl*> cards;
    if (SkillManager::Instance == nullptr) return cards;
    for (const auto& control : SkillManager::Instance->activeControlList) {
        if (control && control->gameObject().activeInHierarchy()) cards.push_back(control.get());
    }
    return cards;
}

void CollectControls(engine::GameObject& object, std::vector<engine::GameObject*>& controls) {
    if (!object.activeSelf()) return;
    if (object.GetComponent<engine::Button>() != nullptr) controls.push_back(&object);
    for (engine::GameObject* child : object.children()) CollectControls(*child, controls);
}

// What Tab steps through: the shown controls in the scene's order (those `click` presses), then the
// hand's cards.
std::vector<engine::GameObject*> Focusable(const engine::World& world) {
    std::vector<engine::GameObject*> controls;
    world.ForEachRoot([&controls](const engine::GameObject& root) {
        CollectControls(const_cast<engine::GameObject&>(root), controls);
    });
    for (SkillActiveControl* card : ShownHand()) controls.push_back(&card->gameObject());
    return controls;
}

const SkillActiveControl* AsHandCard(const engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<SkillActiveControl>() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown, bool apply, bool& inPlace) {
    if (!object || object->activeSelf() == shown) return;
    inPlace = false;
    if (apply) object->SetActive(shown);
}

void Put(engine::GameObject& object, engine::Vec3 position, bool apply, bool& inPlace) {
    if (object.position() == position) return;
    inPlace = false;
    if (apply) object.setPosition(position);
}

}  // namespace

void KeyboardPlay::Awake() {
    Instance = this;
}

void KeyboardPlay::Start() {
    if (!carried) return;
    cursorX = carried->x;
    cursorY = carried->y;
    shown_ = true;
    for (engine::GameObject* control : Focusable(world())) {
        if (control->name() == carried->focus) focus_ = control;
    }
    carried.reset();
}

void KeyboardPlay::CarryOver() const {
    if (!shown_) return;
    carried = Carried{FocusName(), cursorX, cursorY};
}

void KeyboardPlay::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void KeyboardPlay::OnEnable() {
    engine::Channel<>& channel = world().beforePointer;
    beforePointer_ = engine::ScopedConnection(channel, channel.Subscribe([this] { BeforePointer(); }));
}

void KeyboardPlay::OnDisable() {
    beforePointer_.Reset();
}

std::string KeyboardPlay::FocusName() const {
    if (!focus_) return {};
    if (const SkillActiveControl* card = AsHandCard(focus_.get()))
        return std::string(ToString(card->skillName));
    return focus_->name();
}

void KeyboardPlay::BeforePointer() {
    FinishPending();
    ReadKeys();
    // Before the frame's updates, so that the drawings come back in the frame the keys do.
    if (shown_ || holding()) WakeUpdates();
}

bool KeyboardPlay::HeldCardLifted() const {
    if (!heldCard_) return false;
    if (hold_ == Hold::Hand) {
        const SkillDragger* dragger = heldCard_->GetComponentInChildren<SkillDragger>();
        return dragger != nullptr && dragger->Held();
    }
    const engine::SortingGroup* order = heldCard_->GetComponent<engine::SortingGroup>();
    return order != nullptr && order->sortingOrder == Dragger::kLiftedOrder;
}

void KeyboardPlay::FinishPending() {
    engine::Input& input = world().input();
    // The mouse or a finger took over: the keys let go of what they held and stop drawing their marks.
    if (input.pointerPressedThisFrame() || (hold_ != Hold::None && !input.pointerHeld())) {
        if (input.pointerPressedThisFrame()) {
            shown_ = false;
            focus_ = nullptr;
        }
        hold_ = Hold::None;
        checkLift_ = moveDue_ = releaseDue_ = false;
        return;
    }
    if (hold_ == Hold::None) return;
    if (checkLift_) {
        checkLift_ = false;
        // Nothing lifted (an empty cell, a card that may not move, a panel): the press was a tap.
        if (!HeldCardLifted()) {
            input.ReleasePointerByKeys();
            hold_ = Hold::None;
            moveDue_ = releaseDue_ = false;
            return;
        }
    }
    if (moveDue_) {
        moveDue_ = false;
        input.MovePointerByKeys(GridSystem::GridPosCalculator(cursorX, cursorY));
        framesSinceMove_ = 0;
    } else {
        ++framesSinceMove_;
    }
    if (releaseDue_ && framesSinceMove_ >= kFollowFrames) {
        input.ReleasePointerByKeys();
        hold_ = Hold::None;
        releaseDue_ = false;
    }
}

void KeyboardPlay::ReadKeys() {
    const engine::Input& input = world().input();
    static const std::array<const char*, 9> kPlayKeys{"UP",     "DOWN", "LEFT",   "RIGHT",   "SPACE",
                                                      "RETURN", "TAB",  "PAGEUP", "PAGEDOWN"};
    bool used = false;
    for (const char* key : kPlayKeys) used = used || input.KeyDown(key);
    for (const char* key : kDigits) used = used || input.KeyDown(key);
    const bool repeat = RepeatDue();
    if (!used && !repeat && !(holding() && input.KeyDown("ESCAPE"))) return;
    shown_ = true;
    // A card on its way down takes no other orders.
    if (releaseDue_) return;
    if (input.KeyDown("ESCAPE") && holding()) {
        Cancel();
        return;
    }
    if (input.KeyDown("UP")) MoveCursor(0, -1);
    if (input.KeyDown("DOWN")) MoveCursor(0, 1);
    if (input.KeyDown("LEFT")) MoveCursor(-1, 0);
    if (input.KeyDown("RIGHT")) MoveCursor(1, 0);
    if (repeat) {
        const bool across = repeating_ == "LEFT" || repeating_ == "RIGHT";
        const int sign = repeating_ == "LEFT" || repeating_ == "UP" ? -1 : 1;
        MoveCursor(across ? sign : 0, across ? 0 : sign);
    }
    if (input.KeyDown("TAB") && !holding()) StepFocus(input.KeyHeld("SHIFT") ? -1 : 1);
    if (input.KeyDown("PAGEDOWN") && !holding()) StepHand(1);
    if (input.KeyDown("PAGEUP") && !holding()) StepHand(-1);
    for (std::size_t i = 0; i < kDigits.size() && !holding(); ++i) {
        if (!input.KeyDown(kDigits[i])) continue;
        const std::vector<SkillActiveControl*> hand = ShownHand();
        if (i < hand.size()) {
            focus_ = &hand[i]->gameObject();
            PickHand(hand[i]->gameObject());
        }
    }
    if (input.KeyDown("SPACE") || input.KeyDown("RETURN")) {
        if (holding()) {
            PutDown();
        } else {
            Pick();
        }
    }
}

void KeyboardPlay::MoveCursor(int dx, int dy) {
    focus_ = nullptr;
    const int x = cursorX + dx;
    const int y = cursorY + dy;
    if (x < 0 || x >= GridSystem::kColumns || y < 0 || y >= GridSystem::kRows) return;
    cursorX = x;
    cursorY = y;
    if (!holding()) return;
    // A press that went out in this frame must reach its target before the pointer moves on.
    if (checkLift_) {
        moveDue_ = true;
        return;
    }
    world().input().MovePointerByKeys(GridSystem::GridPosCalculator(cursorX, cursorY));
    framesSinceMove_ = 0;
}

void KeyboardPlay::Pick() {
    if (focus_ && !focus_->activeInHierarchy()) focus_ = nullptr;
    if (focus_) {
        if (AsHandCard(focus_.get()) != nullptr) {
            PickHand(*focus_);
        } else {
            world().Click(*focus_);
        }
        return;
    }
    holdX_ = cursorX;
    holdY_ = cursorY;
    holdFrom_ = GridSystem::GridPosCalculator(cursorX, cursorY);
    heldCard_ =
        GridSystem::Instance != nullptr ? GridSystem::Instance->CellObject(cursorX, cursorY) : nullptr;
    world().input().PressPointerByKeys(holdFrom_);
    hold_ = Hold::Card;
    checkLift_ = true;
    framesSinceMove_ = kFollowFrames;
}

void KeyboardPlay::PickHand(engine::GameObject& card) {
    holdFrom_ = card.position();
    heldCard_ = &card;
    world().input().PressPointerByKeys(holdFrom_);
    hold_ = Hold::Hand;
    checkLift_ = true;
    moveDue_ = true;
}

void KeyboardPlay::PutDown() {
    if (checkLift_ || moveDue_ || framesSinceMove_ < kFollowFrames) {
        releaseDue_ = true;
        return;
    }
    world().input().ReleasePointerByKeys();
    hold_ = Hold::None;
}

void KeyboardPlay::Cancel() {
    // Put down where it was taken: a card back on its own cell, a hand card back in the hand.
    if (hold_ == Hold::Card) {
        cursorX = holdX_;
        cursorY = holdY_;
    }
    if (checkLift_) {
        // Not lifted yet: the check next frame lets go at once if it never lifts.
        releaseDue_ = true;
        return;
    }
    moveDue_ = false;
    world().input().MovePointerByKeys(holdFrom_);
    framesSinceMove_ = 0;
    releaseDue_ = true;
}

void KeyboardPlay::StepFocus(int step) {
    const std::vector<engine::GameObject*> controls = Focusable(world());
    // The board stands at both ends of the round: after the last control, and before the first.
    const int count = static_cast<int>(controls.size());
    int at = count;
    for (int i = 0; i < count; ++i) {
        if (controls[static_cast<std::size_t>(i)] == focus_.get()) at = i;
    }
    const int next = ((at + step) % (count + 1) + count + 1) % (count + 1);
    focus_ = next < count ? controls[static_cast<std::size_t>(next)] : nullptr;
}

bool KeyboardPlay::RepeatDue() {
    const engine::Input& input = world().input();
    const double now = world().time();
    for (const char* arrow : {"UP", "DOWN", "LEFT", "RIGHT"}) {
        if (!input.KeyDown(arrow)) continue;
        repeating_ = arrow;
        repeatAt_ = now + kRepeatDelay;
        return false;
    }
    if (repeating_.empty()) return false;
    if (!input.KeyHeld(repeating_)) {
        repeating_.clear();
        return false;
    }
    // A hair's allowance: the fixed step's sums of sixtieths fall just short of a tenth.
    if (now + 1e-6 < repeatAt_) return false;
    repeatAt_ += kRepeatEvery;
    return true;
}

void KeyboardPlay::StepHand(int step) {
    const std::vector<SkillActiveControl*> hand = ShownHand();
    if (hand.empty()) return;
    const int count = static_cast<int>(hand.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (&hand[static_cast<std::size_t>(i)]->gameObject() == focus_.get()) at = i;
    }
    // From outside the hand, forwards starts at its first card and backwards at its last.
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    focus_ = &hand[static_cast<std::size_t>(next)]->gameObject();
}

void KeyboardPlay::PlaceDrawings(bool apply, bool& inPlace) const {
    const bool focused = focus_ && focus_->activeInHierarchy();
    Show(cellCursor, shown_ && !focused, apply, inPlace);
    if (cellCursor) {
        Put(*cellCursor, GridSystem::GridPosCalculator(cursorX, cursorY), apply, inPlace);
        // Round the lifted card, which is larger than one at rest.
        const engine::Vec3 scale = engine::Vec3::One() * (holding() ? Dragger::kLiftScale : 1.0f);
        if (cellCursor->localScale() != scale) {
            inPlace = false;
            if (apply) cellCursor->setLocalScale(scale);
        }
    }
    Show(focusRing, shown_ && focused, apply, inPlace);
    if (!focused || !focusRing) return;
    auto* ring = focusRing->GetComponent<engine::Sprite>();
    if (ring == nullptr) return;
    Put(*focusRing, focus_->position(), apply, inPlace);
    engine::Vec3 size{0.6f, 0.6f, 0.0f};
    bool screenSpace = false;
    if (const auto* box = focus_->GetComponentInChildren<engine::Collider>()) {
        const engine::Vec3 scale = box->gameObject().lossyScale();
        size = {std::abs(box->size.x * scale.x), std::abs(box->size.y * scale.y), 0.0f};
    }
    if (const auto* sprite = focus_->GetComponentInChildren<engine::Sprite>())
        screenSpace = sprite->screenSpace;
    size = size + engine::Vec3{2.0f * kRingMargin, 2.0f * kRingMargin, 0.0f};
    // The ring's light band lies inside its dark one, as on the cell cursor.
    const engine::GameObject* innerObject = focusRing->FindChild("Inner");
    auto* inner = innerObject != nullptr ? innerObject->GetComponent<engine::Sprite>() : nullptr;
    const engine::Vec3 innerSize = size - engine::Vec3{2.0f * kRingInset, 2.0f * kRingInset, 0.0f};
    if (ring->size == size && ring->screenSpace == screenSpace &&
        (inner == nullptr || (inner->size == innerSize && inner->screenSpace == screenSpace)))
        return;
    inPlace = false;
    if (!apply) return;
    ring->size = size;
    ring->screenSpace = screenSpace;
    if (inner != nullptr) {
        inner->size = innerSize;
        inner->screenSpace = screenSpace;
    }
}

void KeyboardPlay::Update() {
    bool inPlace = true;
    PlaceDrawings(true, inPlace);
    // With the pointer in charge the drawings are hidden and only the keys change them, which wake this
    // again: a mouse or touch game no longer places them every frame.
    if (!shown_ && !holding()) SleepUpdates();
}

bool KeyboardPlay::UpdateIsIdle() const {
    // A held arrow keeps the frames coming, or it could not repeat.
    if (!repeating_.empty()) return false;
    bool inPlace = true;
    PlaceDrawings(false, inPlace);
    return inPlace;
}

}  // namespace epochs
