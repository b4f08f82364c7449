// The data pool over tables that each test spells out, with the events that it pushes and the requests that it sends.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>

#include "core/DataBaseSystem.h"
#include "core/EventSystem.h"
#include "core/SystemTimer.h"
#include "core/table/Columns.h"
#include "core/table/Row.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/item/ItemCommon.h"
#include "data/item/ItemEquip.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSelf.h"
#include "data/object/ObjectSkill.h"
#include "engine/base/Clock.h"
#include "net/NetworkSystem.h"
#include "server/Common/Frame.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/ServiceTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr auto kHeroList = EM_HERO_CONTAINER_TYPE::HeroList;
inline constexpr auto kOffers = EM_HERO_CONTAINER_TYPE::RecruitOffers;
inline constexpr auto kItemBag = EM_ITEM_CONTAINER_TYPE::ItemBag;
inline constexpr auto kEquipBag = EM_ITEM_CONTAINER_TYPE::EquipBag;

// One value of each object in a list, for matching.
template <class List, class Getter>
auto each(const List& objects, Getter getter) {
    std::vector<std::decay_t<std::invoke_result_t<Getter, decltype(*objects.begin())>>> values;
    for (const auto& object : objects) values.push_back(std::invoke(getter, object));
    return values;
}

class PoolFixture : public ServiceTest {
protected:
    struct Cell {
        TableIndex column;
        std::variant<int, double, const char*> value;
    };
    struct TableRow {
        int key;
        std::vector<Cell> cells = {};
    };
    struct Event {
        GAME_EVENT_ID id;
        GameEventArgs args;
        bool operator==(const Event&) const = default;
    };

    PoolFixture();
    ~PoolFixture() override;

    // Cells that are not given hold -1. Set the tables before logging in.
    void table(TableId id, const std::vector<TableRow>& rows);
    ObjectSelf& logIn();
    ObjectHero* giveHero(int tableId, std::uint64_t guid);
    Item* giveItem(int tableId, std::uint64_t guid, int count = 1);

    // Those pushed since the last call.
    std::vector<Event> events();

    void connect();
    // This request, and nothing else, has left since the last call.
    void expectSent(const Packet& packet);

    engine::SimulatedClock clock;
    SystemTimer timer;
    DataPool pool;

private:
    DataBaseSystem mTables;
    EventSystem mEvents;
    NetworkSystem mNetwork;
    LoopbackPeer mServer;
    std::vector<Event> mDelivered;
};
