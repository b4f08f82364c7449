/*
 * Checks the stored settings and what the game derives from them: defaults, the chosen server,
 * recent servers, the password and the sound switches. Calling start() again plays a restart over
 * the same settings and files, so a test writes values, starts and then reads what survived.
 */
#include <filesystem>

#include "core/SettingData.h"
#include "core/SoundSystem.h"
#include "engine/service/Audio.h"
#include "tests/core/GameFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using SettingDataTest = GameFixture;

TEST_F(SettingDataTest, OnlyTheFirstRunWritesTheDefaults) {
    SettingData::SetStr(SettingData::CLIENT_ADDRESS, "10.0.0.9");
    start();
    for (const auto key :
         {SettingData::SOUND, SettingData::AUDIO, SettingData::BACKGROUND, SettingData::SAVE_PASSWORD}) {
        EXPECT_TRUE(SettingData::Get(key)) << key;
    }
    EXPECT_EQ(SettingData::GetStr(SettingData::CLIENT_ADDRESS), "10.0.0.9");
    EXPECT_EQ(SettingData::GetStr(SettingData::SIGN_KEY), "") << "the game brings no key of its own";

    // A second start must not switch the sound on again, because the defaults belong to the first
    // run. The downloaded version behaves the other way round and is cleared by the start.
    SettingData::Set(SettingData::SOUND, false);
    SettingData::SetStr("downloaded-version-code", "9");
    start();
    EXPECT_FALSE(SettingData::Get(SettingData::SOUND));
    EXPECT_EQ(SettingData::GetStr("downloaded-version-code"), "");
}

TEST_F(SettingDataTest, TheNewestServerIsChosenUntilThePlayerChoosesOneThatExists) {
    const auto choiceAmong = [this](const std::vector<int>& servers) {
        pack.write("phone/config/SelectServer.tab", serverTable(servers));
        start();
        return Game::sm_SelectServer;
    };
    EXPECT_EQ(choiceAmong({1, 7}), 7);
    EXPECT_EQ(choiceAmong({1, 7, 8}), 8);
    // Without a stored choice the last row counts as the newest server. A stored 7 wins while it
    // is listed; in {9, 2} it is not, so the last row, 2, is taken although 9 is larger.
    SettingData::SetStr(SettingData::SELECTSERVER, "7");
    EXPECT_EQ(choiceAmong({1, 7, 8, 9}), 7);
    EXPECT_EQ(Game::getSelectServerName(), "Realm 7");
    EXPECT_EQ(choiceAmong({9, 2}), 2);
    EXPECT_EQ(choiceAmong({}), -1);
}

TEST_F(SettingDataTest, TheLastThreeDistinctServersAreKept) {
    for (const int server : {5, 5}) SettingData::onEnterServer(server);
    EXPECT_EQ(SettingData::GetRecentServer(), "5");
    // Starting from "5", the list becomes 5|7, then 7|5 because a repeated server moves to the
    // end, then 7|5|9, and 11 finally pushes out 7.
    for (const int server : {7, 5, 9, 11}) SettingData::onEnterServer(server);
    EXPECT_EQ(SettingData::GetRecentServer(), "5|9|11");
}

TEST_F(SettingDataTest, ThePasswordSurvivesARestartButIsInNoFile) {
    start();
    SettingData::SetStr(SettingData::PASSWORD, "opensesame");
    start();
    EXPECT_EQ(SettingData::GetLoaclUserPassword(), "opensesame");
    // The walk covers everything below home, so a copy in any other file there would be found too.
    // A path that cannot be read counts as empty.
    for (const auto& file : std::filesystem::recursive_directory_iterator(home.path())) {
        EXPECT_THAT(engine::Files::readPath(file.path()).value_or(""), Not(HasSubstr("opensesame"))) << file;
    }
}

TEST_F(SettingDataTest, TheSoundSwitchesWorkAtOnce) {
    for (const char* file : {"a.mp3", "b.mp3", "ge_btn_sel.mp3"}) pack.write(std::string("phone/music/") + file, "");
    start();
    std::vector<std::string> effects;
    engine::Audio::setEffectListener([&](std::string_view file) { effects.emplace_back(file); });

    SoundSystem::playBackgroundMusic("a.mp3");
    SettingData::Set(SettingData::SOUND, false);
    // While the sound is off, a new track is not even remembered, and ending a pause starts
    // nothing.
    SoundSystem::playBackgroundMusic("b.mp3");
    SoundSystem::pauseBackgroundMusic(false);
    EXPECT_FALSE(engine::Audio::isMusicPlaying());
    // Switching on again resumes a.mp3, and the name "-1" leaves the running track alone.
    SettingData::Set(SettingData::SOUND, true);
    SoundSystem::playBackgroundMusic("-1");
    EXPECT_TRUE(engine::Audio::isMusicPlaying());
    EXPECT_EQ(engine::Audio::music(), "a.mp3");

    // Only one of these three numbers leads to a file. The others, like the name "-1", play
    // nothing and are not reported as missing either.
    for (const int effect : {9, 10, -1}) SoundSystem::playClickEffect(GAME_CLICK_EFFECT{effect});
    SoundSystem::playEffect("-1");
    SettingData::Set(SettingData::AUDIO, false);
    SoundSystem::playEffect("a.mp3");
    EXPECT_THAT(effects, ElementsAre("ge_btn_sel.mp3"));
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
