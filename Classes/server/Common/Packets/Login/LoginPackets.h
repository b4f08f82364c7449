// The login sequence, in its order: role list, role creation for an account without one, user data, entering the scene.
#pragma once

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"

using UserId = FixedText<40>;

struct CGAskRolelistPacket final : PacketOf<CGAskRolelistPacket, PacketId::CGAskRolelist> {
    UserId userId;
    // The reset value differs from what is sent, so the sender has to set it explicitly.
    int reserved = -1;  // sent as 0
    int serverId = -1;
    FixedText<16> reservedShortText;
    FixedText<40> reservedLongText;
    FixedText<64> clientVersion;

    void fields(Wire& wire) { wire(userId, reserved, serverId, reservedShortText, reservedLongText, clientVersion); }
};

// An account without a role goes on to `CGCreateRolePacket`; otherwise this guid is what the later
// request for user data names.
struct GCRetRolelistPacket final : PacketOf<GCRetRolelistPacket, PacketId::GCRetRolelist> {
    X_GUID role;  // none or 0 while the account has no role

    void fields(Wire& wire) { wire(role); }
};

// Repeats the user id, since no role guid exists yet to identify the account.
struct CGCreateRolePacket final : PacketOf<CGCreateRolePacket, PacketId::CGCreateRole> {
    UserId userId;
    int reserved = -1;  // sent as 0
    RoleName name;
    int choice = -1;

    void fields(Wire& wire) { wire(userId, reserved, name, choice); }
};

struct CGAskUserDataPacket final : PacketOf<CGAskUserDataPacket, PacketId::CGAskUserData> {
    X_GUID role;
    int reserved = 0;

    void fields(Wire& wire) { wire(role, reserved); }
};

// There is no body: its arrival alone tells the client that the user data is ready.
struct GCRetUserDataReadyPacket final : PacketOf<GCRetUserDataReadyPacket, PacketId::GCRetUserDataReady> {};

struct CGAskEnterScenePacket final : PacketOf<CGAskEnterScenePacket, PacketId::CGAskEnterScene> {
    static constexpr int kGameScene = 1;

    // Resets to -1, so the sender has to fill in `kGameScene` itself.
    int scene = -1;

    void fields(Wire& wire) { wire(scene); }
};

inline constexpr int EM_ENTER_SCENE_SUCCESS = 0;

struct GCRetEnterScenePacket final : PacketOf<GCRetEnterScenePacket, PacketId::GCRetEnterScene> {
    // Must not reset to 0, because 0 is `EM_ENTER_SCENE_SUCCESS` and a blank answer would then
    // pass for a successful one.
    int result = -1;
    X_GUID reserved;

    void fields(Wire& wire) { wire(result, reserved); }
};
