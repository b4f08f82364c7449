/*
 * Decodes packet bodies written as hex and checks either the values read or the fault text, which
 * is empty when a body is accepted. Numbers in the bodies come low byte first, and `00*30` stands
 * for thirty zero bytes.
 */
#include <gtest/gtest.h>

#include "server/Common/Frame.h"
#include "server/Common/Packets/AllPackets.h"
#include "tests/support/FightReports.h"
#include "tests/support/Hex.h"

namespace {

template <class T>
std::string_view faultOf(const std::string& body) {
    T packet;
    return decodeBody(hex(body), packet).fault;
}

TEST(Wire, ACountMayReachItsCapacityButNotPassItOrBeNegative) {
    constexpr std::string_view kBadCount = "a count is negative or above its capacity";
    EXPECT_EQ(faultOf<GCHeroPosChangePacket>("0000 03000000 00*30"), "");
    // The 40 bytes for four entries are all there, so the count itself is refused, not a body that
    // ends early. In the same way, 0x81 below comes with its 129 letters, one more than a chat
    // text holds.
    EXPECT_EQ(faultOf<GCHeroPosChangePacket>("0000 04000000 00*40"), kBadCount);
    EXPECT_EQ(faultOf<GCHeroPosChangePacket>("0000 ffffffff"), kBadCount);
    EXPECT_EQ(faultOf<GCHeroDeletePacket>("00 21 00*297"), kBadCount);
    EXPECT_EQ(faultOf<GCHeroDetailAttrPacket>("00*16 00000800 03000000 00*12"), kBadCount);
    EXPECT_EQ(faultOf<GCChatPacket>("00000000 81 61*129 00 00*40"), kBadCount);
    EXPECT_EQ(faultOf<GCChatPacket>("00000000 00 0b 00*22 00*40"), kBadCount);
    EXPECT_EQ(faultOf<GCFightInfoPacket>("00*9 81000000 00*1548 00*8"), kBadCount);
}

TEST(Wire, ValuesThatCannotBeHeldRejectTheBody) {
    EXPECT_EQ(faultOf<GCItemInfoPacket>("00 00*8 0000 40548900 0000"), "the item is of no known class");
    EXPECT_EQ(faultOf<CGAskItemListPacket>("00010000"), "a value is out of range");
}

TEST(Wire, AnItemOfNoKnownClassFailsAnAssertionAndHasNoTail) {
    testing::internal::CaptureStdout();
    // The item number is 9,000,000 (0x895440), as in the rejected body above, but here the body is
    // accepted and ends without a tail for the item.
    EXPECT_EQ(faultOf<GCNewItemListPacket>("00*13 01000000 40548900 00 ff*8 0400"), "");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(printed.starts_with("Assert:[") && printed.ends_with("[0]\n")) << printed;
}

TEST(Wire, ATextEndsAtItsTerminatorOrItsLength) {
    const auto full = decodeBody<GCChatPacket>(hex("00000000 80 61*128 00 00*8 62*32")).value();
    EXPECT_EQ(full.content(), std::string(128, 'a'));
    EXPECT_EQ(full.senderName.view(), std::string(32, 'b'));

    // The length says 3, but the zero after `61` ends the text at one letter.
    const auto ended = decodeBody<GCChatPacket>(hex("00000000 03 610062 00 00*8 6200 63*30")).value();
    EXPECT_EQ(ended.content(), "a");
    EXPECT_EQ(ended.senderName.view(), "b");
}

TEST(Wire, ATextIsCutBetweenCharacters) {
    FixedText<4> field;
    // In UTF-8 é takes two bytes and 😀 four, so "abcé" needs 5 and loses é whole, while "abé" fits
    // exactly.
    for (const auto& [text, kept] : {std::pair{"abcd", "abcd"}, {"abcé", "abc"}, {"abé!", "abé"}, {"a😀", "a"}}) {
        field = text;
        EXPECT_EQ(field.view(), kept);
    }
}

TEST(Wire, TheSecondCopyOfAnImpactsFirstValueStays) {
    // The first four bytes hold 1 and those at offset 16 hold 2; the later one wins.
    const Bytes bytes = hex("01000000 05000000 00000000 00000000 02000000 00*120");
    cImpactInfo impact;
    Wire wire = Wire::reading(bytes);
    wire(impact);
    EXPECT_EQ(wire.moved(), 140u);
    EXPECT_EQ(impact.firstValue, 2);
}

TEST(Wire, ACopyOfAReportOutlivesTheReuseOfItsMessage) {
    GCFightInfoPacket pooled = fightReportOfSize(200'000);
    const Bytes frame = encodeFrame(pooled);
    // The copy must share no storage with `pooled`, which is next refilled from a body of 33
    // bytes.
    const GCFightInfoPacket kept = pooled;

    pooled.CleanUp();
    ASSERT_TRUE(decodeBody(hex("00*9 01000000 00*20"), pooled));
    EXPECT_EQ(encodeFrame(kept), frame);
}

}  // namespace
