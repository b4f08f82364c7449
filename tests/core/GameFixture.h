// The game without its screens, on a pack of a few rows whose web services all lead to one test server. The fixture
// plays the app's Java part and records every game event.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "app/MainGame.h"
#include "app/NativeEntry.h"
#include "core/EventSystem.h"
#include "engine/scene/Director.h"
#include "engine/service/UserStore.h"
#include "framework/UISystem.h"
#include "tests/support/ServiceTest.h"
#include "tests/support/TestHttpServer.h"

class GameFixture : public ServiceTest, private JavaVM, private engine::JavaObject {
protected:
    using State = MainGame::GAME_RUN_STATE;

    static constexpr const char* kDeviceId = "device/0123 456789&abcdef";

    GameFixture() {
        pack.write("phone/config/SelectServer.tab", serverTable({1, 7}));
        pack.write("phone/config/Lang.tab",
                   "n\nINT\tSTRING\tINT\n589\tConnecting\t1\n612\tNo answer\t1\n9\tTaken\t1\n");
        JNI_OnLoad(this, nullptr);
    }
    ~GameFixture() override { Game::Release(); }

    // The address carries the web server's port, for the purchases. As a game server's it leads nowhere.
    std::string serverTable(const std::vector<int>& ids) const {
        std::string table = "n\nINT\tSTRING\tSTRING\tINT\tINT\tSTRING\n";
        for (const int id : ids) {
            table += engine::concat(id, "\tRealm ", id, "\t127.0.0.1:", web.port(), "\t1\t0\t", web.url(), '\n');
        }
        return table;
    }

    // Also a restart, which keeps only what has reached the disk.
    void start() {
        Game::Release();
        engine::UserStore::reset();
        Game::Initial();
        UISystem::GetSingleton()->Release();
        for (int id = 0; id < kGameEventCount; ++id) {
            EventSystem::GetSingleton()->RegisterEventFunctionHandle(static_cast<GAME_EVENT_ID>(id), record, this);
        }
    }

    static MainGame& game() { return *MainGame::GetSingleton(); }

    // Delivers the queue, and returns the events since the last call.
    std::vector<GAME_EVENT_ID> takeEvents() {
        EventSystem::GetSingleton()->Tick(0);
        return std::exchange(events, {});
    }

    TestHttpServer web;
    std::vector<GAME_EVENT_ID> events;
    std::vector<std::string> eventArguments;
    std::vector<std::string> productsBought;

private:
    static void record(const tGameEventData* event, void* userData) {
        auto& test = *static_cast<GameFixture*>(userData);
        test.events.push_back(event->id());
        test.eventArguments.insert(test.eventArguments.end(), event->args.begin(), event->args.end());
    }

    jobject callStatic(std::string_view className, const engine::JavaMethod& method) override {
        if (className != "com/Lumo/Lumo/Lumo") return nullptr;
        if (method == engine::JavaMethod{"getDeviceUUID", "()Ljava/lang/String;"}) return &mDeviceId;
        return method == engine::JavaMethod{"rtnActivity", "()Ljava/lang/Object;"} ? this : nullptr;
    }

    bool call(const engine::JavaMethod& method, const std::string& argument) override {
        if (method != engine::JavaMethod{"buyProduct", "(Ljava/lang/String;)V"}) return false;
        productsBought.push_back(argument);
        return true;
    }

    engine::JavaString mDeviceId{kDeviceId};
};
