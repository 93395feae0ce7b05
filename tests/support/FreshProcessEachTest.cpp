// SPDX-License-Identifier: MIT
// Every test starts from the process-wide state of a newly launched app, whatever the one before it
// left behind (a test that failed half-way never put its statics back).
#include <gtest/gtest.h>

#include "game/wiring/ProcessState.hpp"

namespace epochs::testing {
namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { wiring::ResetProcessState(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return true;
}();

}  // namespace
}  // namespace epochs::testing
