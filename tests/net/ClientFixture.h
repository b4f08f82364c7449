// The game without its screens, connected to a peer that the test plays over a real socket. Time is simulated.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "app/MainGame.h"
#include "core/EventSystem.h"
#include "core/SystemTimer.h"
#include "data/DataPool.h"
#include "engine/base/Clock.h"
#include "framework/UISystem.h"
#include "net/NetworkSystem.h"
#include "tests/support/Hex.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ServiceTest.h"

class ClientFixture : public ServiceTest {
protected:
    using NetState = NetworkSystem::NET_WORK_STATE;
    using GameState = MainGame::GAME_RUN_STATE;

    static constexpr std::size_t kRoleListRequestSize = 7 + 168;

    ClientFixture() {
        Game::Initial();
        UISystem::GetSingleton()->Release();
        sample::fillTables();
        dataPool().Initial();
        for (int id = 0; id < kGameEventCount; ++id) {
            EventSystem::GetSingleton()->RegisterEventFunctionHandle(static_cast<GAME_EVENT_ID>(id), record, this);
        }
        game().SetGameMainProState(GameState::Logo);
        takeEvents();
    }
    ~ClientFixture() override {
        Game::Release();
        engine::BackgroundWork::waitForAll(10);
    }

    static NetworkSystem& network() { return *NetworkSystem::GetSingleton(); }
    static MainGame& game() { return *MainGame::GetSingleton(); }

    // The data pool is left out, so that no heartbeat gets between the bytes that a test expects.
    void tick(int elapsedMs = 0) {
        clock.advance(elapsedMs / 1000.0);
        SystemTimer::GetSingleton()->Tick(static_cast<unsigned>(elapsedMs));
        network().Tick(static_cast<unsigned>(elapsedMs));
        EventSystem::GetSingleton()->Tick(0);
    }

    void startConnecting() {
        game().ConnectServer("127.0.0.1", server.port());
        ASSERT_TRUE(engine::BackgroundWork::waitForAll(10));
    }

    void connect() {
        startConnecting();
        ASSERT_TRUE(server.accept());
        tick();
        ASSERT_EQ(takeSent(kRoleListRequestSize).size(), kRoleListRequestSize);
    }

    // Connected as the sample player, with nothing left to take.
    void logIn() {
        connect();
        GCRetRolelistPacket role;
        role.role = sample::kPlayer;
        receive(encodeFrame(role) + sample::belongings());
        takeSent(1);
    }

    // Lets the bytes arrive, runs one tick and returns its events.
    std::string receive(const Bytes& bytes) {
        EXPECT_EQ(server.send(bytes), bytes.size());
        server.waitUntilDelivered();
        tick();
        return takeEvents();
    }
    std::string receive(const Packet& packet) { return receive(encodeFrame(packet)); }

    // The bytes that the next tick sends.
    Bytes takeSent(std::size_t atLeast) {
        tick();
        return server.receive(atLeast);
    }

    // The events since the last call, as in "4 67(Taken)".
    std::string takeEvents() {
        EventSystem::GetSingleton()->Tick(0);
        return std::exchange(mEvents, {});
    }

    engine::SimulatedClock clock;
    LoopbackPeer server;

private:
    static void record(const tGameEventData* event, void* userData) {
        std::string& events = static_cast<ClientFixture*>(userData)->mEvents;
        events += engine::concat(events.empty() ? "" : " ", event->id());
        for (const std::string& argument : event->args) events += '(' + argument + ')';
    }

    std::string mEvents;
};

#define EXPECT_SENT(expected) EXPECT_EQ(takeSent((expected).size()), (expected))
