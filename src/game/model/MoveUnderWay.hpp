// SPDX-License-Identifier: MIT
#pragma once

namespace epochs {

// Marks, for as long as it lives, a move that has begun but has not yet reached the game data: a merge
// drawing its cards together, a refill on its way, a counter still counting, a swap still sliding, a
// technology's delayed work.
// A save waits until none is left (SaveSettler), so that it holds the game those moves end in.
class MoveUnderWay {
  public:
    MoveUnderWay() { ++count_; }
    ~MoveUnderWay() { --count_; }
    MoveUnderWay(const MoveUnderWay&) = delete;
    MoveUnderWay& operator=(const MoveUnderWay&) = delete;

    static int Count() { return count_; }
    // For the start of a run only: moves of a world that is gone count no more.
    static void ForgetAll() { count_ = 0; }

  private:
    static inline int count_ = 0;
};

}  // namespace epochs
