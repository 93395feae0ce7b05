// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/DataFolder.hpp"
#include "engine/Json.hpp"
#include "engine/World.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/services/AdMediationHandler.hpp"
#include "game/services/AnalyticsSink.hpp"
#include "game/services/AttributionHandler.hpp"
#include "game/services/CrashAnalyticsHandler.hpp"
#include "game/services/EventHandler.hpp"
#include "game/services/GameAnalyticsHandler.hpp"
#include "game/services/InitSdks.hpp"
#include "game/services/LocalServices.hpp"
#include "game/services/ServiceSettings.hpp"
#include "game/services/SocialSdkHandler.hpp"
#include "platform/headless/RecordingServices.hpp"

namespace epochs::testing {
namespace {

using Started = std::vector<std::pair<std::string, bool>>;

// Reads the services from the game's own dump, in the order listed there. Started is a vector, so
// comparing it checks the order of the starts along with their outcome.
Started ServicesIn(const headless::HeadlessGame& game) {
    Started starts;
    const auto dump = engine::json::Parse(game.Dump());
    for (const auto& entry : dump->at("services"))
        starts.emplace_back(entry.at("name").get<std::string>(), entry.at("started").get<bool>());
    return starts;
}

// Joins service and event into one string, so that a single comparison shows who received what,
// and in which order.
std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : AnalyticsSink::Recorded())
        names.push_back(event.service + "/" + event.event);
    return names;
}

// Runs a headless game against the local services. A test sets adReports and crashStatus before it
// calls Start, which hands them on ahead of the first frame; changing them later has no effect
// until the next Start. A second Start within a test uses the same folder again.
class ServicesTest : public ::testing::Test {
  protected:
    void Start(engine::Log* serviceCalls = nullptr) {
        game = StartGame(folder.path());
        // The switches are the stand-ins' answers; a new game resets them, so they are set before the
        // first frame, when the services start. So is the echo of what they are sent.
        if (serviceCalls != nullptr) AnalyticsSink::EchoTo(serviceCalls);
        LocalServices::Instance().adMediationReportsInitialised = adReports;
        LocalServices::Instance().crashDependencyStatus = crashStatus;
        game->Frames(2);
    }
    // The local services are one shared instance, so answers set here would carry over into the
    // next test without this.
    void TearDown() override { LocalServices::Instance().Reset(); }

    TempFolder folder;
    // Declared after folder and so destroyed before it: the game is gone by the time its folder
    // is.
    std::unique_ptr<headless::HeadlessGame> game;
    bool adReports = true;
    std::string crashStatus = CrashReportingService::kAvailable;
};

TEST_F(ServicesTest, TheServicesStartInOrderAndTheAttributionWaitsForTheAds) {
    Start();
    // The ads have reported, so the attribution comes directly after them.
    EXPECT_EQ(ServicesIn(*game), (Started{{"adMediation", true},
                                          {"attribution", true},
                                          {"social", true},
                                          {"gameAnalytics", true},
                                          {"crashReporting", true}}));
    EXPECT_NE(LogLine(*game, "Crash reporting is ready"), "");

    adReports = false;
    crashStatus = "UnavailableOther";
    // Start builds the new game before the assignment would destroy the old one. Resetting first
    // keeps the two from existing side by side.
    game.reset();
    Start();
    // Without the ads' report the attribution drops from second place to last and is not started,
    // while the social service and the game analytics go ahead. The crash reporting keeps its
    // place but fails on its own status.
    EXPECT_EQ(ServicesIn(*game), (Started{{"adMediation", true},
                                          {"social", true},
                                          {"gameAnalytics", true},
                                          {"crashReporting", false},
                                          {"attribution", false}}));
    EXPECT_NE(LogLine(*game, "Could not resolve all crash reporting dependencies: UnavailableOther"), "");
}

TEST_F(ServicesTest, TheServicesLiveThroughTheSceneLoadAndASecondStarterGoes) {
    Start();
    // Long enough to get past the start screen, so the checks below run after a scene change that
    // ordinary objects do not survive.
    game->Wait(2.5);
    ASSERT_EQ(game->world().activeScene(), 1);
    ASSERT_NE(InitSdks::Instance, nullptr);
    ASSERT_NE(EventHandler::Instance, nullptr) << "the handlers last the run with InitSdks";
    InitSdks* first = InitSdks::Instance;
    // The second starter has to remove its whole object within one frame and leave Instance
    // pointing at the first.
    auto& second = game->world().CreateObject("InitSdks");
    second.AddComponent<InitSdks>();
    game->Frames(1);
    EXPECT_EQ(InitSdks::Instance, first);
    EXPECT_EQ(game->world().FindAll("InitSdks").size(), 1u);
}

TEST_F(ServicesTest, ALevelCompleteGoesToBothAnalyticsOnlyWhileTheServicesAreOn) {
    Start();
    // Drops whatever was recorded during the start, so that the indexes below count from this
    // call.
    AnalyticsSink::Clear();
    EventHandler::Instance->LevelComplete(4);
    ASSERT_EQ(EventNames(),
              (std::vector<std::string>{"publisher/levelComplete", "gameAnalytics/Level_Completed"}));
    const AnalyticsEvent& publisher = AnalyticsSink::Recorded()[0];
    EXPECT_EQ(publisher.parameters[0].second.get<std::int64_t>(), 4);
    EXPECT_EQ(publisher.parameters[1].second.get<std::int64_t>(), 1);
    EXPECT_EQ(publisher.parameters[2].second.get<std::string>(), "Level");
    EXPECT_EQ(publisher.parameters[3].second.get<std::string>(), "Level");
    // The level goes out as an integer to the publisher and as a floating-point number to the game
    // analytics.
    EXPECT_EQ(AnalyticsSink::Recorded()[1].parameters[0].second.get<double>(), 4.0);
    EXPECT_NE(LogLine(*game, "LevelNumberComplete=4"), "");

    AnalyticsSink::Clear();
    // A custom event goes to the game analytics alone, unlike a completed level.
    EventHandler::Instance->CustomEvent("Tried", 2.5f);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"gameAnalytics/Tried"}));
    EXPECT_NE(LogLine(*game, "Tried_____2.5"), "");

    AnalyticsSink::Clear();
    // The switch is read at the moment of each call, so turning it off in a running game silences
    // both methods at once.
    InitSdks::Instance->isSdkOpen = false;
    EventHandler::Instance->LevelComplete(5);
    EventHandler::Instance->CustomEvent("Tried", 1.0f);
    EXPECT_TRUE(EventNames().empty());
    EventHandler::Instance->PowerUp("Ancient", "Wheel");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"publisher/powerUpUsed"}))
        << "sent whatever the switch";
}

TEST(ServicesSwitch, WithTheSwitchOffNoServiceStarts) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "on" : "off");
        // Clears the starts of the round before, so the loop below sees only those of this world.
        LocalServices::Instance().Reset();
        engine::World world;
        world.BeginBuild();
        auto& sdks = world.CreateObject("InitSdks");
        sdks.AddComponent<AttributionHandler>();
        sdks.AddComponent<AdMediationHandler>();
        sdks.AddComponent<GameAnalyticsHandler>();
        sdks.AddComponent<SocialSdkHandler>();
        sdks.AddComponent<CrashAnalyticsHandler>();
        // The switch must be set before the first Step, when the services start; turned later, it
        // would come too late for them.
        sdks.AddComponent<InitSdks>().isSdkOpen = open;
        world.EndBuild();
        world.Step(1.0f / 60.0f);
        for (const auto& start : LocalServices::Instance().Starts())
            EXPECT_EQ(start.started, open) << start.name;
    }
    LocalServices::Instance().Reset();
}

TEST_F(ServicesTest, WhileTheSocialServiceCoversTheGameTheGameStandsStill) {
    Start();
    game->Wait(2.5);
    const double before = game->world().time();
    // The clock is compared for exact equality after 30 frames: frames still run, but none of them
    // may add any time.
    LocalServices::Instance().SocialShowsGame(false);
    game->Frames(30);
    EXPECT_EQ(game->world().time(), before);
    LocalServices::Instance().SocialShowsGame(true);
    game->Frames(30);
    EXPECT_GT(game->world().time(), before);
}

TEST_F(ServicesTest, TheCrashTestReportsAfterAMinuteThenEveryTenSeconds) {
    Start();
    CrashAnalyticsHandler& crash = *CrashAnalyticsHandler::Instance;
    // Called with the test switched off, this must not leave a timer behind.
    crash.TestCrashAnalytic();
    AnalyticsSink::Clear();
    game->Wait(59.0);
    EXPECT_TRUE(EventNames().empty()) << "nothing while the test is off";

    crash.isCrashTestOpen = true;
    crash.TestCrashAnalytic();
    // A timer left by the first call would go off during this wait, since 59 seconds of it have
    // already passed. The silence up to here therefore covers that call too.
    game->Wait(CrashAnalyticsHandler::kFirstTestDelay - 0.1);
    EXPECT_TRUE(EventNames().empty());
    // Steps from 0.1 seconds before the first report to 0.1 after it, which pins the delay without
    // relying on an exact frame.
    game->Wait(0.2);
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"crashReporting/fatalException"}));
    EXPECT_EQ(AnalyticsSink::Recorded()[0].parameters[0].second.get<std::string>(),
              "Test exception please ignore");
    EXPECT_NE(LogLine(*game, "Tested"), "");
    // Two more intervals add two reports to the first, which makes three.
    game->Wait(2 * CrashAnalyticsHandler::kTestInterval);
    EXPECT_EQ(EventNames().size(), 3u);
}

// A token and a key of the right forms, as a deployment would give them.
const std::string kToken = "q7x2k9m4w1z8";
// 40 + 1 + 45 = 86 characters, the same length as the key the settings test puts in its file.
const std::string kKey = std::string(40, 'K') + "_" + std::string(45, '7');

TEST(ServiceSettingsTest, TheSecretsComeFromTheEnvironmentThenTheFileThenPlaceholders) {
    TempFolder folder;
    const engine::DataFolder data(folder.path());
    const std::string fileToken = "filetoken123";
    const std::string fileKey = std::string(86, 'f');
    // A null envToken or envKey stands for a variable that is not set, and an empty file for no
    // settings file at all. The last field is the number of problems that loading has to report.
    struct Case {
        const char* name;
        const char* envToken;
        const char* envKey;
        std::string file;
        std::string token;
        std::string key;
        std::size_t problems;
    };
    const std::string goodFile =
        R"({"attributionAppToken":")" + fileToken + R"(","adSdkKey":")" + fileKey + R"("})";
    // Token and key are settled separately. With a bad token in the environment and no key there,
    // both come from the file, but only the token counts as a problem. Two bad values in the file
    // give two problems, while a file that cannot be parsed gives one for both.
    const std::vector<Case> cases = {
        {"nothing given", nullptr, nullptr, "", ServiceSettings::PlaceholderToken(),
         ServiceSettings::PlaceholderKey(), 0},
        {"the file", nullptr, nullptr, goodFile, fileToken, fileKey, 0},
        {"the environment first", kToken.c_str(), kKey.c_str(), goodFile, kToken, kKey, 0},
        {"a bad environment value falls to the file", "TOO-SHORT", nullptr, goodFile, fileToken, fileKey, 1},
        {"bad file values fall to placeholders", nullptr, nullptr,
         R"({"attributionAppToken":"UPPER0000000","adSdkKey":"short"})", ServiceSettings::PlaceholderToken(),
         ServiceSettings::PlaceholderKey(), 2},
        {"a damaged file", nullptr, nullptr, "{not json", ServiceSettings::PlaceholderToken(),
         ServiceSettings::PlaceholderKey(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the folder, so the file of the case before has to go. Removing a file
        // that is not there is no error.
        std::filesystem::remove(folder.path() / ServiceSettings::kFileName);
        if (!c.file.empty()) WriteText(folder.path() / ServiceSettings::kFileName, c.file);
        // Stands in for the process environment, so variables set on the machine cannot change the
        // outcome.
        const auto environment = [&](const char* name) -> const char* {
            return std::string(name) == ServiceSettings::kTokenVariable ? c.envToken : c.envKey;
        };
        std::vector<std::string> problems;
        const ServiceSettings settings = ServiceSettings::Load(&data, environment, problems);
        EXPECT_EQ(settings.appToken, c.token);
        EXPECT_EQ(settings.sdkKey, c.key);
        EXPECT_EQ(problems.size(), c.problems);
        for (const std::string& problem : problems) {
            // A problem may say what is wrong but must not quote the value. The closing quote in
            // the last one makes it match the value as written in the file, not the plain word in
            // a message.
            for (const char* secret : {"TOO-SHORT", "UPPER0000000", "short\""})
                EXPECT_EQ(problem.find(secret), std::string::npos) << problem;
        }
    }
    // The placeholders must have the right form themselves, as they are used wherever a real value
    // would be.
    EXPECT_TRUE(ServiceSettings::IsToken(ServiceSettings::PlaceholderToken()));
    EXPECT_TRUE(ServiceSettings::IsKey(ServiceSettings::PlaceholderKey()));
}

TEST(ServiceSettingsTest, AFileThatIsNoSettingsIsNeverReadWholeNorWaitedOn) {
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> plants = {
        {"two gigabytes",
         [](const std::filesystem::path& file) {
             // resize_file needs an existing file, so an empty one is written first.
             WriteText(file, "");
             // 2 * 2^30 = 2147483648 bytes, one more than a 32-bit int can hold, hence the
             // unsigned long long. Only the length is set; no content is written.
             std::filesystem::resize_file(file, 2ull << 30);
         }},
        {"a FIFO", [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0644); }},
    };
    // Opening a FIFO to read normally blocks until someone opens it to write. Nobody does here, so
    // a plain open would hang the test rather than fail it.
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const engine::DataFolder data(folder.path());
        plant(folder.path() / ServiceSettings::kFileName);
        std::vector<std::string> problems;
        // The environment gives nothing, so the file is the only source left before the
        // placeholders.
        const ServiceSettings settings = ServiceSettings::Load(
            &data, [](const char*) -> const char* { return nullptr; }, problems);
        EXPECT_EQ(settings.sdkKey, ServiceSettings::PlaceholderKey());
        // Ends the test on a wrong count, because the next check reads the first entry.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(std::string("cannot read ") +
                                   (folder.path() / ServiceSettings::kFileName).string()),
                  std::string::npos)
            << problems[0];
    }
}

TEST_F(ServicesTest, NoKeyTextReachesTheLogTheDumpOrAnyFile) {
    ::setenv(ServiceSettings::kTokenVariable, kToken.c_str(), 1);
    // The token comes through the environment and the key through the file, so both ways in are
    // covered.
    WriteText(folder.path() / ServiceSettings::kFileName, R"({"adSdkKey":")" + kKey + R"("})");
    headless::RecordingLog calls;
    Start(&calls);
    ::unsetenv(ServiceSettings::kTokenVariable);
    // Makes sure that the real values are in use. With placeholders loaded, the searches below
    // would find nothing and prove nothing.
    ASSERT_EQ(InitSdks::Instance->settings.appToken, kToken);
    ASSERT_EQ(InitSdks::Instance->settings.sdkKey, kKey);
    game->Wait(3.0);
    EventHandler::Instance->LevelComplete(2);
    // The dump needs the running game, while the files are read after Quit so that whatever it
    // writes by then is searched too.
    const std::string dump = game->Dump();
    game->Quit();
    // calls is local to this test, so the sink must let go of it before it is destroyed.
    AnalyticsSink::EchoTo(nullptr);
    // Shows that the echo did record service calls, so searching those lines means something.
    EXPECT_NE(std::find(calls.lines.begin(), calls.lines.end(), "attribution: started"), calls.lines.end());

    std::vector<std::pair<std::string, std::string>> texts = {{"dump", dump}};
    for (const std::string& line : game->log.lines) texts.emplace_back("log", line);
    for (const std::string& line : calls.lines) texts.emplace_back("service calls", line);
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        // The settings file holds the key on purpose and is the one file left out of the search.
        if (file.path().filename() == ServiceSettings::kFileName) continue;
        texts.emplace_back(file.path().filename().string(), *ReadText(file.path()));
    }
    for (const auto& [where, text] : texts) {
        EXPECT_EQ(text.find(kToken), std::string::npos) << where;
        EXPECT_EQ(text.find(kKey), std::string::npos) << where;
    }
}

}  // namespace
}  // namespace epochs::testing
