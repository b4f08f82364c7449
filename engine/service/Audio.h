// Background music and sound effects, by file name. Without an audio device everything works but is silent: a
// missing sound is still reported and the state can still be asked for. Render thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Audio {
public:
    Audio() = delete;

    // Called by a host that wants sound. False, after a log line, when there is no device.
    static bool openDevice();

    // Replaces the current piece.
    static void playMusic(std::string_view file, bool loop);
    static void pauseMusic();
    static void resumeMusic();
    // From 0 to 1.
    static void setMusicVolume(float volume);
    // The piece that is playing or paused; empty when there is none.
    static const std::string& music();
    static bool isMusicPlaying();

    static void playEffect(std::string_view file, bool loop);
    static void pauseEffects();
    static void resumeEffects();

    // Has every effect read again at its next use, for the files that an update has replaced. Stops those that play.
    static void clearEffects();

    // Told of every effect that starts, which is how a test hears.
    static void setEffectListener(std::function<void(std::string_view file)> listener);

    // Stops and frees every sound, closes the device and drops the listener.
    static void shutDown();
};

}  // namespace engine
