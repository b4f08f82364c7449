// The connecting end of a TCP connection. The host is a dotted IPv4 address: names are not looked up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/Common/Socket.h"

class SocketClient : public Socket {
public:
    bool Create(std::string_view host, unsigned port);
    // Blocks until the system has finished the attempt.
    bool Connect();
    // Forgets the descriptor even when it cannot be closed.
    void Close();

    unsigned GetHostPort() const { return mPort; }
    // In network byte order, once Connect() has run.
    std::uint32_t GetHostIP() const { return mAddress.sin_addr.s_addr; }

private:
    // The room of the host's text; a longer one is cut to it.
    static constexpr std::size_t kLongestHost = 23;

    std::string mHost;
    unsigned mPort = 0;
};
