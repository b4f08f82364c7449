/*
 * Plays a silent wave through Audio, once on SDL's dummy driver and once without a device. Both
 * runs must report the same playing state, heard effects and missing files, so callers needn't
 * know whether there is a device.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/service/Audio.h"
#include "tests/support/ServiceTest.h"
#include "tests/support/Wave.h"

namespace {

using engine::Audio;
using testing::ElementsAre;
using namespace std::string_literals;

const std::string kWave = silentWave();

class AudioTest : public ServiceTest, public testing::WithParamInterface<bool> {
protected:
    AudioTest() {
        ::setenv("SDL_AUDIODRIVER", hasDevice() ? "dummy" : "none", 1);
        EXPECT_EQ(Audio::openDevice(), hasDevice());
        pack.write("tune.wav", kWave);
        pack.write("damaged.wav", "RIFF");
    }

    static bool hasDevice() { return GetParam(); }
};

TEST_P(AudioTest, MusicPausesResumesAndIsReplaced) {
    // There is no music yet, so resuming must not make any appear to play.
    Audio::resumeMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
    Audio::playMusic("tune.wav", true);
    Audio::pauseMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
    Audio::resumeMusic();
    EXPECT_TRUE(Audio::isMusicPlaying());

    // The pause belongs to the old tune and must not hold back its replacement.
    Audio::pauseMusic();
    Audio::playMusic("tune.wav", true);
    EXPECT_TRUE(Audio::isMusicPlaying());

    // A file that can't be found still ends the current tune.
    Audio::playMusic("gone.mp3", true);
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_THAT(missing, ElementsAre("gone.mp3"));
}

TEST_P(AudioTest, AnEffectIsHeardOrReported) {
    std::vector<std::string> heard;
    Audio::setEffectListener([&](std::string_view file) { heard.emplace_back(file); });
    Audio::playEffect("tune.wav", true);
    Audio::playEffect("gone.mp3", false);
    EXPECT_THAT(heard, ElementsAre("tune.wav"));
    EXPECT_THAT(missing, ElementsAre("gone.mp3"));

    // The damaged file exists but holds four bytes, so reporting it takes an attempt to decode it.
    // This is checked with a device only.
    if (!hasDevice()) return;
    Audio::playEffect("damaged.wav", false);
    Audio::playMusic("damaged.wav", false);
    EXPECT_THAT(missing, ElementsAre("gone.mp3", "damaged.wav", "damaged.wav"));
}

INSTANTIATE_TEST_SUITE_P(, AudioTest, testing::Bool(), [](const auto& run) { return run.param ? "Device" : "Silent"; });

}  // namespace
