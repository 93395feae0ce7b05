// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// Says in words, in the run's language, what a player who cannot see the board needs: what the board
// holds, what a move did ("3 food cards merged into a level 2 food card, +3 food"), what the panel
// offers, the counters, the era, the end, the cell under the keys' cursor and the control they focus.
// It only listens and reads: the page hands its sentences to a screen reader; the game never hears of
// it. Where nothing reads them (the services say so), nothing is put into words: a busy board's merges
// cost no sentence.
class Narrator : public engine::Component {
  public:
    static inline Narrator* Instance = nullptr;

    // The sentences said since the last call, oldest first, one line each; empty when nothing new.
    std::string Take();
    // The board, the counters and the era as they stand now, in a few sentences.
    std::string Describe() const;
    // The one cell in words: "Column 3, row 5: food card, level 2."
    static std::string DescribeCell(int x, int y);

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;
    bool UpdateIsIdle() const override;

  private:
    bool Heard() const;
    void Say(std::string sentence);
    bool OfferChanged() const;
    bool CursorChanged() const;
    bool FocusChanged() const;
    static std::string Counters();
    static std::string OfferText(const std::vector<std::string>& offer);

    static constexpr std::size_t kKeptSentences = 32;

    std::vector<std::string> said_;
    std::vector<std::string> moveLines_;  // what the move under way did, said once it has settled
    bool moved_ = false;                  // the counters changed: said once they stand still
    bool started_ = false;                // the opening description has been said
    int settledFrames_ = 0;
    std::vector<std::string> offerSaid_;
    Eras eraSaid_ = Eras::ancientEra;
    bool endSaid_ = false;
    int cursorX_ = -1;
    int cursorY_ = -1;
    bool holdingSaid_ = false;
    engine::Ref<const engine::GameObject> focusSaid_;
    std::optional<bool> switchSaid_;  // the focused switch's state as last said
};

}  // namespace epochs
