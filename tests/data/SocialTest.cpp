/*
 * Feeds messages and server packets to the social data and checks what its getters then give. Mail
 * and arena data come from the fixture's pool, whose Tick runs the arena countdowns, while the
 * chat data is made on the spot. Mail and arena packets are changed after delivery, which tells a
 * copy from a reference.
 */
#include <climits>

#include "core/table/Text.h"
#include "data/social/ChatData.h"
#include "data/social/MailData.h"
#include "data/social/SportsData.h"
#include "tests/data/PoolFixture.h"

namespace {

using SocialTest = PoolFixture;

Mail mailOf(int index, int opened, int date, int time) {
    Mail mail;
    mail.index = index;
    mail.opened = opened;
    mail.date = date;
    mail.time = time;
    return mail;
}

TEST_F(SocialTest, AChatViewKeepsTheLatestFiftyOfItsOwnTypes) {
    ChatData chat;
    chat.AddChatMsg({ENUM_CHAT_TYPE::Notice, kNoGuid, "", "notice"});
    // Numbers 0 to 50 make 51 messages, one more than the view keeps, so "0" drops out and "1"
    // moves to index 0.
    for (int i = 0; i <= 50; ++i) chat.AddChatMsg({ENUM_CHAT_TYPE::World, kNoGuid, "", std::to_string(i)});
    // Were either stray type taken into the Talk view, it would be the latest message there in
    // place of "50".
    for (const int type : {-1, 4}) chat.AddChatMsg({static_cast<ENUM_CHAT_TYPE>(type), kNoGuid, "", "stray"});

    EXPECT_EQ(chat.GetChatMsg(Channel::Talk, 0).content, "1");
    EXPECT_EQ(chat.GetChatMsg(Channel::Talk).content, "50");
    EXPECT_EQ(chat.GetChatMsg(Channel::Talk, 50).type, ENUM_CHAT_TYPE::None);
    EXPECT_EQ(chat.GetChatMsg(Channel::Notices).content, "notice");
    EXPECT_EQ(chat.GetChatMsg(Channel::System).content, "");
}

TEST_F(SocialTest, MailIsCopiedAndListedUnopenedFirstThenLatestFirst) {
    MailBoxData box;
    box.mails = {mailOf(1, 1, 9, 0), mailOf(2, 0, 1, 9), mailOf(3, 0, 2, 1), mailOf(4, 0, 2, 2)};
    mailData().setServerData(&box);
    box.mails = {mailOf(7, 1, 0, 0)};
    // Mails 4, 3 and 2 are unopened and lead: 4 and 3 share date 2, where time 2 beats 1, and time
    // 9 can't make up for the date 1 of mail 2. Mail 1 is opened, so its date 9 doesn't help it.
    EXPECT_THAT(each(mailData().getMessages(), &Message::getIndex), ElementsAre(4, 3, 2, 1));
    EXPECT_TRUE(mailData().getNotifyMail());

    const Handle<Message> onShow = mailData().getMessages()[0];
    mailData().setServerData(&box);
    EXPECT_FALSE(onShow);
    EXPECT_FALSE(mailData().getNotifyMail());
}

TEST_F(SocialTest, AMailIsOpenedOnlyOnceTheServerCouldBeTold) {
    MailBoxData box;
    box.mails = {mailOf(6, 0, 0, 0)};
    mailData().setServerData(&box);
    Message* mail = mailData().getMessages()[0];
    mail->Read(true);
    EXPECT_FALSE(mail->isOpened());

    connect();
    mail->Read(true);
    mail->Read(true);
    EXPECT_TRUE(mail->isOpened());
    EXPECT_FALSE(mailData().getNotifyMail());
    CGMailReadPacket request;
    request.index = 6;
    expectSent(request);
}

TEST_F(SocialTest, TheArenaKeepsWholeHeroIdsAndItsCountdownsStayInRange) {
    table(TableId::Lang, {{static_cast<int>(Text::ArenaAwardLabel), {{Lang::Text, "Reward: "}}},
                          {static_cast<int>(Text::Coins), {{Lang::Text, " Coins"}}},
                          {static_cast<int>(Text::Gems), {{Lang::Text, " Gems"}}}});
    table(TableId::GiftPack, {{7, {{GiftPack::Coins, 100}, {GiftPack::Gems, 5}}}});
    logIn();
    GCArenaAskEnterRetPacket answer;
    answer.rank = 4;
    answer.awardId = 7;
    // In milliseconds this is more than a 32-bit int holds, so the countdown has to be capped and
    // not wrap.
    answer.awardSeconds = INT_MAX;
    answer.cooldownSeconds = 2;
    answer.leaders.emplace_back().rank = 0;
    // 300 needs more than eight bits; cut to a byte it would read as 44.
    answer.rivals.emplace_back().heroTableIds[2] = 300;
    sportsData().OnServerData(&answer);
    answer.rivals[0].heroTableIds[2] = 1;

    EXPECT_EQ(sportsData().rank, 5);
    EXPECT_EQ(sportsData().GetAwards(), "Reward: 100 Coins,5 Gems");
    EXPECT_THAT(each(sportsData().getLeaders(), &Competitor::getRank), ElementsAre(1));
    EXPECT_THAT(each(sportsData().getRivals().at(0)->getHeroes(), &CompetitorHero::tableId), ElementsAre(300));
    pool.Tick(1500);
    EXPECT_EQ(sportsData().cooldown, 500);
    EXPECT_GT(sportsData().awardCountdown, 2'000'000'000);
    pool.Tick(UINT_MAX);
    EXPECT_EQ(sportsData().cooldown, 0);
    EXPECT_EQ(sportsData().awardCountdown, 0);
}

}  // namespace
