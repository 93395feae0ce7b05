// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlAudio.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/RecordingServices.hpp"

namespace epochs::sdl {
namespace {

// Sets an environment variable for the life of a test, then puts back what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

double clockNow = 0.0;
double TestClock() {
    return clockNow;
}

TEST(SdlAudio, WithoutADeviceItIsSilentAndSaysSoOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    headless::RecordingLog log;
    SdlAudio audio(&log, &TestClock);
    EXPECT_FALSE(audio.open());
    audio.Play("Bang");
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_EQ(audio.SecondsUntilRest(), SdlAudio::kNever);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no audio device"), std::string::npos) << log.lines[0];
}

// ALSA with no device it can open: an empty configuration has no default PCM, on any machine. Its
// library's complaints reach the log, not the terminal that started the game.
TEST(SdlAudio, AlsaFindingNoDeviceWritesToTheLogNotToStandardError) {
    if (!AlsaMessagesToLog(nullptr).active()) GTEST_SKIP() << "no ALSA library";
    char config[] = "/tmp/epochs-alsa-XXXXXX";
    const int file = ::mkstemp(config);
    ASSERT_GE(file, 0);
    ::close(file);
    ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    ScopedEnv alsa("ALSA_CONFIG_PATH", config);
    headless::RecordingLog log;
    ::testing::internal::CaptureStderr();
    {
        SdlAudio audio(&log, &TestClock);
        EXPECT_FALSE(audio.open());
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    ::unlink(config);
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    std::string all;
    for (const std::string& line : log.lines) all += line + "\n";
    EXPECT_NE(all.find("no audio device"), std::string::npos) << all;
}

// SDL's dummy driver takes samples as a real device would, without making a sound.
TEST(SdlAudio, AClipPlaysOnTheDummyDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    headless::RecordingLog log;
    SdlAudio audio(&log, &TestClock);
    ASSERT_TRUE(audio.open()) << (log.lines.empty() ? "" : log.lines[0]);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(audio.IsPlaying());
    audio.Play("Fail");
    // The clip lasts 0.8 s; the device has at most taken a few buffers by now.
    EXPECT_TRUE(audio.IsPlaying());
    audio.Play("NoSuchClip");
    EXPECT_TRUE(audio.IsPlaying());
}

// A silent device still wakes for every buffer, so it is closed after a while and opened for the next clip.
TEST(SdlAudio, ASilentDeviceRestsAndTheNextClipOpensItAgain) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    headless::RecordingLog log;
    clockNow = 100.0;
    SdlAudio audio(&log, &TestClock);
    ASSERT_TRUE(audio.open());
    EXPECT_DOUBLE_EQ(audio.SecondsUntilRest(), SdlAudio::kRestAfterSilence);
    clockNow += SdlAudio::kRestAfterSilence - 0.01;
    audio.RestIfSilent();
    EXPECT_TRUE(audio.open());
    clockNow += 0.01;
    audio.RestIfSilent();
    EXPECT_FALSE(audio.open());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the subsystem's device-watching thread lives on";
    EXPECT_EQ(audio.SecondsUntilRest(), SdlAudio::kNever);

    audio.Play("NoSuchClip");
    EXPECT_FALSE(audio.open()) << "a clip that does not exist opened the device";
    audio.Play("Fail");
    ASSERT_TRUE(audio.open());
    EXPECT_TRUE(audio.IsPlaying());
    // The rest counts from the clip's end (it lasts 0.8 s), and never cuts a clip that still plays.
    EXPECT_NEAR(audio.SecondsUntilRest(), SdlAudio::kRestAfterSilence + 0.8, 0.01);
    clockNow += 60.0;
    audio.RestIfSilent();
    EXPECT_TRUE(audio.open());
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

}  // namespace
}  // namespace epochs::sdl
