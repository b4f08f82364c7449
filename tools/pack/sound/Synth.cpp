/*
 * Renders a score into two channels of samples. For each note, playNote sums sine partials and
 * optional noise into a buffer of its own and shapes its loudness, and mixIn adds it to the shared
 * mix at the note's start. The finished mix then gets its reverberation, is folded onto itself if
 * it loops, is scaled to the wanted peak and, if it does not loop, loses its silent end. These
 * last steps depend on their order, as each one works on the levels or the length that the one
 * before left behind.
 */
#include "tools/pack/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <utility>

namespace pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// The room added after the last note for the echoes to die away in.
constexpr double kHallSeconds = 2.5;
// An MP3 that starts or ends in mid-wave ticks there, so every sound ends in silence, and a loop passes through it
// at its seam, too briefly to be heard.
constexpr double kSeamSeconds = 0.004;
constexpr double kVibratoHertz = 5.2;
// Well below half the sample rate of 44,100, above which a partial would fold back as a false
// lower tone.
constexpr double kHighestHertz = 12'000;
// A sample value, compared after the mix has been scaled to its peak.
constexpr float kSilence = 0.002f;

// Pitch changes slowly, so it is worked out once in this many samples.
constexpr std::size_t kBlock = 32;

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// The frequency of each block of a note.
std::vector<double> pitchCurve(const Voice& voice, int pitch, std::size_t samples) {
    // The extra entry covers an unfinished last block: 100 samples need 100 / 32 + 1 = 4 entries,
    // for samples 0, 32, 64 and 96. It also keeps i / kBlock in range for every sample i.
    std::vector<double> hertz(samples / kBlock + 1);
    for (std::size_t block = 0; block < hertz.size(); ++block) {
        const double time = static_cast<double>(block * kBlock) / kSampleRate;
        // The glide grows evenly over the note, whatever its length, while the vibrato takes half
        // a second to reach its full depth.
        const double bend = voice.glide * block / hertz.size() +
                            voice.vibrato * std::min(1.0, 2 * time) * std::sin(kTurn * kVibratoHertz * time);
        // Note 69 is 440 Hz and each 12 semitones double the frequency: 81 gives 880 Hz, 60 about
        // 261.6 Hz.
        hertz[block] = 440 * std::exp2((pitch + voice.transpose + bend - 69) / 12);
    }
    return hertz;
}

double fallPerSample(const Voice& voice, std::size_t partial) {
    // Multiplied in once per sample, this leaves 1/e, about 0.37, after the decay time. With a
    // decay of 0.6 s and a damping of 1, the third partial (index 2) falls 3 times as fast and
    // gets there in 0.2 s. Without a decay the damping has no effect.
    return voice.decay > 0 ? std::exp(-(1 + voice.damping * partial) / (voice.decay * kSampleRate)) : 1;
}

// A sine wave, as a point that is turned a little for each sample.
void addPartial(std::vector<float>& wave, const std::vector<double>& hertz, Voice::Partial partial, double fall) {
    // The point starts on the x axis and y is what is heard, so the wave begins at zero. Both
    // values live on from block to block, which keeps the wave unbroken when the pitch changes.
    double x = partial.level;
    double y = 0;
    for (std::size_t start = 0; start < wave.size(); start += kBlock) {
        const double frequency = hertz[start / kBlock] * partial.ratio;
        // The point rests during such a block, neither turning nor fading, and goes on from there
        // if the pitch comes down again.
        if (frequency > kHighestHertz) continue;
        // Scaling the rotation by the fall shrinks the circle a little with each turn, so the
        // decay costs no extra step per sample.
        const double cosine = fall * std::cos(kTurn * frequency / kSampleRate);
        const double sine = fall * std::sin(kTurn * frequency / kSampleRate);
        for (float& sample : std::span(wave).subspan(start, std::min(kBlock, wave.size() - start))) {
            sample += static_cast<float>(y);
            // The new y has to wait in a variable, because the new x still needs the old y.
            const double turned = x * sine + y * cosine;
            x = x * cosine - y * sine;
            y = turned;
        }
    }
}

// White noise through a state-variable band-pass filter.
void addNoise(std::vector<float>& wave, const std::vector<double>& hertz, double level, double fall,
              std::minstd_rand& dice) {
    constexpr double kWidth = 0.7;
    // Keeps the filter stable at high pitches. The limit is reached at 44,100 / (2 * pi), about
    // 7,019 Hz; the noise of higher notes stays centred there.
    constexpr double kWidestTuning = 1;
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < wave.size(); ++i, level *= fall) {
        const double tuning = std::min(kWidestTuning, kTurn * hertz[i / kBlock] / kSampleRate);
        const double white = 2.0 * dice() / dice.max() - 1;
        low += tuning * band;
        band += tuning * (white - low - kWidth * band);
        // A higher band is also a wider one and lets more noise through, in power proportional to
        // the tuning. Dividing by the root evens out the loudness between notes.
        wave[i] += static_cast<float>(level * band / std::sqrt(tuning));
    }
}

std::vector<float> playNote(const Voice& voice, int pitch, double seconds, std::minstd_rand& dice) {
    // The release comes on top of the note's length, so a note rings on into the next one. One
    // second with a release of 0.08 s gives 47,628 samples, the last 3,528 of them fading.
    std::vector<float> wave(toSamples(seconds + voice.release));
    const std::vector<double> hertz = pitchCurve(voice, pitch, wave.size());
    for (std::size_t i = 0; i < voice.partials.size(); ++i) {
        addPartial(wave, hertz, voice.partials[i], fallPerSample(voice, i));
    }
    // Noise decays like the first partial, without damping. A voice without noise draws no random
    // numbers.
    if (voice.noise > 0) addNoise(wave, hertz, voice.noise, fallPerSample(voice, 0), dice);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double rising = std::min(1.0, i / (voice.attack * kSampleRate));
        // Stays at 1 until the release begins, then sinks towards 0. It is applied squared, so
        // halfway through the release a quarter of the level is left.
        const double falling = std::min(1.0, (wave.size() - i) / (voice.release * kSampleRate));
        wave[i] *= static_cast<float>(voice.gain * rising * falling * falling);
    }
    return wave;
}

void mixIn(Stereo& mix, const std::vector<float>& wave, std::size_t start, double pan) {
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn. In the middle both gains are cos 45°
    // = 0.707; their squares always add up to 1, so a sound keeps its power wherever it is placed.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kTurn / 8;
    const std::array gains{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    for (std::size_t side = 0; side < mix.size(); ++side) {
        // The mix only ever grows, by silence, so notes may arrive in any order of time.
        mix[side].resize(std::max(mix[side].size(), start + wave.size()));
        for (std::size_t i = 0; i < wave.size(); ++i) mix[side][start + i] += wave[i] * gains[side];
    }
}

// Damped echoes side by side, then smeared by all-pass filters. `spread` tells the two ears apart.
void addHall(std::vector<float>& samples, double amount, std::size_t spread) {
    constexpr float kFeedback = 0.84f;
    constexpr float kBrightness = 0.55f;
    // The lines have different lengths, from about 27 to 42 ms, so their echoes do not keep
    // falling together.
    constexpr std::array<std::size_t, 6> kEchoes{1193, 1303, 1427, 1559, 1693, 1831};
    constexpr std::array<std::size_t, 3> kSmears{557, 347, 227};

    std::vector<float> wet(samples.size());
    for (const std::size_t delay : kEchoes) {
        std::vector<float> line(delay + spread);
        float damped = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Each line is a ring buffer: this slot holds what was stored one full delay ago, and
            // must be read before it is overwritten below.
            float& echo = line[i % line.size()];
            wet[i] += echo / kEchoes.size();
            // A low-pass filter inside the feedback, so the echoes get duller with each round as
            // well as quieter.
            damped += kBrightness * (echo - damped);
            echo = samples[i] + kFeedback * damped;
        }
    }
    for (const std::size_t delay : kSmears) {
        std::vector<float> line(delay + spread);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& echo = line[i % line.size()];
            const float fed = wet[i] + echo / 2;
            // Puts the new value into the line and continues with the old one. Feeding half
            // forward and half back with opposite signs spreads the sound in time but leaves the
            // balance of its frequencies alone.
            wet[i] = std::exchange(echo, fed) - fed / 2;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(amount) * wet[i];
}

// Rises from silence over the seam's length.
float seamGain(std::size_t i, std::size_t seam) {
    // Half a cosine wave: 0 at i = 0, one half in the middle. The callers' loops do not run when
    // the seam is 0, so there is no division by zero.
    return static_cast<float>(1 - std::cos(std::numbers::pi * i / seam)) / 2;
}

void fadeOut(std::vector<float>& samples) {
    // The limit of half the length keeps very short sounds from being faded past their middle.
    const std::size_t seam = std::min(toSamples(kSeamSeconds), samples.size() / 2);
    for (std::size_t i = 0; i < seam; ++i) samples[samples.size() - 1 - i] *= seamGain(i, seam);
}

void foldIntoLoop(std::vector<float>& samples, std::size_t length) {
    // What rings on past the end is added to the start, as if the loop had already been playing.
    // With a length of 1,000, samples 1,300 and 2,300 both land on 300.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);

    // The seam is made after the folding, because the folded tail leaves the first samples loud.
    const std::size_t seam = std::min(toSamples(kSeamSeconds), length / 2);
    for (std::size_t i = 0; i < seam; ++i) samples[i] *= seamGain(i, seam);
    fadeOut(samples);
}

void normalise(Stereo& mix, double peak) {
    float loudest = 0;
    for (const auto& side : mix) {
        for (const float sample : side) loudest = std::max(loudest, std::abs(sample));
    }
    // Also guards the division below.
    if (!(loudest > 0)) throw std::runtime_error("the sound is silent");
    // One factor for both sides preserves the panning: with a loudest sample of 2 and a peak of
    // 0.5, everything is multiplied by 0.25.
    for (auto& side : mix) {
        for (float& sample : side) sample *= static_cast<float>(peak) / loudest;
    }
}

void trimSilence(Stereo& mix) {
    // Both sides have the same length here, and are cut together at the last sample that is
    // audible on either. At least one sample remains.
    std::size_t length = mix[0].size();
    while (length > 1 && std::abs(mix[0][length - 1]) < kSilence && std::abs(mix[1][length - 1]) < kSilence) --length;
    // What is cut off still rings a little, so it fades rather than stops. A note starts from silence by itself.
    for (auto& side : mix) {
        side.resize(length);
        fadeOut(side);
    }
}

}  // namespace

Stereo synthesise(const Score& score) {
    const double beat = 60 / score.tempo;
    double beats = 0;
    for (const Track& track : score.tracks) beats = std::max(beats, track.steps * track.voice.step);
    // The longest track sets the length: at tempo 120, 16 steps of half a beat are 8 beats of 0.5
    // s, so 4 s or 176,400 samples.
    const std::size_t length = toSamples(beats * beat);
    if (length == 0) throw std::runtime_error("the sound has no notes");

    Stereo mix;
    // Starts from the default seed and runs through all the notes, so the same score draws the
    // same noise each time.
    std::minstd_rand dice;
    for (const Track& track : score.tracks) {
        // A track of rests still counted towards the length above, but plays nothing. A track with
        // notes has at least one step, so the division below is sound.
        if (track.notes.empty()) continue;
        const double step = track.voice.step * beat;
        // In a loop of 8 beats a track of 4 beats plays twice; one of 3 beats would need 2.67
        // passes and is refused. The tolerance is for steps such as a third of a beat, which are
        // not exact.
        const double passes = score.loop ? beats / (track.steps * track.voice.step) : 1;
        if (std::abs(passes - std::round(passes)) > 1e-6) throw std::runtime_error("a track does not divide the loop");
        for (int pass = 0; pass < std::lround(passes); ++pass) {
            for (const Note& note : track.notes) {
                mixIn(mix, playNote(track.voice, note.pitch, note.length * step, dice),
                      toSamples((pass * track.steps + note.start) * step), track.voice.pan);
            }
        }
    }
    std::size_t spread = 0;
    for (auto& side : mix) {
        // Rests at the end may leave the mix shorter than the score, and folding needs at least
        // the full length.
        side.resize(std::max(side.size(), length) + toSamples(kHallSeconds));
        // The first side gets a spread of 0 and the second 31, so their echoes differ and the hall
        // sounds wide.
        addHall(side, score.reverb, std::exchange(spread, 31));
        if (score.loop) foldIntoLoop(side, length);
    }
    // Comes after the hall and the folding, since both change the loudest sample.
    normalise(mix, score.peak);
    if (!score.loop) trimSilence(mix);
    return mix;
}

}  // namespace pack
