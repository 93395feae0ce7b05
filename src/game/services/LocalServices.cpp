// SPDX-License-Identifier: MIT
#include "game/services/LocalServices.hpp"

#include <algorithm>
#include <array>

#include "game/services/AnalyticsSink.hpp"

namespace epochs {

namespace {

using json = engine::json::Value;

// Stands in for the outside services: the classes here turn the calls they get into notes or
// events for AnalyticsSink. OutsideServices::Get hands out pointers to one object of each class,
// while the switches, stored callbacks and list of starts they share sit in the single
// LocalServices instance. Callbacks run inside the call that triggers them, so ad mediation's
// Initialize can start attribution before it returns.
constexpr const char* kAttribution = "attribution";
constexpr const char* kAdMediation = "adMediation";
constexpr const char* kGameAnalytics = "gameAnalytics";
constexpr const char* kSocial = "social";
constexpr const char* kCrashReporting = "crashReporting";

// Adds the name on every call, so a service started twice is listed twice.
void Started(const char* name) {
    LocalServices::Instance().started.emplace_back(name);
    AnalyticsSink::Note(std::string(name) + ": started");
}

class LocalAttribution : public AttributionService {
  public:
    void Start(const AttributionConfig& config, engine::GameObject&) override {
        // The token is a secret: the record says only that one was given.
        AnalyticsSink::Note(std::string(kAttribution) + ": configured (" +
                            (config.production ? "production" : "sandbox") + ", log level " +
                            config.logLevel + (config.sendInBackground ? ", sending in the background" : "") +
                            (config.appToken.empty() ? ", no app token" : ", app token given") + ")");
        Started(kAttribution);
    }
};

class LocalAdMediation : public AdMediationService {
  public:
    // Holds one handler; a second call replaces the first.
    void OnInitialized(std::function<void()> handler) override {
        LocalServices::Instance().adMediationInitialised = std::move(handler);
    }
    void SetSdkKey(const std::string& key) override {
        // Only whether a key was given is written, so the key itself stays out of the log.
        AnalyticsSink::Note(std::string(kAdMediation) + (key.empty() ? ": no SDK key" : ": SDK key given"));
    }
    void SetUserId(const std::string& userId) override {
        AnalyticsSink::Note(std::string(kAdMediation) + ": user id " + userId);
    }
    void SetVerboseLogging(bool on) override {
        AnalyticsSink::Note(std::string(kAdMediation) + ": verbose logging " + (on ? "on" : "off"));
    }
    void Initialize() override {
        // Recorded before the handler runs, so ad mediation is listed ahead of the attribution
        // service that the handler starts.
        Started(kAdMediation);
        LocalServices& local = LocalServices::Instance();
        // With the switch off, the service starts but never reports ready, and attribution is then
        // not started through it.
        if (local.adMediationReportsInitialised && local.adMediationInitialised)
            local.adMediationInitialised();
    }
};

class LocalGameAnalytics : public GameAnalyticsService {
  public:
    void Initialize() override { Started(kGameAnalytics); }
    void CustomEvent(const std::string& name, double value) override {
        AnalyticsSink::Send({AnalyticsSink::kGameAnalytics, name, {{"value", json(value)}}});
    }
    void CustomEvent(const std::string& name, const std::string& text) override {
        AnalyticsSink::Send({AnalyticsSink::kGameAnalytics, name, {{"value", json(text)}}});
    }
};

class LocalSocial : public SocialService {
  public:
    bool IsInitialized() const override { return LocalServices::Instance().socialInitialised; }
    void ActivateApp() override { AnalyticsSink::Note(std::string(kSocial) + ": app activated"); }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override {
        LocalServices& local = LocalServices::Instance();
        // Kept for SocialShowsGame, which plays the service's show and hide calls.
        local.socialHideGame = std::move(onHideGame);
        if (local.socialInitialises) {
            local.socialInitialised = true;
            Started(kSocial);
        }
        // Called even when socialInitialises is off and nothing was started, so the caller has to
        // ask IsInitialized to learn the outcome.
        if (onInitComplete) onInitComplete();
    }
};

class LocalCrashReporting : public CrashReportingService {
  public:
    // Answers on the caller's thread before returning. CrashAnalyticsHandler::Init relies on no
    // such timing, but here its own Update call right after finds the answer already waiting.
    void CheckAndFixDependencies(std::function<void(const std::string&)> done) override {
        const std::string status = LocalServices::Instance().crashDependencyStatus;
        if (status == kAvailable) Started(kCrashReporting);
        if (done) done(status);
    }
    void UseDefaultApp() override { AnalyticsSink::Note(std::string(kCrashReporting) + ": default app"); }
    void EnableAnalyticsCollection() override {
        AnalyticsSink::Note(std::string(kCrashReporting) + ": analytics collection on");
    }
    void ReportUncaughtExceptionsAsFatal() override {
        AnalyticsSink::Note(std::string(kCrashReporting) + ": uncaught errors reported as fatal");
    }
    void ReportUncaught(const std::string& message) override {
        // Sent as an event rather than a note, so it can also be kept for Recorded().
        AnalyticsSink::Send({AnalyticsSink::kCrashReporting, "fatalException", {{"message", json(message)}}});
    }
};

class LocalPublisher : public PublisherAnalyticsService {
  public:
    void LevelComplete(int level, int attemptNumber, const std::string& missionType,
                       const std::string& missionName) override {
        AnalyticsSink::Send({AnalyticsSink::kPublisher,
                             "levelComplete",
                             {{"level", json(level)},
                              {"attemptNumber", json(attemptNumber)},
                              {"missionType", json(missionType)},
                              {"missionName", json(missionName)}}});
    }
    // EventHandler::PowerUp gives the fixed "PowerUp" as the mission id, the age as the mission
    // type and 1 as the attempt.
    void PowerUpUsed(const std::string& missionId, const std::string& missionType, int missionAttempt,
                     const std::string& powerUpName) override {
        AnalyticsSink::Send({AnalyticsSink::kPublisher,
                             "powerUpUsed",
                             {{"missionId", json(missionId)},
                              {"missionType", json(missionType)},
                              {"missionAttempt", json(missionAttempt)},
                              {"powerUpName", json(powerUpName)}}});
    }
    void MissionCompleted(bool tutorial, const std::string& missionType, const std::string& missionName,
                          const std::string& missionId, int userScore) override {
        AnalyticsSink::Send({AnalyticsSink::kPublisher,
                             "missionCompleted",
                             {{"isTutorial", json(tutorial)},
                              {"missionType", json(missionType)},
                              {"missionName", json(missionName)},
                              {"missionId", json(missionId)},
                              {"userScore", json(userScore)}}});
    }
};

// These live for the whole run, so the pointers handed out stay valid. They hold no state of their
// own, which lets LocalServices::Reset clear everything without touching them.
LocalAttribution localAttribution;
LocalAdMediation localAdMediation;
LocalGameAnalytics localGameAnalytics;
LocalSocial localSocial;
LocalCrashReporting localCrashReporting;
LocalPublisher localPublisher;

}  // namespace

LocalServices& LocalServices::Instance() {
    static LocalServices instance;
    return instance;
}

// The game's services are the stand-ins until a platform plugs others in.
OutsideServices& OutsideServices::Get() {
    // The lambda runs once, on the first call. Later calls return the same object by reference, so
    // a pointer replaced in it stays replaced.
    static OutsideServices services = [] {
        OutsideServices local;
        local.attribution = &localAttribution;
        local.adMediation = &localAdMediation;
        local.gameAnalytics = &localGameAnalytics;
        local.social = &localSocial;
        local.crashReporting = &localCrashReporting;
        local.publisher = &localPublisher;
        return local;
    }();
    return services;
}

// Lists the started services in the order they started, then the others marked false in the fixed
// order below. With only adMediation and attribution started, those two come first, followed by
// social, gameAnalytics and crashReporting. The publisher has no start and is not listed.
std::vector<LocalServices::Start> LocalServices::Starts() const {
    std::vector<Start> starts;
    for (const std::string& name : started) starts.push_back({name, true});
    for (const char* name : {kAdMediation, kSocial, kGameAnalytics, kCrashReporting, kAttribution}) {
        if (std::find(started.begin(), started.end(), name) == started.end()) starts.push_back({name, false});
    }
    return starts;
}

// Puts the switches back to their defaults and drops the stored callbacks and the list of starts.
// The instance stays at its address, and events held by AnalyticsSink are not touched.
void LocalServices::Reset() {
    *this = LocalServices{};
}

// Does nothing until the social service's Init has stored a handler.
void LocalServices::SocialShowsGame(bool isGameShown) {
    if (socialHideGame) socialHideGame(isGameShown);
}

}  // namespace epochs
