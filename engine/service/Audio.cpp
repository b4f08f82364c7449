/*
 * Plays music and effects through SDL_mixer, with all that it knows kept in one state for the
 * whole process. The play functions first turn a name into a path through Files and then touch the
 * mixer only if openDevice has succeeded, so a missing file is reported either way. Music is
 * loaded anew for each piece, while effects stay in memory until clearEffects or shutDown.
 */
#include "engine/service/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/service/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1'024;
constexpr int kEffectChannels = 24;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct State {
    bool hasDevice = false;
    std::string musicName;
    bool musicPaused = false;
    std::unique_ptr<Mix_Music, Free> music;
    // By path, so that a downloaded sound takes over from the shipped one. A later update can replace the file itself.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
    std::function<void(std::string_view)> effectListener;
};

State state;

bool startMusic(const std::string& path, bool loop) {
    state.music.reset(Mix_LoadMUS(path.c_str()));
    return state.music && Mix_PlayMusic(state.music.get(), loop ? kForever : 0) == 0;
}

bool startEffect(const std::string& path, bool loop) {
    // A failed load leaves an empty entry, so the next call for the same path tries to read it
    // again.
    auto& effect = state.effects[path];
    if (!effect) effect.reset(Mix_LoadWAV(path.c_str()));
    if (!effect) return false;
    // With all 24 channels busy the effect is left out, which doesn't count as a missing sound.
    Mix_PlayChannel(kAnyChannel, effect.get(), loop ? kForever : 0);
    return true;
}

}  // namespace

bool Audio::openDevice() {
    if (state.hasDevice) return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    state.hasDevice = hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (state.hasDevice) {
        Mix_AllocateChannels(kEffectChannels);
    } else {
        // The reason is read before the subsystem closes, since closing may change SDL's last
        // error.
        logWarning("no audio device, so the game is silent: ", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return state.hasDevice;
}

void Audio::playMusic(std::string_view file, bool loop) {
    // Freeing the piece also stops it. The name goes too, so a file that can't be played leaves no
    // current piece.
    state.music.reset();
    state.musicName.clear();
    state.musicPaused = false;

    const auto path = Files::fullPath(file);
    if (path.empty() || (state.hasDevice && !startMusic(path, loop))) return reportMissing(Asset::Sound, file);
    state.musicName = file;
}

void Audio::pauseMusic() {
    state.musicPaused = true;
    if (state.hasDevice) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    state.musicPaused = false;
    if (state.hasDevice) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
    if (state.hasDevice)
        Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

const std::string& Audio::music() {
    return state.musicName;
}

bool Audio::isMusicPlaying() {
    // The mixer counts paused music as playing, hence the separate flag. Without a device, a piece
    // counts as playing until it is paused, replaced or shut down.
    return !state.musicName.empty() && !state.musicPaused && (!state.hasDevice || Mix_PlayingMusic() != 0);
}

void Audio::playEffect(std::string_view file, bool loop) {
    const auto path = Files::fullPath(file);
    if (path.empty() || (state.hasDevice && !startEffect(path, loop))) return reportMissing(Asset::Sound, file);
    if (state.effectListener) state.effectListener(file);
}

void Audio::pauseEffects() {
    if (state.hasDevice) Mix_Pause(kAnyChannel);
}

void Audio::resumeEffects() {
    if (state.hasDevice) Mix_Resume(kAnyChannel);
}

void Audio::clearEffects() {
    state.effects.clear();
}

void Audio::setEffectListener(std::function<void(std::string_view)> listener) {
    state.effectListener = std::move(listener);
}

void Audio::shutDown() {
    // Kept aside because the next line clears it. That line also frees the music and effects,
    // which has to happen while the mixer is still open.
    const bool hadDevice = state.hasDevice;
    state = {};
    if (!hadDevice) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
