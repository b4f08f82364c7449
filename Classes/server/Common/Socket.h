// A TCP socket over IPv4 and its options. It owns its descriptor. Nothing here throws or logs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <netinet/in.h>

#include "server/Common/SocketInterface.h"

class Socket {
public:
    struct Readiness {
        bool readable = false;
        bool writable = false;
        bool exceptional = false;
    };

    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    virtual ~Socket();

    bool CreateSocket();
    void SocketClose();

    int GetSocket() const { return mDescriptor; }
    bool IsSocketValid() const { return mDescriptor != SocketInterface::kInvalidSocket; }
    std::string GetIp() const;

    bool SetLinger(unsigned seconds);
    bool SetNonBlocking(bool on);
    bool SetNonDelay(bool on);
    int GetReceiveBufferSize() const;
    bool SetReceiveBufferSize(int size);
    int GetSendBufferSize() const;
    bool SetSendBufferSize(int size);

    // True when the descriptor is no usable socket; a pending error alone does not count.
    bool IsSockError() const;
    // The pending error, or -1 when it cannot be read.
    int GetSockError() const;

    // Never waits. Nothing when the poll itself fails.
    std::optional<Readiness> Poll() const;

    // The bytes moved, SocketInterface::kWouldBlock or SocketInterface::kError.
    virtual int Send(const void* bytes, std::size_t size, int flags);
    virtual int Receive(void* bytes, std::size_t size, int flags);
    virtual int Available() const;

protected:
    int mDescriptor = SocketInterface::kInvalidSocket;
    sockaddr_in mAddress{};
};
