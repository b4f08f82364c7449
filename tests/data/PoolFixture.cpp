/*
 * Starts the services that the data pool works with and gives tests short ways to fill it. Tables
 * are written as text and parsed by the real loader, heroes and items are appended to the player's
 * containers, pushed events are collected in a list, and requests are read back from a loopback
 * peer. Tables come first, then logIn, and then whatever needs a player.
 */
#include "tests/data/PoolFixture.h"

#include <array>
#include <utility>

namespace {

// Each table is written this wide whatever it uses, so a column index given by a test must be
// smaller than this.
constexpr int kColumns = 221;
constexpr int kBagSize = 20;

}  // namespace

PoolFixture::PoolFixture() {
    timer.Initial();
    mTables.Initial();
    mEvents.Initial();
    mNetwork.Initial();
    const GameEventCallback record = [](const tGameEventData* event, void* delivered) {
        static_cast<std::vector<Event>*>(delivered)->push_back({event->id(), event->args});
    };
    // Registers the recorder for the ids from 0 upwards until the event system refuses one, so new
    // events are picked up without a list to maintain.
    for (int id = 0; mEvents.RegisterEventFunctionHandle(static_cast<GAME_EVENT_ID>(id), record, &mDelivered);) ++id;
}

PoolFixture::~PoolFixture() {
    mNetwork.Release();
    pool.Release();
}

void PoolFixture::table(TableId id, const std::vector<TableRow>& rows) {
    constexpr std::array kTypeNames{"INT", "FLOAT", "STRING"};
    const auto line = [](const std::vector<std::string>& cells) {
        std::string text;
        for (const std::string& cell : cells) text += cell + '\t';
        // The tab after the last cell becomes the line end, so a line must have at least one cell.
        text.back() = '\n';
        return text;
    };

    std::vector<std::string> types(kColumns, "INT");
    std::string body;
    for (const TableRow& row : rows) {
        std::vector<std::string> cells(kColumns, "-1");
        cells[0] = std::to_string(row.key);
        for (const Cell& cell : row.cells) {
            // The names stand in the order of the variant's alternatives, so the type of the value
            // given also sets the type of its whole column. Columns without a value stay INT.
            types[cell.column.value] = kTypeNames[cell.value.index()];
            cells[cell.column.value] = std::visit([](auto value) { return engine::concat(value); }, cell.value);
        }
        body += line(cells);
    }
    ASSERT_TRUE(mTables.GetDataBase(id)->CreateDBFromMemory("names\n" + line(types) + body));
}

ObjectSelf& PoolFixture::logIn() {
    pool.Initial();
    bagData().SetBagSize(kItemBag, kBagSize);
    bagData().SetBagSize(kEquipBag, kBagSize);
    return *objectManager().create<ObjectSelf>(X_GUID(1));
}

ObjectHero* PoolFixture::giveHero(int tableId, std::uint64_t guid) {
    auto* hero = objectManager().create<ObjectHero>(X_GUID(guid));
    hero->SetTableID(tableId);
    // The list grows by one for each hero, so the new slot is always the last and no earlier hero
    // is displaced.
    const int slot = ownPlayer().GetHeroVectorSize();
    ownPlayer().SetHeroVectorSize(slot + 1, kHeroList);
    ownPlayer().Add_Hero(slot, kHeroList, hero, false);
    return hero;
}

Item* PoolFixture::giveItem(int tableId, std::uint64_t guid, int count) {
    Item* item = objectManager().CreateItem(tableId, X_GUID(guid));
    item->SetCount(count);
    const auto bag = item->GetClass() == ItemClass::Equip ? kEquipBag : kItemBag;
    // The number of items serves as the next free slot. That holds while the bag is filled from
    // the front; a gap made by a move could lead to a slot in use.
    bagData().AddItemToBag(static_cast<int>(bagData().getItems(bag).size()), bag, item, false);
    return item;
}

std::vector<PoolFixture::Event> PoolFixture::events() {
    // Events wait in a queue, and the tick delivers them to the recorder before the list is taken
    // and emptied.
    mEvents.Tick(0);
    return std::exchange(mDelivered, {});
}

void PoolFixture::connect() {
    mNetwork.ConnectServer("127.0.0.1", mServer.port());
    ASSERT_TRUE(mServer.accept());
    deliverAnswers();
    mNetwork.Tick(0);
    // The state is set directly, so requests can leave without a login exchange.
    mNetwork.SetNetworkState(NetworkSystem::NET_WORK_STATE::NET_DATA_WORKING);
}

void PoolFixture::expectSent(const Packet& packet) {
    const Bytes frame = encodeFrame(packet);
    mNetwork.Tick(0);
    EXPECT_EQ(mServer.receive(frame.size()), frame);
}
