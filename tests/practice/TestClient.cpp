/*
 * Talks to a practice server over a loopback TCP socket and keeps the state that its messages
 * describe. Everything sent goes through sendBytes, which then calls receive; that drains the
 * socket, cuts the bytes into frames, stores each body as an answer and passes it to apply. The
 * answers cover only the latest call to receive, while the public fields carry over from message
 * to message. askRole and result therefore read the last exchange, and item, count, hero and
 * picture read the accumulated state.
 */
#include "tests/practice/TestClient.h"

#include <sstream>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// An absent value leaves the target as it was, which is what lets a message carry just the fields
// that changed. Where the target is itself an optional, as in detail, it stays empty until the
// first value comes.
template <class Value, class Target>
void take(const std::optional<Value>& change, Target& target) {
    if (change) target = *change;
}

void print(std::ostream& out, const HeroAttrData& hero) {
    out << "hero " << hero.guid.value();
    for (const int value : {hero.tableId, hero.level, hero.experience, hero.bearPoints, hero.quality, hero.colorId,
                            hero.status, hero.physicAttack, hero.magicAttack, hero.physicDefence, hero.magicDefence,
                            hero.maxHp, hero.maxMp, hero.hit, hero.dodge, hero.skills[0], hero.skills[1]}) {
        out << ' ' << value;
    }
    for (const X_GUID worn : hero.equipment) out << ' ' << worn.low;
    out << '\n';
}

}  // namespace

TestClient::TestClient(practice::PracticeServer& server) : mServer(server), mSocket(socket(AF_INET, SOCK_STREAM, 0)) {
    const int on = 1;
    setsockopt(mSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.gamePort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed connect does not throw: mConnected stays false, receive then skips its reading
    // loop, and the test sees it through isConnected.
    mConnected = connect(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

TestClient::~TestClient() {
    close(mSocket);
}

// MSG_NOSIGNAL makes a write to a closed connection return an error; without it SIGPIPE would end
// the whole test program. The bytes go out unchecked, so malformed frames can be sent too.
void TestClient::sendBytes(ByteView bytes) {
    ::send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    receive();
}

void TestClient::receive() {
    // mReceived is not cleared with the answers: the first part of a frame whose rest has not come
    // yet must wait there for a later call.
    mAnswers.clear();
    while (mConnected) {
        mServer.settle();
        std::array<std::uint8_t, 65'536> buffer;
        const ssize_t count = recv(mSocket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        // EAGAIN means that the socket is drained but still open. A count of 0 is the server
        // closing the connection, and it clears mConnected just as other errors do.
        if (count < 0 && errno == EAGAIN) break;
        mConnected = count > 0;
        if (mConnected) mReceived.insert(mReceived.end(), buffer.begin(), buffer.begin() + count);
    }
    while (const auto header = decodeHeader(mReceived)) {
        if (mReceived.size() < header->frameSize()) break;
        const auto end = mReceived.begin() + static_cast<std::ptrdiff_t>(header->frameSize());
        // The body is copied out before the erase, since that invalidates end and moves the bytes.
        // apply then gets a view of the copy in mAnswers.
        mAnswers.emplace_back(header->id, Bytes(mReceived.begin() + FrameHeader::kSize, end));
        mReceived.erase(mReceived.begin(), end);
        apply(header->id, mAnswers.back().second);
    }
}

X_GUID TestClient::askRole(std::string_view userId, std::string_view version) {
    send<CGAskRolelistPacket>([&](auto& request) {
        request.userId = userId;
        request.clientVersion = version;
    });
    return answers<GCRetRolelistPacket>().empty() ? kNoGuid : answer<GCRetRolelistPacket>().role;
}

void TestClient::createRole(std::string_view userId, std::string_view name) {
    send<CGCreateRolePacket>([&](auto& request) {
        request.userId = userId;
        request.name = name;
    });
}

void TestClient::enter(X_GUID role) {
    // Set before the first request, because hero lists whose owner is not detail.player are
    // dropped and apply never fills this field in.
    detail.player = role;
    send<CGAskUserDataPacket>([&](auto& request) { request.role = role; });
    send<CGAskEnterScenePacket>();
    send<CGAskHumanDetailAttrPacket>();
    send<CGAskItemListPacket>();
    send<CGAskItemListPacket>([](auto& request) { request.container = EM_ITEM_CONTAINER_TYPE::EquipBag; });
    send<CGAskHeroListPacket>();
    send<CGAskHeroListPacket>([](auto& request) { request.container = EM_HERO_CONTAINER_TYPE::RecruitOffers; });
    send<CGAskAchievementPacket>();
    send<CGMailAskOpenPacket>();
    send<CGAskMissionListPacket>();
}

std::vector<PacketId> TestClient::answerIds() const {
    std::vector<PacketId> ids;
    for (const auto& entry : mAnswers) ids.push_back(entry.first);
    return ids;
}

std::optional<Text> TestClient::result() const {
    if (answers<GCGameResultPacket>().empty()) return std::nullopt;
    return static_cast<Text>(answer<GCGameResultPacket>().code);
}

X_GUID TestClient::item(int kind) const {
    // The map is ordered by container and then by slot, so the first match is the one in the
    // lowest slot of the lowest container.
    for (const auto& [place, held] : items) {
        if (held.tableId == kind && !held.equipped) return held.guid;
    }
    throw std::out_of_range("no such item");
}

int TestClient::count(int kind) const {
    int total = 0;
    // An item with a count of 0 still counts as one: a stack of 5 and an item with 0 give 6. Worn
    // items are included, unlike in item.
    for (const auto& [place, held] : items) total += held.tableId == kind ? std::max<int>(held.count, 1) : 0;
    return total;
}

const HeroAttrData& TestClient::hero(int kind) const {
    for (const auto& [slot, held] : heroes) {
        if (held.tableId == kind) return held;
    }
    throw std::out_of_range("no such hero");
}

std::string TestClient::picture() const {
    std::ostringstream out;
    // Name and level are read without a check, so the player's details must have arrived before;
    // the other optionals throw when empty.
    out << detail.name->view() << " level " << *detail.level;
    for (const auto& value :
         {detail.experience, detail.coin, detail.gem, detail.wood, detail.actionPoints, detail.freeBearPoints,
          detail.maxChapter, detail.freeRefreshes, detail.paidRecruits, detail.actionPointPurchases}) {
        out << ' ' << value.value();
    }
    for (const X_GUID member : detail.fightHeroes.value()) out << " team " << member.low;
    out << '\n';
    for (const auto& [place, held] : items) {
        // The unary plus turns one-byte numbers into int; a stream would print a count of 65 as
        // the letter A.
        out << "item " << place.second << ' ' << held.tableId << ' ' << held.guid.low << ' ' << +held.count << ' '
            << +held.bind << ' ' << held.owner.low << ' ' << +held.equipped << '\n';
    }
    for (const auto& entry : heroes) print(out, entry.second);
    for (const auto& entry : offers) print(out, entry.second);
    for (const auto& [id, task] : tasks)
        out << "task " << id << ' ' << static_cast<int>(task.state) << ' ' << task.doneCount << '\n';
    for (const auto& [id, goal] : achievements)
        out << "goal " << id << ' ' << static_cast<int>(goal.state) << ' ' << goal.progress << '\n';
    for (const Mail& letter : mail)
        out << "mail " << letter.index << ' ' << letter.opened << letter.text.view() << '\n';
    return out.str();
}

void TestClient::apply(PacketId id, ByteView body) {
    // Runs the handler only for the type whose id matches, so a message with no handler below
    // changes nothing here. type_identity carries the type as an argument, since a lambda's
    // template argument has no short syntax at the call.
    const auto on = [&]<class Answer>(std::type_identity<Answer>, auto handle) {
        if (id == Answer::kId) handle(decodeBody<Answer>(body).value());
    };
    const auto heroesOf = [this](const auto& packet) -> auto& {
        return packet.container == EM_HERO_CONTAINER_TYPE::HeroList ? heroes : offers;
    };
    const auto applyChanges = [this](const auto& changes) { apply(changes); };
    const auto keepTask = [this](const auto& packet) { tasks[packet.mission.id] = packet.mission; };

    on(std::type_identity<GCRetHumanDetailAttrPacket>(), applyChanges);
    on(std::type_identity<GCHeroDetailAttrPacket>(), applyChanges);
    on(std::type_identity<GCItemInfoPacket>(), applyChanges);
    on(std::type_identity<GCAcceptMissionPacket>(), keepTask);
    on(std::type_identity<GCUpdateMissionPacket>(), keepTask);
    on(std::type_identity<GCNewItemListPacket>(), [&](const auto& list) {
        for (const auto& entry : list.entries) items[{list.container, entry.slot}] = entry.item;
    });
    on(std::type_identity<GCItemDeletePacket>(), [&](const auto& list) {
        for (const auto& entry : list.entries) items.erase({list.container, entry.slot});
    });
    on(std::type_identity<GCNewHeroListPacket>(), [&](const auto& list) {
        // heroes is keyed by slot alone, so another player's list would overwrite the client's own
        // heroes.
        if (list.owner != detail.player) return;
        for (const auto& entry : list.entries) heroesOf(list)[entry.slot] = entry.hero;
    });
    on(std::type_identity<GCHeroDeletePacket>(), [&](const auto& list) {
        for (const auto& entry : list.entries) heroesOf(list).erase(entry.slot);
    });
    on(std::type_identity<GCMissionListPacket>(), [&](const auto& list) {
        for (const MissionData& task : list.missions) tasks[task.id] = task;
    });
    on(std::type_identity<GCRetAchievementPacket>(), [&](const auto& list) {
        // This list replaces the old one, whereas missions, items and heroes are merged in by id
        // or by slot.
        achievements.clear();
        for (const AchieveData& entry : list.entries) achievements[entry.id] = entry;
    });
    on(std::type_identity<GCMailOpenPacket>(),
       [&](const auto& packet) { mail.assign(packet.box.mails.begin(), packet.box.mails.end()); });
}

void TestClient::apply(const GCRetHumanDetailAttrPacket& changes) {
    using Detail = GCRetHumanDetailAttrPacket;
    take(changes.name, detail.name);
    take(changes.level, detail.level);
    take(changes.fightHeroes, detail.fightHeroes);
    for (const auto value :
         {&Detail::experience, &Detail::coin, &Detail::gem, &Detail::wood, &Detail::actionPoints,
          &Detail::freeBearPoints, &Detail::maxChapter, &Detail::freeRefreshes, &Detail::paidRecruits,
          &Detail::actionPointPurchases, &Detail::guideGroup, &Detail::actionPointTimer}) {
        take(changes.*value, detail.*value);
    }
}

void TestClient::apply(const GCHeroDetailAttrPacket& changes) {
    // The guid alone finds the hero, in either map; the message's own container and slot are not
    // consulted, and an unknown guid changes nothing.
    for (auto* container : {&heroes, &offers}) {
        for (auto& [slot, held] : *container) {
            if (held.guid != changes.hero) continue;
            take(changes.level, held.level);
            take(changes.experience, held.experience);
            take(changes.bearPoints, held.bearPoints);
            take(changes.quality, held.quality);
            take(changes.colorId, held.colorId);
            take(changes.status, held.status);
            take(changes.physicAttack, held.physicAttack);
            take(changes.magicAttack, held.magicAttack);
            take(changes.physicDefence, held.physicDefence);
            take(changes.magicDefence, held.magicDefence);
            take(changes.maxHp, held.maxHp);
            take(changes.maxMp, held.maxMp);
            take(changes.hit, held.hit);
            take(changes.dodge, held.dodge);
            take(changes.skills, held.skills);
            take(changes.equipment, held.equipment);
        }
    }
}

void TestClient::apply(const GCItemInfoPacket& changes) {
    // at throws for a slot that holds no item, where operator[] would quietly invent an empty one.
    ItemData& held = items.at({changes.container, changes.slot});
    take(changes.bind, held.bind);
    take(changes.owner, held.owner);
    take(changes.equipped, held.equipped);
    take(changes.count, held.count);
}

std::string httpGet(const practice::PracticeServer& server, const std::string& pathAndQuery) {
    const httplib::Result response = httplib::Client(server.httpAddress()).Get(pathAndQuery);
    if (!response) return "no answer";
    return response->status == 200 ? response->body : std::to_string(response->status);
}
