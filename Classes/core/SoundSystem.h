// Music and sound effects, as far as the player's settings allow them. It keeps no state, so the calls are static.
#pragma once

#include <string_view>

#include "core/Singleton.h"

enum class GAME_CLICK_EFFECT {
    Common = 0,
    Line = 1,
    Equip = 2,
    Altar = 3,
    BuyBear = 4,
    HeroEvolve = 5,
    HeroUpgrade = 6,
    SkillUpgrade = 7,
    Cheese = 8,
    Select = 9,
    Silent = 10,
};

class SoundSystem : public Singleton<SoundSystem> {
public:
    void Initial() {}
    void Release();

    // The tables' "-1" for no sound plays nothing.
    static void playBackgroundMusic(std::string_view file, bool loop = true);
    static void playEffect(std::string_view file, bool loop = false);
    static void playClickEffect(GAME_CLICK_EFFECT effect = GAME_CLICK_EFFECT::Common, bool loop = false);

    // Resuming happens only while the matching setting is on.
    static void pauseBackgroundMusic(bool pause);
    static void pauseAllEffects(bool pause);

    static void setBackgroundMusicVolume(float volume);
};
