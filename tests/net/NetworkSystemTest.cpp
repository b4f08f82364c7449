/*
 * A peer on a real socket sends whole, split, damaged and oversized frames, and the tests check
 * what the client handles, rejects and logs. Numbered marker frames turn into events such as
 * 121(1), so the order of events tells how far the stream was read. Further tests cover
 * connecting, losing the connection and holding back repeated requests, all on simulated time. The
 * last one needs no connection and goes through the packet factories alone.
 */
#include <array>

#include "battle/BattleData.h"
#include "data/activity/WoodsData.h"
#include "data/object/ObjectManager.h"
#include "net/NetworkSystem.h"
#include "net/PacketClientFactoryManager.h"
#include "tests/net/ClientFixture.h"
#include "tests/support/FightReports.h"

namespace {

using testing::HasSubstr;

class Network : public ClientFixture {
protected:
    // A frame that shows in the events, so that their order tells which frames were handled.
    static Bytes marker(int number) {
        GCGameResultPacket result;
        result.code = static_cast<int>(Text::GiftOpened);
        result.parameter = number;
        return encodeFrame(result);
    }

    // For more bytes than the system's buffers hold.
    std::string stream(const Bytes& bytes) {
        // The peer's send may take only part of the bytes, so the rest is kept and a tick lets the
        // client drain the socket before the next attempt. A lost connection ends the loop.
        for (ByteView left = bytes; !left.empty() && network().IsValid(); tick())
            left = left.subspan(server.send(left));
        std::string events;
        // The bytes have to end with marker 99, which tells that everything before it was
        // consumed. The limit on turns makes a lost marker fail the test instead of hanging it.
        for (int turn = 0; turn < 100'000 && events.find("121(99)") == std::string::npos; ++turn) {
            tick();
            events += takeEvents();
        }
        return events;
    }

    void expectLoggedOff() {
        EXPECT_EQ(network().GetNetworkState(), NetState::Idle);
        EXPECT_EQ(game().state(), GameState::Logo);
        EXPECT_EQ(objectManager().getSelf(), nullptr);
    }

    std::size_t rejections() const {
        std::size_t count = 0;
        for (auto at = log.find("_ProcessPacketData"); at != log.npos; at = log.find("_ProcessPacketData", at + 1))
            ++count;
        return count;
    }
};

TEST_F(Network, AFrameSplitAnywhereIsHandledInTheTickThatCompletesIt) {
    connect();
    const Bytes frame = marker(1);
    // The cuts run from after the first byte to before the last, so neither part is empty and the
    // header is split as well as the body.
    for (auto cut = frame.begin() + 1; cut != frame.end(); ++cut) {
        EXPECT_EQ(receive(Bytes(frame.begin(), cut)), "");
        EXPECT_EQ(receive(Bytes(cut, frame.end())), "121(1)");
    }
    EXPECT_EQ(receive(marker(1) + marker(2) + marker(3)), "121(1) 121(2) 121(3)");
}

TEST_F(Network, ABadFrameCostsThatFrameTheRestOfTheTickAndOneLogLine) {
    connect();
    const std::pair<Bytes, const char*> cases[] = {
        {frameOf(1, "aa*5"), "unknown id (ID=1)"},
        {frameOf(412), "unknown id (ID=412)"},
        {frameOf(0xffff, "aa"), "unknown id (ID=65535)"},
        {frameOf(2, "aa*5"), "sizeof (guid ) = 8 ,packet id == 2, nPacketLength ==5 , GetPacketMaxSize() == 4"},
        {frameOf(5, "aa*7"), "read error: the body ends inside a field (ID=5)"},
        {frameOf(46, "00*13"), "read error: the body is longer than its fields (ID=46)"},
        {frameOf(29, "ffffffff"), "read error: a count is negative or above its capacity (ID=29)"},
    };
    for (const auto& [frame, reason] : cases) {
        log.clear();
        // Marker 2 has arrived together with the bad frame but waits for the next tick, which the
        // empty receive below runs without sending anything.
        EXPECT_EQ(receive(marker(1) + frame + marker(2)), "121(1)");
        EXPECT_EQ(receive(Bytes{}), "121(2)");
        EXPECT_THAT(log, HasSubstr(reason));
        EXPECT_EQ(rejections(), 1u);
    }
}

TEST_F(Network, AFrameLongerThanTheRingIsDiscardedAsItArrives) {
    connect();
    EXPECT_EQ(stream(frameOf(100, Bytes(9'000'000, 5)) + marker(99)), "121(99)");
    // The frame arrives over many ticks but is counted once, and the marker behind it is found at
    // the right place.
    EXPECT_EQ(rejections(), 1u);

    // In 32 bits, 7 more than this length would be 0.
    EXPECT_EQ(receive(hex("0100 00 f9ffffff") + marker(1)), "");
    // The announced body is almost 4 GiB long, so both markers are swallowed as part of it.
    EXPECT_EQ(receive(marker(2)), "");
    EXPECT_EQ(rejections(), 2u);
}

TEST_F(Network, TheLargestReportsArriveWholeBackToBack) {
    logIn();
    const Bytes report = encodeFrame(fightReportOfSize(7'466'868));
    ASSERT_EQ(report.size(), 7u + 7'466'868);

    const std::string events = stream(marker(1) + report + report + marker(99));
    // Events of separate ticks are joined without a space, hence the optional ones. The dots stand
    // for the brackets.
    EXPECT_THAT(events, testing::MatchesRegex("121.1. ?10 ?10 ?121.99."));
    EXPECT_EQ(rejections(), 0u);
    EXPECT_TRUE(battleData().isWin());
}

TEST_F(Network, EveryListIsAcceptedAtItsCapacity) {
    logIn();
    const auto times = [](int count, const std::string& entry) {
        std::string entries;
        while (count-- > 0) entries += ' ' + entry;
        return entries;
    };
    const std::string arenaList = " 0a000000 00*1360";
    // Counts have their lowest byte first: in the entry for 27, 00020000 is 512, and 5,120 bytes
    // are 10 for each item.
    const std::pair<unsigned, std::string> fullBodies[] = {
        {21, "00*13 00020000" + times(512, "80969800 00*21")},
        {27, "00 00020000 00*5120"},
        {29, "00020000 00*4096"},
        {61, "00*8 ffffffff 00*206"},
        {64, "00*4 80 00*128 0a 00*60"},
        {81, "00*13 80" + times(128, "00*88 02000000 00*58")},
        {82, "00*16 ffff3f00 00*73 02000000 00*60"},
        {83, "00 20 00*288"},
        {84, "0000 03000000 00*30"},
        {103, "00*4 14000000 00*140"},
        {104, "00*19 00020000 00*4096"},
        {122, "00*8 64000000 00*40400"},
        {151, "00*28" + arenaList + arenaList},
        {211, "00*8 80000000 00*1536"},
        {234, "00020000 00*6144"},
        {251, "00010000 00*7168"},
        {401, "7f000000 00*88"},
        {403, "00020000 00*36864"},
    };
    for (const auto& [id, body] : fullBodies) {
        EXPECT_THAT(stream(frameOf(id, body) + marker(99)), HasSubstr("121(99)"));
        // The log is not cleared between bodies, so the loop stops at the first rejection;
        // otherwise every later id would be blamed too.
        ASSERT_EQ(rejections(), 0u) << "id " << id;
    }
}

TEST_F(Network, ARefusalIsReportedWhenThreeSecondsAreUpAndASlowSuccessCounts) {
    startConnecting();
    tick(2'500);
    EXPECT_EQ(network().GetNetworkState(), NetState::NET_DATA_WORKING);

    // The attempt is refused at once, yet the state stays Connecting until the full 3,000 ms have
    // passed. A send in the meantime is turned down without ending the attempt.
    server.stopListening();
    startConnecting();
    tick(2'999);
    EXPECT_EQ(network().GetNetworkState(), NetState::Connecting);
    EXPECT_FALSE(network().SendPacket(CGHeartBeatPacket()));
    tick(1);
    expectLoggedOff();
}

TEST_F(Network, AnAbandonedAttemptClosesItsOwnSocketAndLeavesTheNextAlone) {
    LoopbackPeer first;
    // Unlike startConnecting, this does not wait for the background work, so the log-off may come
    // while the attempt is still running.
    network().ConnectServer("127.0.0.1", first.port());
    Game::logOffCallBack();
    takeEvents();
    connect();

    ASSERT_TRUE(first.accept());
    EXPECT_TRUE(first.seesClose());
    EXPECT_EQ(receive(marker(1)), "121(1)");
}

TEST_F(Network, ADroppedConnectionLogsOffAndItsHalfFrameDoesNotReachTheNext) {
    logIn();
    // The header announces 8 bytes and one follows. If this were kept, the first 7 bytes of the
    // next connection would be taken for the rest of the body.
    receive(hex("0500 00 08000000 cc"));
    server.close();
    for (int turn = 0; turn < 100'000 && network().IsValid(); ++turn) tick();
    expectLoggedOff();

    takeEvents();
    connect();
    EXPECT_EQ(receive(marker(1)), "121(1)");
}

TEST_F(Network, AnExceptionalConditionLogsOff) {
    logIn();
    // An urgent TCP byte is reported as an exceptional condition of the socket, not as ordinary
    // data to read.
    server.sendUrgentByte();
    receive(Bytes{});
    expectLoggedOff();
    EXPECT_TRUE(server.seesClose());
}

TEST_F(Network, ASendOnAClosedSocketLeavesTheLogOffToTheNextTick) {
    logIn();
    network().DisconnectServer();
    EXPECT_FALSE(network().SendPacket(CGHeartBeatPacket()));
    // The failed send leaves the player's objects alone, so code that sends in the middle of its
    // work can go on using them until the tick.
    EXPECT_NE(objectManager().getSelf(), nullptr);
    tick();
    expectLoggedOff();
}

TEST_F(Network, ALogOffInsideAHandlerDropsTheFramesBehindIt) {
    connect();
    // The role list delivers this event at once, in the middle of its handler.
    const GameEventCallback logOff = [](const tGameEventData*, void*) { Game::logOffCallBack(); };
    EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVNET_USER_LOGIN_CLOSE, logOff, nullptr);

    receive(frameOf(41, "ff*8") + frameOf(353, "05000000"));
    expectLoggedOff();
    // The second frame would have set the prize to 5, but the log-off has discarded it along with
    // the connection.
    EXPECT_EQ(woodsData().robPrize, 0);
}

TEST_F(Network, OnlyTheTwoFightRequestsAreFilteredEachForOneAndAHalfSeconds) {
    connect();
    const CGAskFightPacket fight;
    const CGArenaChallengePacket challenge;
    const CGHeartBeatPacket beat;
    const auto accepted = [&] {
        // The elements of a braced list are evaluated from left to right, which fixes the order of
        // the bytes compared below.
        return std::array{network().SendPacket(fight), network().SendPacket(challenge), network().SendPacket(beat)};
    };

    EXPECT_EQ(accepted(), (std::array{true, true, true}));
    tick(1'499);
    EXPECT_EQ(accepted(), (std::array{false, false, true}));
    // One more millisecond makes 1,500 since the accepted sends. The refused attempts in between
    // have not started the wait again.
    tick(1);
    EXPECT_EQ(accepted(), (std::array{true, true, true}));

    const Bytes all = encodeFrame(fight) + encodeFrame(challenge) + encodeFrame(beat);
    EXPECT_SENT(all + encodeFrame(beat) + all);
}

TEST(PacketFactories, EachAcceptedMessageIsPooledAndComesBackClean) {
    PacketClientFactoryManager factories;
    int accepted = 0;
    // The counter is wider than an id, because a 16-bit one would wrap to 0 and never end the
    // loop.
    for (unsigned number = 0; number <= UINT16_MAX; ++number) {
        const auto id = static_cast<PacketId>(number);
        if (!factories.CheckPacketID(id)) continue;
        ++accepted;
        std::unique_ptr<Packet> packet = factories.CreatePacket(id);
        const Packet* first = packet.get();
        const Bytes blank = encodeFrame(*packet);
        EXPECT_EQ(packet->GetPacketID(), id);
        EXPECT_LE(blank.size() - FrameHeader::kSize, factories.GetPacketMaxSize(id));

        // Fills the packet with ones so that a reset forgotten in any field it reaches shows up in
        // the comparison with the blank encoding.
        decodeBody(hex("01000000*20"), *packet);
        factories.RemovePacket(std::move(packet));
        packet = factories.CreatePacket(id);
        // The same address shows that the packet came from the pool. The old pointer is only
        // compared, as ownership went to the factories.
        EXPECT_EQ(packet.get(), first);
        EXPECT_EQ(encodeFrame(*packet), blank);
    }
    // This number has to change whenever a message is added or removed.
    EXPECT_EQ(accepted, 43);
}

}  // namespace
