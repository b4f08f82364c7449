/*
 * Follows a score from its text to decoded audio. The fixture writes the text to a temporary
 * folder, readScores and synthesise turn it into samples, and the tests measure pitch, length and
 * loudness on those samples, so no recordings are kept for comparison. One test bakes the product
 * of planSounds and lets SDL_mixer decode it on SDL's dummy driver, which needs no sound card.
 * Mistakes in a score must surface as a runtime_error with the file and line.
 */
#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "tests/support/TempDir.h"
#include "tools/pack/sound/Sounds.h"
#include "tools/pack/sound/Synth.h"

namespace pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SoundTest : public testing::Test {
protected:
    std::string folderWith(const std::string& text) {
        mDir.write("a.snd", text + "\ninstrument sine release=0.01");
        return mDir.path();
    }

    std::vector<float> play(const std::string& text) { return synthesise(readScores(folderWith(text)).at(0))[0]; }

    TempDir mDir;
};

int countCycles(const std::vector<float>& samples, double from, double to) {
    int cycles = 0;
    // A cycle counts where a sample below zero is followed by one at or above it, so silence gives
    // 0. The index starts one late because each step looks back at i - 1.
    for (auto i = static_cast<std::size_t>(from * kSampleRate) + 1; i < to * kSampleRate; ++i) {
        cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
    }
    return cycles;
}

TEST_F(SoundTest, NotesHaveTheirPitchAndTime) {
    // At tempo 120 a step lasts half a second: A4 and its hold fill the first second, the bar line
    // takes no time, the rest runs to 1.5 s and Bb3, on the continued line, to 2 s.
    const std::vector<float> samples = play("sound a.mp3 tempo=120 reverb=0 peak=0.4\nsine A4 - | .\n+ Bb3");
    EXPECT_NEAR(countCycles(samples, 0, 1), 440, 1);
    // The window opens 0.05 s into the rest, because the release of 0.01 s still sounds after the
    // note's end.
    EXPECT_EQ(countCycles(samples, 1.05, 1.45), 0);
    EXPECT_NEAR(countCycles(samples, 1.5, 2), 233 / 2, 1);
    EXPECT_NEAR(*std::ranges::max_element(samples), 0.4, 0.001);
    EXPECT_NEAR(samples.size(), 2 * kSampleRate, 0.02 * kSampleRate);
}

TEST_F(SoundTest, ALoopRepeatsShortTracksAndRingsOnIntoItsStart) {
    // The second track makes the loop two seconds long, and the first, half as long, plays twice.
    // A2 has 110 Hz, so its last half second holds 55 cycles, and the release that wraps round to
    // the start holds 22 in 0.2 s.
    const std::vector<float> samples = play("sound a.mp3 loop=1 reverb=0\nsine step=0.5 release=0.3 . A2\nsine . .");
    ASSERT_EQ(samples.size(), 2u * kSampleRate);
    EXPECT_NEAR(countCycles(samples, 1.5, 2), 55, 1);
    EXPECT_NEAR(countCycles(samples, 0, 0.2), 22, 1);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
}

// A sound that starts or stops away from silence clicks there.
TEST_F(SoundTest, EveryShippedSoundStartsAndEndsInSilence) {
    constexpr float kQuiet = 1e-4f;
    const std::vector<Score> scores = readScores(std::filesystem::path(LUMO_CONTENT_DIR) / "sounds");
    ASSERT_FALSE(scores.empty());
    for (const Score& score : scores) {
        for (const std::vector<float>& side : synthesise(score)) {
            EXPECT_LT(std::abs(side.front()), kQuiet) << score.name;
            EXPECT_LT(std::abs(side.back()), kQuiet) << score.name;
        }
    }
}

TEST_F(SoundTest, TheMixerDecodesALoopWithoutPadding) {
    const Products sounds = planSounds(folderWith("sound a.mp3 loop=1\nsine noise=0.2 A4"));
    const std::string bytes = sounds.at(0).bake();
    // Noise must not differ between two bakes of the same sound.
    EXPECT_EQ(bytes, sounds[0].bake());

    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Mix_Chunk* chunk = Mix_LoadWAV(mDir.write("a.mp3", bytes).c_str());
    // One second in stereo at 16 bits. MP3 coding tends to add silence at the ends, which would
    // show here as extra bytes. A chunk that failed to load counts as 0.
    EXPECT_EQ(chunk ? chunk->alen : 0, kSampleRate * 2 * sizeof(Sint16));
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_Quit();
}

TEST_F(SoundTest, ChangingAnInstrumentChangesTheRecipe) {
    const auto recipeWith = [&](const std::string& setting) {
        return planSounds(folderWith("instrument own " + setting + "\nsound a.mp3\nown A4")).at(0).recipe;
    };
    EXPECT_NE(recipeWith("decay=1"), recipeWith("decay=2"));
}

TEST_F(SoundTest, MistakesNameTheirLine) {
    // The last two mistakes concern a whole sound, so no line is expected of them. Two steps do
    // not go evenly into a loop of three.
    const std::pair<std::string, std::string> cases[] = {
        {"sine A4", "a.snd:1: there is no sound above"},
        {"sound a.mp3\ntuba A4", "a.snd:2: no instrument 'tuba'"},
        {"sound a.mp3\nsine A4\n+ H4", "a.snd:3: 'H4' is not a note"},
        {"sound a.mp3 speed=2", "a.snd:1: no setting 'speed'"},
        {"sound a.mp3\nsine step=0 A4", "a.snd:2: step, attack and release"},
        {"sound a.mp3\nsine . .", "silent"},
        {"sound a.mp3 loop=1\nsine A4 A4 A4\nsine A4 A4", "does not divide the loop"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { play(mistake.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }

    // The sound that a.snd opens must not carry over into the next file.
    mDir.write("b.snd", "sine A4");
    EXPECT_THAT([&] { play("sound a.mp3\nsine A4"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("b.snd:1: there is no sound above")));
}

}  // namespace
}  // namespace pack
