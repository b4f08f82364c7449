/*
 * Passes sound requests on to engine::Audio if the player's settings permit: SOUND governs the
 * music and AUDIO the effects. The settings are read from SettingData at each call, and
 * SettingData in turn calls the pause methods when one of them changes.
 */
#include "core/SoundSystem.h"

#include <array>

#include "core/SettingData.h"
#include "core/table/Row.h"
#include "engine/service/Audio.h"

namespace {

// In the order of GAME_CLICK_EFFECT.
constexpr std::array<std::string_view, 10> kClickSounds = {
    "ge_btn_common.mp3",     "ge_line.mp3",       "ge_equip_com.mp3",   "ge_altar.mp3",      "ge_btn_buyBear.mp3",
    "ge_btn_heroEvolve.mp3", "ge_btn_heroUp.mp3", "ge_btn_skillUp.mp3", "ge_btn_cheese.mp3", "ge_btn_sel.mp3",
};

}  // namespace

void SoundSystem::Release() {
    engine::Audio::shutDown();
}

void SoundSystem::playBackgroundMusic(std::string_view file, bool loop) {
    if (file != kNoValue && SettingData::Get(SettingData::SOUND)) engine::Audio::playMusic(file, loop);
}

void SoundSystem::playEffect(std::string_view file, bool loop) {
    if (file != kNoValue && SettingData::Get(SettingData::AUDIO)) engine::Audio::playEffect(file, loop);
}

void SoundSystem::playClickEffect(GAME_CLICK_EFFECT effect, bool loop) {
    const auto index = static_cast<std::size_t>(effect);
    // Silent is 10, one past the last of the ten sounds, and so plays nothing.
    if (index < kClickSounds.size()) playEffect(kClickSounds[index], loop);
}

void SoundSystem::pauseBackgroundMusic(bool pause) {
    if (pause) {
        // Pausing asks for no setting, since SettingData::Set() has already stored "false" when it
        // gets here.
        engine::Audio::pauseMusic();
    } else if (SettingData::Get(SettingData::SOUND)) {
        engine::Audio::resumeMusic();
    }
}

void SoundSystem::pauseAllEffects(bool pause) {
    if (pause) {
        engine::Audio::pauseEffects();
    } else if (SettingData::Get(SettingData::AUDIO)) {
        engine::Audio::resumeEffects();
    }
}

void SoundSystem::setBackgroundMusicVolume(float volume) {
    engine::Audio::setMusicVolume(volume);
}
