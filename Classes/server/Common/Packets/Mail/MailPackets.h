// The mail box and the requests that read, write and delete mail.
#pragma once

#include <array>
#include <cstdint>

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"

using MailTitle = FixedText<64>;
using MailText = FixedText<256>;

// One record of the mail box. Reading and writing both go through fields(), so the same layout
// serves the two directions.
struct Mail {
    int index = -1;
    MailType type = MailType::Player;
    int opened = 0;  // 1 once read
    X_GUID sender;
    RoleName senderName;
    int date = 0;
    int time = 0;
    MailTitle title;
    MailText text;
    int value = 0;  // a system mail's sub type; above 0 in a raid report that offers revenge
    X_GUID revengeTarget;
    std::array<std::uint8_t, 12> reserved{};

    // The order here is the layout of the body: there are no tags, so moving, adding or dropping
    // an entry shifts everything after it. The reserved bytes travel too, and without them the
    // next mail would be read 12 bytes early.
    void fields(Wire& wire) {
        wire(index, type, opened, sender, senderName, date, time, title, text, value, revengeTarget, reserved);
    }
};

struct MailBoxData {
    X_GUID owner;
    // A count above 100 fails the read before the first mail is taken, which leaves the list
    // empty.
    BoundedList<Mail, 100> mails;

    // An empty box takes 12 bytes: 8 for the owner and 4 for a count of 0.
    void fields(Wire& wire) { wire(owner, mails); }
};

// New mail is waiting.
struct GCMailNotifyPacket final : PacketOf<GCMailNotifyPacket, PacketId::GCMailNotify> {};

struct CGMailAskOpenPacket final : PacketOf<CGMailAskOpenPacket, PacketId::CGMailAskOpen> {};

struct GCMailOpenPacket final : PacketOf<GCMailOpenPacket, PacketId::GCMailOpen> {
    MailBoxData box;

    void fields(Wire& wire) { wire(box); }
};

struct CGMailReadPacket final : PacketOf<CGMailReadPacket, PacketId::CGMailRead> {
    int index = -1;

    void fields(Wire& wire) { wire(index); }
};

struct CGMailWritePacket final : PacketOf<CGMailWritePacket, PacketId::CGMailWrite> {
    X_GUID receiver;
    MailTitle title;
    MailText text;

    // Title and text travel as their whole memory image, so a short text takes as much room as a
    // long one.
    void fields(Wire& wire) { wire(receiver, title, text); }
};

struct CGMailDelPacket final : PacketOf<CGMailDelPacket, PacketId::CGMailDel> {
    int index = -1;

    void fields(Wire& wire) { wire(index); }
};

struct CGMailReadAllPacket final : PacketOf<CGMailReadAllPacket, PacketId::CGMailReadAll> {
    // All is the default, so a sender that means one kind must set it before writing.
    EM_TYPE_MAIL_CONTENT kind = EM_TYPE_MAIL_CONTENT::All;

    void fields(Wire& wire) { wire(kind); }
};

struct CGMailDelAllPacket final : PacketOf<CGMailDelAllPacket, PacketId::CGMailDelAll> {
    EM_TYPE_MAIL_CONTENT kind = EM_TYPE_MAIL_CONTENT::All;

    void fields(Wire& wire) { wire(kind); }
};
