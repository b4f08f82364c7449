#include <string>

#include <gmock/gmock.h>

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "data/social/ChatData.h"
#include "data/social/MailData.h"
#include "data/social/SportsData.h"
#include "engine/draw/Image.h"
#include "net/SendLogicPacket.h"
#include "tests/support/VeteranTest.h"

using testing::HasSubstr;

namespace {

using Social = VeteranTest;

constexpr const char* kHostileText = "%s%n%999999d<b>\xff\xc3";
constexpr const char* kHostileTextAsShown = "%s%n%999999d<b>??";

void deliver(const MailBoxData& box) {
    mailData().setServerData(&box);
    pushEvent(GAME_EVENT_MESSAGE_UPDATA);
}

TEST_F(Social, OtherPlayersTextsAreShownAsTheyAre) {
    for (const std::string& text : {std::string(127, '\n'), std::string(127, 'W'), std::string("\x01\r\t\x7f"),
                                    std::string(), "Unspoken " + std::string(kHostileText)}) {
        chatData().AddChatMsg({ENUM_CHAT_TYPE::World, kNoGuid, "%s\xfe", text});
    }
    const std::string chat = play("tap onButton3\ntexts");
    EXPECT_THAT(chat, HasSubstr(kHostileTextAsShown));
    EXPECT_THAT(chat, Not(HasSubstr("Unspoken")));
    driver->drawFrame();

    play("tap onButtonClose\nwait 1\ntap onChart");
    Mail mail;
    mail.type = MailType::System;
    mail.title = kHostileText;
    mail.text = kHostileText;
    MailBoxData box;
    box.mails.push_back(mail);
    deliver(box);
    EXPECT_THAT(play("wait 0.1\ntap n_op_0.png\nexpect onButtonMsgClose\ntexts"), HasSubstr(kHostileTextAsShown));
    driver->drawFrame();
}

TEST_F(Social, ChatOpensAtLevelThree) {
    playerData().SetLevel(2);
    play(R"(tap onButton3
            tap m_editBack
            type "Hello\n"
            expect "Chat opens at level 3."
            expect not chat_messageBg_self.png)");
}

TEST_F(Social, AnOpenLetterOutlastsTheMailBox) {
    play("tap onChart\ntap \"Your 300 gems\"");
    deliver({});
    play(R"(wait 0.1
            expect "Your 300 gems have arrived."
            tap onButtonMsgClose
            expect "There is no mail here."
            tap onButtonClose
            until not MessageUI)");
}

TEST_F(Social, ARowOfAReplacedMailBoxDeletesNothing) {
    play("tap onChart");
    const int letters = mailData().getMailNum();
    mailData().setServerData(nullptr);
    play("tap \"Delete\"");
    SendLogicPacket::OpenMailBox();
    play("wait 0.1");
    EXPECT_EQ(mailData().getMailNum(), letters);
}

TEST_F(Social, APaidChallengeNeedsTwentyOneCoinsAndARivalWhoIsStillListed) {
    play("tap onNavg6");
    const auto askWith = [this](int coins) {
        sportsData().freeChallenges = 0;
        playerData().coin = coins;
        play("tap challengeText.png#2\nexpect \"Spend 20 coins\"");
    };

    askWith(20);
    play("tap n_dailog_ok.png\nexpect \"enough coins\"\ntap cancelText.png");

    askWith(21);
    SendLogicPacket::EnterArena();
    play("wait 0.1\ntap n_dailog_ok.png\nwait 1\nexpect RankListUI\nexpect not BattleFieldUI");

    askWith(21);
    play("tap n_dailog_ok.png\nuntil BattleFieldUI");
}

}  // namespace
