// Any sequence of well-formed messages, handled for a logged-in player, with the state read back as a screen would.
// One byte picks a message and the following ones fill its fields, so no input is wasted on lengths that do not match.
#include <cstdlib>
#include <vector>

#include "battle/BattleData.h"
#include "core/EventSystem.h"
#include "core/SystemTimer.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSelf.h"
#include "data/social/MailData.h"
#include "data/social/SportsData.h"
#include "engine/base/Log.h"
#include "net/FrameReader.h"
#include "net/PacketExecute.h"
#include "net/SendLogicPacket.h"
#include "server/Common/InputStream.h"
#include "tests/support/SampleWorld.h"

namespace {

constexpr unsigned kTickMs = 30;
// Zeros behind the input let its last message end early.
constexpr std::size_t kPadding = 1024;

// The results are dropped; the calls are there for what they read.
void lookAtTheState() {
    for (const ObjectPlayer* player : {dataPool().m_pOtherPlayer.get(), static_cast<ObjectPlayer*>(&ownPlayer())}) {
        if (!player) continue;
        for (const ObjectHero* hero : player->getHeroes()) {
            hero->GetHeadIcon();
            hero->getEquipAddAttack();
            hero->IsSkillMasterSchool();
        }
    }
    for (const Item* item : bagData().getItems(EM_ITEM_CONTAINER_TYPE::EquipBag)) item->GetName();
    for (const Message* mail : mailData().getMessages()) mail->getDate();
    for (const Competitor* rival : sportsData().getRivals()) rival->getRank();
    SendLogicPacket::SetMatrixHeros(playerData().GetFightHero());
    while (battleData().tickRound()) {
    }
}

class Client {
public:
    // Runs once for the process: tables and packet kinds are shared by all inputs, while play sets
    // up and releases the pool each time.
    Client() {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        mTimer.Initial();
        mTables.Initial();
        sample::fillTables();
        mEvents.Initial();
        for (std::size_t number = 0; number < kPacketIdLimit; ++number) {
            // Ids without a packet are skipped, so each first byte picks a real kind.
            if (auto packet = PacketClientFactoryManager().CreatePacket(static_cast<PacketId>(number))) {
                mKinds.push_back(std::move(packet));
            }
        }
    }

    void play(Bytes input) {
        mPool.Initial();
        objectManager().CreateObject(OBJECT_TYPE::Self, sample::kPlayer);
        receive(sample::belongings());

        input.resize(input.size() + kPadding);
        // Stops once only padding is left, so zeros can complete a message but never start one.
        // Each pass uses at least the kind byte, so the loop ends.
        for (ByteView left = input; left.size() > kPadding;) {
            // With 100 kinds, a byte of 205 picks number 5.
            Packet& packet = *mKinds[left.front() % mKinds.size()];
            // The same object serves every message of its kind, so the last one's fields must go.
            packet.CleanUp();
            Wire wire = Wire::reading(left.subspan(1));
            // Encoded again, so that the message takes the whole way through the frame reader; one
            // that can't be filled is skipped with the bytes it used.
            if (packet.Fill(wire)) receive(encodeFrame(packet));
            left = left.subspan(1 + wire.moved());
        }
        lookAtTheState();
        mPool.Release();
    }

private:
    void receive(const Bytes& frames) {
        mInput.Write(frames);
        mReader._ProcessPacketData(mInput, [](const Packet& packet) {
            // A well-formed message that its handler refuses counts as a failure.
            if (!PacketExecute::ExecutePacket(packet)) std::abort();
            return true;
        });
        // Ticked after each delivery, so timers and events act between messages.
        mPool.Tick(kTickMs);
        mEvents.Tick(kTickMs);
    }

    SystemTimer mTimer;
    DataBaseSystem mTables;
    EventSystem mEvents;
    DataPool mPool;
    FrameReader mReader;
    // Must follow mReader, whose ring size it asks for on construction.
    InputStream mInput{kPadding, mReader.ringSizeNeeded()};
    std::vector<std::unique_ptr<Packet>> mKinds;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Client client;
    client.play(Bytes(data, data + size));
    return 0;
}
