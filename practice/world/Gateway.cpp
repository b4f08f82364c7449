/*
 * Login runs in steps that share one entry per client in mLogins: asking for the role list stores
 * the user id, creating a role and asking for its data must match that id, and entering the scene
 * takes the entry away. From then on the client has a player in the world, and onFrame passes its
 * messages to onRequest instead of the login answers. A false result travels back to onBytes,
 * which drops the client.
 */
#include "practice/world/Gateway.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "practice/world/World.h"
#include "server/Common/ClientVersion.h"

namespace practice {
namespace {

// Twice the longest request, a sale of a whole bag.
constexpr std::uint32_t kLongestBody = 16 * 1024;
constexpr int kVersionIsRefused = 1;

bool isControl(char character) {
    // Where char is signed, the bytes of a UTF-8 name above 0x7F would be negative without the
    // cast and count as control characters.
    return static_cast<unsigned char>(character) < ' ';
}

bool isPlainAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char character) { return character >= ' ' && character <= '~'; });
}

bool isForbidden(const Tables& tables, std::string_view name) {
    const auto occurs = [name](Row row) {
        const std::string& word = row.text(Filter::Word);
        // An empty word is found in every name, so without this check a blank row would forbid
        // them all.
        return !word.empty() && name.find(word) != std::string_view::npos;
    };
    return std::ranges::any_of(name, isControl) || tables.rows(TableId::Filter).findIf(occurs);
}

std::optional<Text> objectionTo(const World& world, std::string_view userId, std::string_view name) {
    if (world.findUser(userId)) return Text::RoleExists;
    // The client keeps a terminator in the name's field.
    if (name.find_first_not_of(' ') == std::string_view::npos || name.size() >= RoleName::kWidth) {
        return Text::NameLength;
    }
    if (isForbidden(world.tables(), name)) return Text::NameForbidden;
    if (world.isNameTaken(name)) return Text::NameTaken;
    return std::nullopt;
}

}  // namespace

std::size_t Gateway::onBytes(ClientId client, ByteView bytes) {
    ByteView rest = bytes;
    while (const auto header = decodeHeader(rest)) {
        // The length is checked before the body is waited for, so an oversized frame is turned
        // down on its header alone.
        const bool plausible = header->encryptFlag == 0 && header->length <= kLongestBody;
        if (plausible && rest.size() < header->frameSize()) break;
        if (!plausible || !onFrame(client, header->id, rest.subspan(FrameHeader::kSize, header->length))) {
            engine::logWarning("practice server: dropped a client for a bad message with id ", header->id);
            mClients.drop(client);
            return bytes.size();
        }
        rest = rest.subspan(header->frameSize());
    }
    // Counts whole frames only; what is left over is the start of a frame that is still arriving.
    return bytes.size() - rest.size();
}

void Gateway::onClosed(ClientId client) {
    // A client that a later login has replaced has no player any more, so its closing doesn't take
    // the new one out of the game.
    mLogins.erase(client);
    mWorld.leave(client);
}

bool Gateway::onFrame(ClientId client, PacketId id, ByteView body) {
    if (!mWorld.playerOf(client).isNone()) return onRequest(client, id, body);
    switch (id) {
        case PacketId::CGHeartBeat: return body.empty();
        case PacketId::CGAskRolelist: return decodeAndAnswer<CGAskRolelistPacket>(client, body);
        case PacketId::CGCreateRole: return decodeAndAnswer<CGCreateRolePacket>(client, body);
        case PacketId::CGAskUserData: return decodeAndAnswer<CGAskUserDataPacket>(client, body);
        case PacketId::CGAskEnterScene: return decodeAndAnswer<CGAskEnterScenePacket>(client, body);
        default: return false;
    }
}

bool Gateway::onRequest(ClientId client, PacketId id, ByteView body) {
    const Requests::Decoder* decode = mWorld.requests().find(id);
    if (!decode) {
        // The protocol has requests that no screen sends; those do no harm.
        return static_cast<std::size_t>(id) < kPacketIdLimit;
    }
    const Turn::Step step = (*decode)(body);
    // A refused turn doesn't drop the client, as the result of play is not used; only a malformed
    // body does.
    if (step) mWorld.play(mWorld.playerOf(client), step);
    return static_cast<bool>(step);
}

template <class Request>
bool Gateway::decodeAndAnswer(ClientId client, ByteView body) {
    const auto request = decodeBody<Request>(body);
    return request && answer(client, *request);
}

bool Gateway::answer(ClientId client, const CGAskRolelistPacket& request) {
    if (!isPlainAscii(request.userId.view())) return false;
    if (request.clientVersion.view() != kClientVersion) {
        mWorld.send(client, gameResult(Text::VersionRefused, kVersionIsRefused));
        return true;
    }
    const Player* player = mWorld.findUser(request.userId.view());
    // A save whose owner can't be made out matches too, so a single one of those holds up every
    // user id that has no player.
    if (const auto lost = player ? std::nullopt : mWorld.findUnreadable(request.userId.view())) {
        // Not a role to create afresh: the client tells the player where the damaged save is.
        mWorld.send(client, gameResult(Text::SaveUnreadable, *lost));
        return true;
    }
    // Asking again starts the login over: the role is cleared and its data must be asked for once
    // more.
    mLogins[client] = {request.userId.str(), kNoGuid};
    sendRole(client, player);
    return true;
}

bool Gateway::answer(ClientId client, const CGCreateRolePacket& request) {
    const std::string userId = request.userId.str();
    // An empty optional equals no string, not even an empty one, so a client that skipped the role
    // list is dropped here.
    if (mLogins[client].userId != userId) return false;
    const std::optional<Text> objection = objectionTo(mWorld, userId, request.name.view());
    if (const Player* player = objection ? nullptr : mWorld.createPlayer(userId, request.name.str())) {
        sendRole(client, player);
    } else {
        // Without an objection it was createPlayer that failed, because a rule refused or the save
        // threw, and RoleRefused stands in.
        mWorld.send(client, gameResult(objection.value_or(Text::RoleRefused)));
    }
    return true;
}

bool Gateway::answer(ClientId client, const CGAskUserDataPacket& request) {
    Login& login = mLogins[client];
    const Player* player = mWorld.findPlayer(request.role);
    if (!player || player->userId != login.userId) return false;
    login.role = request.role;
    mWorld.send(client, GCRetUserDataReadyPacket{});
    return true;
}

bool Gateway::answer(ClientId client, const CGAskEnterScenePacket&) {
    // Taking the entry out means that one request for the data allows one entry; a client that
    // never made it has no role and is dropped.
    const X_GUID role = std::exchange(mLogins[client], {}).role;
    if (role.isNone()) return false;
    GCTimePacket time;
    time.serverSeconds = static_cast<int>(mWorld.now());
    mWorld.send(client, time);
    // This runs the login rules, so what they send arrives between the time and the success
    // message.
    mWorld.enter(role, client);
    GCRetEnterScenePacket entered;
    entered.result = EM_ENTER_SCENE_SUCCESS;
    mWorld.send(client, entered);
    return true;
}

void Gateway::sendRole(ClientId client, const Player* player) {
    GCRetRolelistPacket list;
    list.role = player ? player->guid() : kNoGuid;
    mWorld.send(client, list);
}

}  // namespace practice
