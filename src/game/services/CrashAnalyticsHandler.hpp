// SPDX-License-Identifier: MIT
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "game/services/PersistentSingleton.hpp"

namespace epochs {

// Starts the crash-reporting service, and holds its test: a reported error every so often.
class CrashAnalyticsHandler : public PersistentSingleton<CrashAnalyticsHandler> {
  public:
    static constexpr float kFirstTestDelay = 60.0f;
    static constexpr float kTestInterval = 10.0f;
    static inline const std::string kTestMessage = "Test exception please ignore";

    bool isCrashTestOpen = false;

    void Init();
    void TestCrashAnalytic();
    void ThrowTestException();

    void Update() override;
    // No answer waiting; one that comes while the game sleeps is taken at its next frame.
    bool UpdateIsIdle() const override;

  private:
    void RepeatTestException();
    void DependenciesChecked(const std::string& status);

    // The service may answer on another thread; the answer waits here for the frame loop.
    mutable std::mutex answerLock_;
    std::optional<std::string> answer_;
};

}  // namespace epochs
