/*
 * Checks the chat, the mail box and the arena's ranking, mostly with data that a server or another
 * player could send: broken text, empty or replaced boxes, unusual times and ranks. Data goes into
 * the shared data objects first, and an event then makes the open screen show it. What is shown is
 * read as text, or as labels and sprites when sizes matter. The fixtures differ in the window's
 * size, as some layouts depend on it.
 */
#include <string>

#include <gmock/gmock.h>

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "data/social/ChatData.h"
#include "data/social/MailData.h"
#include "data/social/SportsData.h"
#include "engine/draw/Image.h"
#include "engine/draw/SystemLabel.h"
#include "net/SendLogicPacket.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/VeteranTest.h"

using testing::HasSubstr;

namespace {

using Social = VeteranTest;

class TallSocial : public VeteranTest {
protected:
    // Set in the constructor, because the test framework runs it before SetUp.
    TallSocial() { options.game.size = desktop::FrameSize::parse("640x1136").value(); }
};

class WideSocial : public VeteranTest {
protected:
    WideSocial() { options.game.size = desktop::FrameSize::parse("768x1024").value(); }
};

// Format specifiers, markup and two bytes that aren't valid UTF-8: 0xff never occurs in it, and
// 0xc3 lacks the byte that must follow. Each is shown as a question mark and the rest stays as
// written.
constexpr const char* kHostileText = "%s%n%999999d<b>\xff\xc3";
constexpr const char* kHostileTextAsShown = "%s%n%999999d<b>??";
constexpr std::string_view kLongLetter =
    "Has anyone beaten the gargoyles of the Deepways yet? They keep turning my knights to stone, try as I might.";

// The event is queued, so callers let the game run before they look. Some pass a temporary box, so
// the data must be taken over within the call.
void deliver(const MailBoxData& box) {
    mailData().setServerData(&box);
    pushEvent(GAME_EVENT_MESSAGE_UPDATA);
}

// The shown labels whose text starts so.
void collectLabels(const engine::Node& node, std::string_view start, std::vector<const engine::SystemLabel*>& found) {
    if (!node.isVisible()) return;
    const auto* label = dynamic_cast<const engine::SystemLabel*>(&node);
    if (label && label->text().starts_with(start)) found.push_back(label);
    for (const auto& child : node.children()) collectLabels(*child, start, found);
}

TEST_F(Social, OtherPlayersTextsAreShownAsTheyAre) {
    // Texts made of line breaks, of wide letters or of control characters, and an empty one, come
    // before the one that is looked for. Its first word must not appear in the chat.
    for (const std::string& text : {std::string(127, '\n'), std::string(127, 'W'), std::string("\x01\r\t\x7f"),
                                    std::string(), "Unspoken " + std::string(kHostileText)}) {
        chatData().AddChatMsg({ENUM_CHAT_TYPE::World, kNoGuid, "%s\xfe", text});
    }
    const std::string chat = play("tap onButton3\ntexts");
    EXPECT_THAT(chat, HasSubstr(kHostileTextAsShown));
    EXPECT_THAT(chat, Not(HasSubstr("Unspoken")));
    // Reading the labels doesn't draw them, so a frame is drawn to put the same texts through the
    // drawing code.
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

TEST_F(Social, TheChatScrollsBackToItsOldestLine) {
    for (int line = 0; line < 50; ++line) {
        chatData().AddChatMsg({ENUM_CHAT_TYPE::World, kNoGuid, "Galewing", " Line " + std::to_string(line) + "."});
    }
    play("tap onButton3\nexpect \"Line 49.\"\nexpect not \"Line 30.\"");
    for (int drag = 0; drag < 10; ++drag) play("drag 320,850 320,150");
    play("wait 1\nexpect \"Line 0.\"");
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
    play("tap onChart\ntap \"Your 300 Gems\"");
    // Empties the box while a letter is open. The letter keeps its text until it is closed, and
    // the list behind it has no rows left.
    deliver({});
    play(R"(wait 0.1
            expect "Your 300 Gems are here."
            tap onButtonMsgClose
            expect not mail_del.png
            tap onButtonClose
            until not MessageUI)");
}

TEST_F(WideSocial, ARowShowsTheWholeLetterInItsBoxAndTheWholeTitleOnOneLine) {
    // No text may begin with another one, since the labels are found by how they start and exactly
    // one is expected for each.
    const std::string texts[] = {
        "Well met, warden.",  "The envoy arrived safely. You earned 400 wood and 3 gems.", "Thank you,\r\nwarden.\n\n",
        std::string(60, 'W'), "Your 300 gems are here. " + std::string(kLongLetter),
    };
    const std::string title = "A title that is longer than the box of the letter's text";
    play("tap onChart\nuntil MessageUI");
    MailBoxData box;
    for (const std::string& text : texts) {
        Mail& mail = box.mails.emplace_back();
        mail.type = MailType::System;
        mail.title = title;
        mail.text = text;
    }
    deliver(box);
    play("wait 0.1");

    const engine::Size window = engine::Director::instance().winSize();
    for (const std::string& text : texts) {
        std::vector<const engine::SystemLabel*> shown;
        collectLabels(*engine::Director::instance().runningScene(), text, shown);
        ASSERT_EQ(shown.size(), 1U) << text;
        // Compares the whole text, line breaks at the end included, so a letter that was cut short
        // to fit would fail.
        EXPECT_EQ(shown.front()->text(), text);
        // The box has the same size for a short letter and a long one: 0.48 of the window's width
        // and 0.05 of its height.
        EXPECT_FLOAT_EQ(shown.front()->contentSize().width, 0.48f * window.width) << text;
        EXPECT_FLOAT_EQ(shown.front()->contentSize().height, 0.05f * window.height) << text;
    }
    std::vector<const engine::SystemLabel*> titles;
    collectLabels(*engine::Director::instance().runningScene(), title, titles);
    ASSERT_EQ(titles.size(), std::size(texts));
    for (const engine::SystemLabel* shown : titles) {
        EXPECT_EQ(shown->lineCount(), 1);
        // All the rows share one title, which must run past the width of the letter's box instead
        // of wrapping.
        EXPECT_GT(shown->contentSize().width, 0.48f * window.width);
    }
}

TEST_F(Social, AnEmptyMailBoxShowsNothingButItsTabsAndButtons) {
    play("tap onChart\nuntil MessageUI");
    deliver({});
    for (const char* tab : {"onButtonFight", "onButtonFriends", "onButtonAll"}) {
        // The texts are compared as a whole, so anything left over from an earlier row would fail.
        EXPECT_EQ(play(engine::concat("tap ", tab, "\ntexts")), "Mail\nLetters\nFights\nRaids\nRead all\nDelete all\n")
            << tab;
    }
}

// An hour of seven digits has the digits of its seconds last, where the row and the open letter drop them.
TEST_F(Social, AMailsTimeIsShownWithoutTheLastThreeCharactersOfItsHour) {
    // 93005 is read as 09:30:05 and loses ":05". The seven digits of 1234567 become 12:34:567, so
    // the same cut takes "567" and leaves the colon.
    const std::pair<int, std::string> cases[] = {{93005, "2025/01/06 09:30"}, {1234567, "2025/01/06 12:34:"}};
    play("tap onChart\nuntil MessageUI");
    for (const auto& [time, shown] : cases) {
        MailBoxData box;
        Mail& mail = box.mails.emplace_back();
        mail.type = MailType::System;
        mail.date = 20250106;
        mail.time = time;
        mail.title = "Timed";
        deliver(box);
        play("wait 0.1");
        std::vector<const engine::SystemLabel*> times;
        collectLabels(*engine::Director::instance().runningScene(), "2025/01/06", times);
        ASSERT_EQ(times.size(), 1U) << time;
        EXPECT_EQ(times.front()->text(), shown);

        play("tap \"Timed\"\nwait 0.5");
        // The row's label would otherwise be counted twice, as collectLabels adds to what is
        // there.
        times.clear();
        collectLabels(*engine::Director::instance().runningScene(), "2025/01/06", times);
        ASSERT_EQ(times.size(), 2U) << time;
        // The open letter comes after the row in the scene's tree, so its label is the last one
        // found.
        EXPECT_EQ(times.back()->text(), shown);
        play("tap onButtonMsgClose");
    }
}

TEST_F(Social, ARowOfAReplacedMailBoxDeletesNothing) {
    play("tap onChart");
    const int letters = mailData().getMailNum();
    // Replaces the data without an event, so the old rows stay on screen with their buttons. The
    // box is then fetched again to see that no letter was deleted.
    mailData().setServerData(nullptr);
    play("tap \"Delete\"");
    SendLogicPacket::OpenMailBox();
    play("wait 0.1");
    EXPECT_EQ(mailData().getMailNum(), letters);
}

TEST_F(Social, TheOwnRowStandsAmongTheRivalsByItsRank) {
    play("tap onNavg6");
    GCArenaAskEnterRetPacket ladder;
    for (const int rank : {1, 5}) {
        ArenaMember rival;
        rival.rank = rank;
        rival.name = kHostileText;
        ladder.rivals.push_back(rival);
    }
    // Ranks count from 0 in the data and from 1 on screen, so the rivals' 1 and 5 appear as 2 and
    // 6. The own ranks 0, 3 and 8 place the own row before, between and after them.
    const std::pair<int, const char*> cases[] = {
        {0, "Rank 1\n.*Rank 2\n.*Rank 6\n"}, {3, "Rank 2\n.*Rank 4\n.*Rank 6\n"}, {8, "Rank 2\n.*Rank 6\n.*Rank 9\n"}};
    for (const auto& [ownRank, order] : cases) {
        ladder.rank = ownRank;
        sportsData().OnServerData(&ladder);
        pushEventNow(GAME_EVENT_RANKLIST_UPDATA);
        EXPECT_THAT(play("texts"), AllOf(testing::ContainsRegex(order), HasSubstr(kHostileTextAsShown)));
    }
}

TEST_F(TallSocial, TheOwnRowKeepsItsFrameAtAFixedSizeOnANarrowWindow) {
    play("tap onNavg6\nuntil RankListUI");
    const std::vector<const engine::Sprite*> ownRow = visibleSprites("level_list.png");
    ASSERT_EQ(ownRow.size(), 1U);
    EXPECT_FLOAT_EQ(ownRow.front()->scaleX(), 0.96f);
    EXPECT_FLOAT_EQ(ownRow.front()->scaleY(), 1.05f);
}

TEST_F(Social, APaidChallengeNeedsTwentyOneCoinsAndARivalWhoIsStillListed) {
    play("tap onNavg6");
    // Sets the coins and takes away the free challenges before each tap, so the question about
    // paying always comes up.
    const auto askWith = [this](int coins) {
        sportsData().freeChallenges = 0;
        playerData().coin = coins;
        play("tap challengeText.png#2\nexpect \"Spend 20\"");
    };

    // The question names 20, yet exactly 20 coins are turned down, and 21 is the least that starts
    // a fight.
    askWith(20);
    play("tap n_dailog_ok.png\nexpect \"enough Coins\"\ntap cancelText.png");

    askWith(21);
    // Fetches the ranking again while the question is open, so the rival it was about is no longer
    // the listed one. Confirming must then start no fight.
    SendLogicPacket::EnterArena();
    play("wait 0.1\ntap n_dailog_ok.png\nwait 1\nexpect RankListUI\nexpect not BattleFieldUI");

    askWith(21);
    play("tap n_dailog_ok.png\nuntil BattleFieldUI");
}

}  // namespace
