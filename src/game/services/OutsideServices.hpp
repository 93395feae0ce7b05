// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace epochs {

// What the game asks of each outside service, one interface per service, so that a real service can
// take the place of a local stand-in without the game changing. Calls are sent without waiting for or
// checking a result.

struct AttributionConfig {
    std::string appToken;
    bool production = true;
    bool allowSuppressLog = true;
    std::string logLevel = "info";
    bool sendInBackground = true;
};

class AttributionService {
  public:
    virtual ~AttributionService() = default;
    // `host` is a fresh object the service may give its own component.
    virtual void Start(const AttributionConfig& config, engine::GameObject& host) = 0;
};

class AdMediationService {
  public:
    virtual ~AdMediationService() = default;
    virtual void OnInitialized(std::function<void()> handler) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void Initialize() = 0;
};

class GameAnalyticsService {
  public:
    virtual ~GameAnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void CustomEvent(const std::string& name, double value) = 0;
    virtual void CustomEvent(const std::string& name, const std::string& text) = 0;
};

class SocialService {
  public:
    virtual ~SocialService() = default;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideGame) = 0;
};

class CrashReportingService {
  public:
    static inline const std::string kAvailable = "Available";

    virtual ~CrashReportingService() = default;
    // Completes with kAvailable or another status, possibly on another thread.
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void UseDefaultApp() = 0;
    virtual void EnableAnalyticsCollection() = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    // An error the game did not handle, as the service would catch it.
    virtual void ReportUncaught(const std::string& message) = 0;
};

class PublisherAnalyticsService {
  public:
    virtual ~PublisherAnalyticsService() = default;
    virtual void LevelComplete(int level, int attemptNumber, const std::string& missionType,
                               const std::string& missionName) = 0;
    virtual void PowerUpUsed(const std::string& missionId, const std::string& missionType, int missionAttempt,
                             const std::string& powerUpName) = 0;
    virtual void MissionCompleted(bool tutorial, const std::string& missionType,
                                  const std::string& missionName, const std::string& missionId,
                                  int userScore) = 0;
};

// The services the game talks to: the local stand-ins unless a platform plugs real ones in.
struct OutsideServices {
    AttributionService* attribution = nullptr;
    AdMediationService* adMediation = nullptr;
    GameAnalyticsService* gameAnalytics = nullptr;
    SocialService* social = nullptr;
    CrashReportingService* crashReporting = nullptr;
    PublisherAnalyticsService* publisher = nullptr;
    // The device's unique identifier, as the platform gives it.
    std::string deviceId = "local-device";

    static OutsideServices& Get();
};

}  // namespace epochs
