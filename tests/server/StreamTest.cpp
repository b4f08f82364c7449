/*
 * Runs the buffered socket streams against a socket held in memory, and the socket client against
 * a real loopback connection. A test fills `waiting` or limits `sendRoom`, then lets the stream
 * call Receive or Send. What the stream returns, holds and passes on is compared with numbers
 * worked out for small buffers, which wrap and grow after a few bytes.
 */
#include <algorithm>
#include <cerrno>
#include <numeric>
#include <random>

#include <gtest/gtest.h>

#include "server/Common/Packets/System/SystemPackets.h"
#include "server/Common/SocketClient.h"
#include "server/Common/SocketStream.h"
#include "tests/support/Hex.h"
#include "tests/support/LoopbackPeer.h"

namespace {

// A socket whose peer is two lists of bytes.
struct ScriptedSocket final : Socket {
    Bytes waiting;
    Bytes sent;
    std::size_t sendRoom = SIZE_MAX;
    // Both directions give this once they can move nothing: would-block, kError, or 0 for a peer
    // that has closed.
    int whenExhausted = SocketInterface::kWouldBlock;

    int Available() const override { return static_cast<int>(waiting.size()); }

    int Receive(void* bytes, std::size_t size, int) override {
        if (waiting.empty()) return whenExhausted;
        const auto count = static_cast<int>(std::min(size, waiting.size()));
        std::copy_n(waiting.begin(), count, static_cast<std::uint8_t*>(bytes));
        waiting.erase(waiting.begin(), waiting.begin() + count);
        return count;
    }

    int Send(const void* bytes, std::size_t size, int) override {
        if (sendRoom == 0) return whenExhausted;
        const std::size_t count = std::min(size, sendRoom);
        std::copy_n(static_cast<const std::uint8_t*>(bytes), count, std::back_inserter(sent));
        sendRoom -= count;
        return static_cast<int>(count);
    }
};

TEST(InputStream, LosesNoByteHoweverItWrapsGrowsOrFillsUp) {
    Bytes all(20'000);
    // The values repeat after 256 bytes, far more than the stream's 50, so a lost or doubled
    // stretch shows.
    std::iota(all.begin(), all.end(), 0);
    std::mt19937 dice(1);
    ScriptedSocket socket;
    InputStream input(8, 50);

    Bytes read;
    for (auto next = all.begin(); read.size() < all.size();) {
        // Up to 11 bytes arrive in a turn and up to 10 are taken, on average 5.5 against 5, so the
        // backlog grows until the stream is full and the rest waits in the socket.
        const auto arriving = std::min<std::ptrdiff_t>(dice() % 12, all.end() - next);
        socket.waiting.insert(socket.waiting.end(), next, next + arriving);
        next += arriving;
        ASSERT_GE(input.Reveive(socket), 0);

        const ByteView taken = input.Peek(dice() % 11);
        read.insert(read.end(), taken.begin(), taken.end());
        ASSERT_TRUE(input.Skip(taken.size()));
    }
    EXPECT_EQ(read, all);
    EXPECT_EQ(input.Size(), 50u);
    EXPECT_FALSE(input.Skip(1));
}

TEST(InputStream, TheFailureCodeTellsWhichReadFailed) {
    struct Case {
        std::size_t skipped, writtenAfter, waiting;
        int closedCode;
    };
    // With three bytes waiting, the first Receive succeeds and the next gives `result`, hence -8
    // and not -6. In the last case 5 + 4 = 9 bytes have entered a buffer of 8, so writing has
    // wrapped.
    for (const Case& c : {Case{0, 0, 0, -1}, Case{3, 0, 0, -6}, Case{3, 0, 3, -8}, Case{4, 4, 0, -13}}) {
        for (const int result : {0, SocketInterface::kError}) {
            InputStream input(8, 8);
            input.Write(Bytes(5));
            input.Skip(c.skipped);
            input.Write(Bytes(c.writtenAfter));
            ScriptedSocket socket;
            socket.waiting.resize(c.waiting);
            socket.whenExhausted = result;
            EXPECT_EQ(input.Reveive(socket), c.closedCode + result);
        }
    }
}

TEST(InputStream, AReadThatWouldBlockEndsTheStepWithNothingButKeepsWhatCameBefore) {
    InputStream input(8, 8);
    input.Write(Bytes(5));
    input.Skip(3);
    ScriptedSocket socket;
    socket.waiting.resize(3);
    // Two bytes were left and three arrive before the socket would block.
    EXPECT_EQ(input.Reveive(socket), 0);
    EXPECT_EQ(input.Length(), 5u);
}

TEST(OutputStream, WhatWouldBlockGoesOutLaterInOrderAcrossTheWrap) {
    ScriptedSocket socket;
    OutputStream output(20, 20);
    GCTimePacket time;
    time.serverSeconds = 1;
    output.WritePacket(time);
    // A packet takes 11 bytes, so 9 go out and 2 stay. The second makes that 13, and ends at 22,
    // past the buffer's 20.
    socket.sendRoom = 9;
    EXPECT_EQ(output.Flush(socket), 0);

    time.serverSeconds = 2;
    output.WritePacket(time);
    socket.sendRoom = SIZE_MAX;
    EXPECT_EQ(output.Flush(socket), 13);
    EXPECT_EQ(socket.sent, hex("0200 00 04000000 01000000  0200 00 04000000 02000000"));
    EXPECT_EQ(output.Size(), 20u);
}

TEST(OutputStream, FailsWhenASendFailsOrItHasOutgrownItsMaximum) {
    ScriptedSocket socket;
    socket.sendRoom = 0;
    socket.whenExhausted = SocketInterface::kError;
    OutputStream output(8, 12);
    output.Write(Bytes(7));
    EXPECT_EQ(output.Size(), 12u);
    EXPECT_EQ(output.Flush(socket), -2);

    // The 7 unsent bytes are still held, so 7 more make 14, above the maximum of 12.
    output.Write(Bytes(7));
    EXPECT_EQ(output.Flush(socket), -1);
    EXPECT_EQ(output.Length(), 0u);
}

TEST(SocketClient, ReportsFailuresByValueAndKeepsTheLastError) {
    LoopbackPeer peer;
    SocketClient client;
    ASSERT_TRUE(client.Create("localhost", peer.port()));
    EXPECT_FALSE(client.Connect());

    ASSERT_TRUE(client.Create("127.0.0.1", peer.port()));
    ASSERT_TRUE(client.Connect());
    ASSERT_TRUE(client.SetNonBlocking(true));
    EXPECT_EQ(client.GetIp(), "127.0.0.1");

    SocketClient refused;
    // Accepting before the listener goes keeps `client` connected, while the port refuses the next
    // connection.
    peer.accept();
    peer.stopListening();
    ASSERT_TRUE(refused.Create("127.0.0.1", peer.port()));
    EXPECT_FALSE(refused.Connect());

    char byte = 0;
    EXPECT_EQ(client.Receive(&byte, 1, 0), SocketInterface::kWouldBlock);
    EXPECT_EQ(SocketInterface::GetSocketErrorCode(), EAGAIN);
    // The would-block result leaves this text alone: it still names the failed connect of
    // `refused`, though `client` was used since.
    EXPECT_EQ(SocketInterface::GetSocketErrorDescription(), "ECONNREFUSED");

    client.Close();
    EXPECT_FALSE(client.IsSocketValid());
    EXPECT_TRUE(client.IsSockError());
    EXPECT_TRUE(peer.seesClose());
}

}  // namespace
