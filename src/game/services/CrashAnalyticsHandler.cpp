// SPDX-License-Identifier: MIT
#include "game/services/CrashAnalyticsHandler.hpp"

#include "game/services/OutsideServices.hpp"

namespace epochs {

void CrashAnalyticsHandler::Init() {
    CrashReportingService* service = OutsideServices::Get().crashReporting;
    if (service == nullptr) return;
    // The handler lives as long as the app: the answer can only outlive it when the app is closing.
    service->CheckAndFixDependencies([this](const std::string& status) {
        const std::lock_guard<std::mutex> hold(answerLock_);
        answer_ = status;
    });
    Update();
}

bool CrashAnalyticsHandler::UpdateIsIdle() const {
    const std::lock_guard<std::mutex> hold(answerLock_);
    return !answer_.has_value();
}

void CrashAnalyticsHandler::Update() {
    std::optional<std::string> status;
    {
        const std::lock_guard<std::mutex> hold(answerLock_);
        status.swap(answer_);
    }
    if (status) DependenciesChecked(*status);
}

void CrashAnalyticsHandler::DependenciesChecked(const std::string& status) {
    CrashReportingService* service = OutsideServices::Get().crashReporting;
    if (status != CrashReportingService::kAvailable || service == nullptr) {
        world().LogLine("Could not resolve all crash reporting dependencies: " + status);
        return;
    }
    service->UseDefaultApp();
    service->EnableAnalyticsCollection();
    world().LogLine("Crash reporting is ready");
}

void CrashAnalyticsHandler::TestCrashAnalytic() {
    if (!isCrashTestOpen) return;
    if (CrashReportingService* service = OutsideServices::Get().crashReporting)
        service->ReportUncaughtExceptionsAsFatal();
    CancelInvoke(&CrashAnalyticsHandler::RepeatTestException);
    Invoke(&CrashAnalyticsHandler::RepeatTestException, kFirstTestDelay);
}

void CrashAnalyticsHandler::RepeatTestException() {
    ThrowTestException();
    Invoke(&CrashAnalyticsHandler::RepeatTestException, kTestInterval);
}

void CrashAnalyticsHandler::ThrowTestException() {
    world().LogLine("Tested");
    // Thrown through the frame loop, an error would end the game rather than reach the service as an
    // uncaught one does on the phone; the service is handed it as the uncaught error it stands for.
    if (CrashReportingService* service = OutsideServices::Get().crashReporting)
        service->ReportUncaught(kTestMessage);
}

}  // namespace epochs
