/*
 * Connects in two steps: Create opens the descriptor and keeps host and port, then Connect turns
 * them into an address and makes the attempt. Close undoes both, so Create must run again before
 * another Connect.
 */
#include "server/Common/SocketClient.h"

#include <arpa/inet.h>

bool SocketClient::Create(std::string_view host, unsigned port) {
    if (!CreateSocket()) return false;
    mHost = host.substr(0, kLongestHost);
    mPort = port;
    return true;
}

bool SocketClient::Connect() {
    mAddress.sin_addr.s_addr = inet_addr(mHost.c_str());
    if (mAddress.sin_addr.s_addr == INADDR_NONE || mPort > UINT16_MAX) return false;
    mAddress.sin_port = htons(static_cast<std::uint16_t>(mPort));
    return SocketInterface::socket_connect(mDescriptor, reinterpret_cast<const sockaddr*>(&mAddress), sizeof mAddress);
}

void SocketClient::Close() {
    SocketClose();
    mDescriptor = SocketInterface::kInvalidSocket;
    mAddress = {};
    mHost.clear();
    mPort = 0;
}
