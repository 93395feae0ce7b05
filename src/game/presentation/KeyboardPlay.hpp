// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// Play by keys (and a gamepad, whose buttons arrive as the same keys): a cursor on the board's cells
// and a focus on the shown controls. It acts only as a finger would, through the pointer and presses
// on controls, so the game cannot tell the two apart and a replay of the keys plays the same game.
//
// Arrows move the cursor; Space or Return picks up the card under it and puts it down where the
// cursor is then; Escape takes a held card back; Tab moves the focus through the shown controls and
// the hand's cards, where Space or Return presses the control or picks up the card; Page Up and Page
// Down step the focus through the hand alone; the digits pick the hand's cards in order. Shift+Tab
// moves the focus backwards; a held arrow repeats.
class KeyboardPlay : public engine::Component {
  public:
    // Frames that a held card takes to catch up with the pointer before it may be put down.
    static constexpr int kFollowFrames = 3;
    // A held arrow moves the cursor again after this long, then at this pace, as a text's cursor does
    // (game seconds, so a replay repeats alike).
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatEvery = 0.1;
    // Where the cursor starts: in the middle of the board.
    static constexpr int kStartColumn = 2;
    static constexpr int kStartRow = 4;

    static KeyboardPlay* Instance;

    engine::Ref<engine::GameObject> cellCursor;  // the frame around the cursor's cell
    engine::Ref<engine::GameObject> focusRing;   // the ring around the focused control

    int cursorX = kStartColumn;
    int cursorY = kStartRow;

    // What the keys had when the game scene is built again over the same game (a language chosen by
    // keys): the focused control, by name, and the cursor stay where they were.
    struct Carried {
        std::string focus;
        int x = kStartColumn;
        int y = kStartRow;
    };
    static inline std::optional<Carried> carried;
    // Keeps this scene's focus and cursor for the next, when the keys are in use.
    void CarryOver() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    bool UpdateIsIdle() const override;

    bool holding() const { return hold_ != Hold::None; }
    // The focused control by the name `click` knows it (a hand card by its skill's name); empty for none.
    std::string FocusName() const;
    // The focused control itself, null for none.
    const engine::GameObject* Focused() const { return focus_.get(); }
    // The keys have been used since the pointer last was: the cursor and the focus are drawn.
    bool shown() const { return shown_; }

  private:
    enum class Hold { None, Card, Hand };

    void BeforePointer();
    void FinishPending();
    void ReadKeys();
    void MoveCursor(int dx, int dy);
    void Pick();
    void PickHand(engine::GameObject& card);
    void PutDown();
    void Cancel();
    // Forwards (1) or backwards (-1, Shift+Tab) through the shown controls and then the board.
    void StepFocus(int step);
    // Whether the held arrow is due to move the cursor again this frame.
    bool RepeatDue();
    void StepHand(int step);
    bool HeldCardLifted() const;
    // Where the drawings of the cursor and the focus belong now; Update puts them there.
    void PlaceDrawings(bool apply, bool& inPlace) const;

    engine::ScopedConnection beforePointer_;
    Hold hold_ = Hold::None;
    engine::Ref<engine::GameObject> heldCard_;  // the hand card held, for the check that it lifted
    engine::Vec3 holdFrom_;                     // where the press went down: where a cancel goes back
    int holdX_ = 0;                             // the cell a board card was taken from
    int holdY_ = 0;
    engine::Ref<engine::GameObject> focus_;
    bool shown_ = false;
    bool checkLift_ = false;   // a press went out last frame: a card that did not lift makes it a tap
    bool moveDue_ = false;     // a hand card pressed last frame goes to the cursor now
    bool releaseDue_ = false;  // put down once the card has caught up
    int framesSinceMove_ = 0;
    std::string repeating_;  // the arrow held, empty for none
    double repeatAt_ = 0.0;
};

}  // namespace epochs
