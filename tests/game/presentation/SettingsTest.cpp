// SPDX-License-Identifier: MIT
#include "game/presentation/SettingsButton.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Json.hpp"
#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/presentation/HapticManager.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

// Records the name of every clip it is asked to play. It never becomes busy by itself; each case
// sets the playing flag to imitate a sound that is still running.
class FakeSource : public engine::AudioSource {
  public:
    void Play(std::string_view clip) override { played.emplace_back(clip); }
    bool IsPlaying() const override { return playing; }
    std::vector<std::string> played;
    bool playing = false;
};

class CountingPulses : public engine::Haptics {
  public:
    void SelectionPulse() override { ++pulses; }
    int pulses = 0;
};

// Every sound and every haptic the game makes goes through these two calls; the player's two settings
// and a busy source decide what comes out.
TEST(SoundAndHapticGating, OneTableForEverySoundAndTheMergePulse) {
    // Only a marker for the table: the loop branches on it and calls HapticManager directly, so it
    // never reaches PlaySound.
    constexpr auto kDirectPulse = static_cast<SoundTypes>(-1);  // the merge's own HapticManager call
    struct Case {
        SoundTypes sound;
        bool soundOn;
        bool vibrationOn;
        bool sourceBusy;
        const char* clip;  // empty for none
        int pulses;
    };
    // Three rules can be read from the rows. Blub never pulses, the other named sounds do. A muted
    // or busy source holds back a sound's pulse along with its clip, even with vibration on. The
    // direct pulse asks for the vibration setting alone, so it comes with the sound off as well. A
    // value without a clip, such as 9, does nothing.
    const std::vector<Case> cases = {
        {SoundTypes::Bang, true, true, false, "Bang", 1},
        {SoundTypes::Button, true, true, false, "Button", 1},
        {SoundTypes::CardUp, true, true, false, "CardUp", 1},
        {SoundTypes::Fail, true, true, false, "Fail", 1},
        {SoundTypes::Woosh, true, true, false, "Woosh", 1},
        {SoundTypes::Blub, true, true, false, "Blub", 0},
        {SoundTypes::Woosh, true, false, false, "Woosh", 0},
        {SoundTypes::Blub, true, false, false, "Blub", 0},
        {SoundTypes::Woosh, false, true, false, "", 0},
        {SoundTypes::Blub, false, true, false, "", 0},
        {SoundTypes::CardUp, false, false, false, "", 0},
        {SoundTypes::CardUp, true, true, true, "", 0},
        {SoundTypes::Blub, true, true, true, "", 0},
        {static_cast<SoundTypes>(9), true, true, false, "", 0},
        {kDirectPulse, true, true, false, "", 1},
        {kDirectPulse, false, true, false, "", 1},
        {kDirectPulse, true, false, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sound " << static_cast<int>(c.sound) << ", settings "
                                          << c.soundOn << c.vibrationOn << ", busy " << c.sourceBusy);
        // New fakes for each case keep the counts separate. They are declared before the world
        // that uses them, so they are destroyed after it.
        FakeSource source;
        source.playing = c.sourceBusy;
        CountingPulses haptics;
        engine::Services services;
        services.audio = &source;
        services.haptics = &haptics;
        engine::World world(services);
        world.CreateObject("AudioManager").AddComponent<AudioManager>();
        // PlaySound finds its haptics through this static pointer as well as the world's services,
        // so it is aimed at this case's counter.
        HapticManager::haptics = &haptics;
        GameDatas::gameDataReso().soundSetting = c.soundOn;
        GameDatas::gameDataReso().vibrationSetting = c.vibrationOn;

        if (c.sound == kDirectPulse) {
            HapticManager::SelectionHaptic();
        } else {
            PlaySound(c.sound);
        }
        // The whole list is compared, so a clip that played twice fails just like a wrong one.
        EXPECT_EQ(source.played, std::string(c.clip).empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{c.clip});
        EXPECT_EQ(haptics.pulses, c.pulses);
        // The counter dies at the end of this pass, and the static pointer would be left pointing
        // at it.
        HapticManager::haptics = nullptr;
    }
    // The cases wrote to game data shared by the process; reloading it keeps the last row's
    // settings, vibration off, out of later tests.
    GameDatas::ReloadShipped();
}

class SettingsMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteText(folder.path() / "saveData.json", R"({"tutorialComplete":true})");
        game = StartGame(folder.path());
        ReachIdleGameScene(*game);
    }
    // Looked up anew on each call, because a test may replace the game and with it every object of
    // its world.
    SettingsButton& menu() { return *game->world().Find("SettingsMenu")->GetComponent<SettingsButton>(); }
    std::string_view played() {
        return game->world().Find("SettingsMenu")->GetComponent<engine::Animator>()->currentState();
    }
    // The tests rely on Find passing over hidden objects: a null result stands for "not on
    // screen", not only for "does not exist".
    bool Shown(const char* name) { return game->world().Find(name) != nullptr; }
    engine::json::Value Settings() { return engine::json::Parse(game->Dump())->at("settings"); }

    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(SettingsMenu, TheButtonOpensAndClosesAndAMoveClosesIt) {
    EXPECT_FALSE(menu().settingActive);
    EXPECT_FALSE(Shown("SoundToggle")) << "a closed menu's toggles cannot be pressed";
    // RunLines returns an empty string on success, so any text here means the click was refused.
    EXPECT_NE(RunLines(*game, "click SoundToggle"), "");

    ASSERT_EQ(RunLines(*game, "click Settings"), "");
    EXPECT_EQ(played(), "Open");
    EXPECT_TRUE(menu().settingActive);
    EXPECT_TRUE(Settings().at("open").get<bool>());
    EXPECT_TRUE(Shown("SoundToggle"));
    // The flag and the animation change with the click, but the toggles go only when the closing
    // animation has ended, hence the wait.
    ASSERT_EQ(RunLines(*game, "click Settings\nwait 0.5"), "");
    EXPECT_EQ(played(), "Close");
    EXPECT_FALSE(menu().settingActive);
    EXPECT_FALSE(Shown("SoundToggle")) << "hidden once the close has played";

    ASSERT_EQ(RunLines(*game, "click Settings"), "");
    // Raises the end of a round directly, so the menu's reaction is tested without needing a legal
    // move on the board.
    SourceManager::NextRoundAction.Raise();
    EXPECT_EQ(played(), "Close") << "the end of a round closes an open menu";
    EXPECT_FALSE(menu().settingActive);

    // Puts the animator into Open behind the menu's back while settingActive stays false. If the
    // round's end played Close regardless of the flag, the state would change and show it.
    game->world().Find("SettingsMenu")->GetComponent<engine::Animator>()->Play("Open");
    SourceManager::NextRoundAction.Raise();
    EXPECT_EQ(played(), "Open") << "a closed menu plays nothing on a move";
}

// Drawn 0.44 across, the round buttons answer a fingertip up to a third of a unit from their centre:
// 22 CSS px on a 360 px wide phone.
TEST_F(SettingsMenu, TheRoundButtonsAnswerAFingertipBesideThem) {
    struct Case {
        const char* button;
        float dx, dy;
        bool answers;
    };
    // The reach counts for each axis by itself: (-0.3, 0.3) is 0.42 from the centre and still
    // answers, while (-0.36, 0) is nearer and does not. The area is therefore a square and not a
    // circle.
    for (const Case c : {Case{"Settings", 0.3f, 0.0f, true}, Case{"Settings", -0.3f, 0.3f, true},
                         Case{"Settings", -0.36f, 0.0f, false}, Case{"RestartMenu", 0.0f, -0.3f, true},
                         Case{"RestartMenu", -0.3f, 0.3f, true}, Case{"RestartMenu", -0.36f, 0.0f, false}}) {
        const std::string button = c.button;
        SCOPED_TRACE(button + " " + std::to_string(c.dx) + " " + std::to_string(c.dy));
        const engine::Vec3 centre = game->world().Find(button)->position();
        ASSERT_EQ(RunLines(*game, "tap " + std::to_string(centre.x + c.dx) + " " +
                                      std::to_string(centre.y + c.dy) + "\nwait 0.5"),
                  "");
        const bool settings = button == "Settings";
        // The two buttons show their success differently: Settings sets the menu's flag,
        // RestartMenu brings up a panel with a ContinueEra button.
        const bool opened = settings ? menu().settingActive : Shown("ContinueEra");
        EXPECT_EQ(opened, c.answers);
        if (!opened) continue;
        // Closes what the tap opened. Were the settings menu left open, the next tap on its button
        // would close it and be taken for a miss.
        ASSERT_EQ(RunLines(*game, settings ? "click Settings\nwait 0.5" : "click ContinueEra\nwait 0.5"), "");
    }
}

TEST_F(SettingsMenu, EachToggleFlipsItsSettingAndShowsOneIcon) {
    ASSERT_EQ(RunLines(*game, "click Settings\nwait 0.3"), "");
    struct Step {
        const char* toggle;
        bool sound;
        bool vibration;
    };
    // From both settings on, the four steps pass through all four combinations and end where they
    // began, so each toggle is tried with the other one on and off.
    const std::vector<Step> steps = {{"SoundToggle", false, true},
                                     {"VibrationToggle", false, false},
                                     {"SoundToggle", true, false},
                                     {"VibrationToggle", true, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.toggle);
        ASSERT_EQ(RunLines(*game, std::string("click ") + step.toggle), "");
        EXPECT_EQ(GameDatas::gameDataReso().soundSetting, step.sound);
        EXPECT_EQ(GameDatas::gameDataReso().vibrationSetting, step.vibration);
        EXPECT_EQ(Settings().at("sound").get<bool>(), step.sound);
        EXPECT_EQ(Settings().at("vibration").get<bool>(), step.vibration);
        // Being unequal means exactly one of the two icons is shown; the next check says which.
        EXPECT_NE(Shown("SoundOn"), Shown("SoundOff"));
        EXPECT_EQ(Shown("SoundOn"), step.sound);
        EXPECT_NE(Shown("VibrationOn"), Shown("VibrationOff"));
        EXPECT_EQ(Shown("VibrationOn"), step.vibration);
    }
}

TEST_F(SettingsMenu, TheSettingsComeBackFromTheSaveFile) {
    ASSERT_EQ(RunLines(*game, "click Settings\nwait 0.3\nclick SoundToggle\nclick VibrationToggle"), "");
    // The save file is read only after quitting, and the old game is gone before the next one
    // starts on the same folder.
    game->Quit();
    const auto saved = engine::json::Parse(*ReadText(folder.path() / "saveData.json"));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->at("soundSetting").get<bool>());
    EXPECT_FALSE(saved->at("vibrationSetting").get<bool>());
    game.reset();

    game = StartGame(folder.path());
    ReachIdleGameScene(*game);
    EXPECT_FALSE(Settings().at("sound").get<bool>());
    EXPECT_FALSE(Settings().at("vibration").get<bool>());
    EXPECT_FALSE(Settings().at("open").get<bool>()) << "the menu starts closed each time";
    ASSERT_EQ(RunLines(*game, "click Settings\nwait 0.3"), "");
    EXPECT_TRUE(Shown("SoundOff")) << "the icons tell the stored settings from the start";
    EXPECT_TRUE(Shown("VibrationOff"));
    // Forgets whatever was played while the game started, so the check below covers the move
    // alone.
    game->audio.played.clear();
    ASSERT_EQ(RunLines(*game, "drag 1 4 1 3\nwait 1"), "");
    // Without this the silence below would prove nothing, since a refused drag makes no sound
    // either.
    ASSERT_NE(GridSystem::Instance->CellObject(1, 3), nullptr) << "the move was made";
    EXPECT_TRUE(game->audio.played.empty()) << "sound stays off in the continued game";
    EXPECT_EQ(game->haptics.pulses, 0);
}

}  // namespace
}  // namespace epochs::testing
