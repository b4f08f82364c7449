// A practice server on the built pack, in a copy of the veteran's home, and a client that plays the veteran.
#pragma once

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "practice/world/Calendar.h"
#include "practice/world/Tables.h"
#include "tests/practice/TestClient.h"
#include "tests/support/TempDir.h"

// Loaded at the first call and then shared by all tests in the process, which is why it is handed
// out as const.
inline const practice::Tables& packTables() {
    static const practice::Tables tables(LUMO_PACK_DIR);
    return tables;
}

class PracticeTest : public testing::Test {
protected:
    static constexpr int kAldric = 1;
    static constexpr int kNix = 6;
    static constexpr int kIronSword = 10000101;
    static constexpr int kFirstStage = 100001;
    static constexpr std::string_view kVeteranId = "7665746572616e000000000000000001";

    // The fixture has to be in place before restart(), because the server is started on that
    // directory.
    PracticeTest() {
        home.copyFixture("veteran");
        restart();
    }

    // Whatever a test did, the messages along the way must add up to what a restart finds.
    void TearDown() override {
        // A test that ended without a connected client has no picture to compare. Otherwise
        // messages still waiting are taken in first, or the old picture would lag behind the saved
        // state.
        if (!client || !client->isConnected()) return;
        client->receive();
        const std::string seen = client->picture();
        restart();
        EXPECT_EQ(client->picture(), seen);
    }

    // Clients go before the server they were built on. The old server is also destroyed before the
    // new one is made; plain assignment would build the new one first and have two at work in the
    // same home. A user without a role stays connected but does not enter.
    void restart() {
        client.reset();
        server.reset();
        server = std::make_unique<practice::PracticeServer>(
            practice::Options{.home = home.path(), .resources = resources, .seed = 1, .simulatedClock = true});
        client = std::make_unique<TestClient>(*server);
        if (const X_GUID role = client->askRole(userId); !role.isNone()) client->enter(role);
    }

    // Joins the server that is already running, so two players can meet. The caller must drop this
    // client before the server is restarted, which a local variable in a test body does ahead of
    // TearDown.
    std::unique_ptr<TestClient> newPlayer(std::string_view name) {
        auto other = std::make_unique<TestClient>(*server);
        other->askRole(name);
        other->createRole(name, name);
        other->enter(other->answer<GCRetRolelistPacket>().role);
        return other;
    }

    void playAsNewPlayer() {
        // Changed for good, so that restart(), and with it TearDown, logs in as the new player and
        // not as the veteran.
        userId = "Novice";
        client = newPlayer(userId);
    }

    // Takes seconds, while the server's clock counts milliseconds: five minutes become 300,000.
    // Receiving afterwards brings in whatever the server sent meanwhile.
    void pass(practice::Seconds time) {
        server->advanceClock(time * 1000);
        client->receive();
    }

    // False means a defeat or no report at all, so a refused fight looks like a lost one unless
    // the caller checks the messages.
    bool fight(int stage) {
        client->send<CGAskFightPacket>([&](auto& request) { request.copyScene = stage; });
        const auto reports = client->answers<GCFightInfoPacket>();
        return !reports.empty() && reports.front().report.result == cFightInfo::kAttackersWon;
    }

    // For equipment the list is the hero's whole new outfit, and an empty one undresses him. The
    // same guid may appear several times, and number applies to each entry.
    void use(EM_ITEM_CONTAINER_TYPE bag, X_GUID hero, const std::vector<X_GUID>& items, int number = 1) {
        client->send<CGUseItemPacket>([&](auto& request) {
            request.container = bag;
            request.targetHero = hero;
            for (const X_GUID item : items) request.entries.push_back({0, item, number});
        });
    }

    void buy(int kind, int number, EM_SHOP_IDTYPE shop = EM_SHOP_IDTYPE::SecretStore) {
        client->send<CGBuyShopItemPacket>([&](auto& request) {
            request.shop = shop;
            request.tableId = kind;
            request.number = number;
        });
    }

    void recruit(X_GUID offer) {
        client->send<CGRecruitHeroPacket>([&](auto& request) {
            request.operation = EM_RECRUIT_HERO_TYPE::Recruit;
            request.hero = offer;
        });
    }

    // The size is read before the entry is added, so members get the places 0, 1, 2 in the order
    // given.
    void setTeam(const std::vector<X_GUID>& members) {
        client->send<CGSetMatrixObjectPacket>([&](auto& request) {
            for (const X_GUID hero : members)
                request.entries.push_back({static_cast<int>(request.entries.size()), hero});
        });
    }

    // Without books the request is for the school, which is paid in wood.
    void study(const HeroAttrData& hero, int skill, const std::vector<X_GUID>& books) {
        client->send<CGAskSkillLevelUpPacket>([&](auto& request) {
            request.hero = hero.guid;
            request.skill = skill;
            request.materials.assign(books);
        });
    }

    void claim(int achievement) {
        client->send<CGGetAchievementAwardPacket>([&](auto& request) { request.achievementId = achievement; });
    }

    void handIn(int task) {
        client->send<CGSubmitMissionPacket>([&](auto& request) { request.missionId = task; });
    }

    void redeem(std::string_view code) {
        client->send<CGGetGiftpackCardPacket>([&](auto& request) { request.code = code; });
    }

    int coins() const { return *client->detail.coin; }

    const practice::Tables& tables = packTables();
    TempDir home;
    std::string resources = LUMO_PACK_DIR;
    std::string userId{kVeteranId};
    std::unique_ptr<practice::PracticeServer> server;
    // Declared after the server so that it is destroyed first.
    std::unique_ptr<TestClient> client;
};
