#include "platform/sdl/SdlAudio.hpp"

#include <gtest/gtest.h>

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

TEST(SdlAudio, WithoutADeviceItIsSilentAndSaysSoOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    headless::RecordingLog log;
    SdlAudio audio(&log);
    EXPECT_FALSE(audio.open());
    audio.Play("Bang");
    EXPECT_FALSE(audio.IsPlaying());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no audio device"), std::string::npos) << log.lines[0];
}

// SDL's dummy driver takes samples as a real device would, without making a sound.
TEST(SdlAudio, AClipPlaysOnTheDummyDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    headless::RecordingLog log;
    SdlAudio audio(&log);
    ASSERT_TRUE(audio.open()) << (log.lines.empty() ? "" : log.lines[0]);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(audio.IsPlaying());
    audio.Play("Fail");
    // The clip lasts 0.8 s; the device has at most taken a few buffers by now.
    EXPECT_TRUE(audio.IsPlaying());
    audio.Play("NoSuchClip");
    EXPECT_TRUE(audio.IsPlaying());
}

}  // namespace
}  // namespace epochs::sdl
