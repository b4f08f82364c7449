// The system's socket calls, with every failure turned into a return value. The last failure is kept for diagnosis.
#pragma once

#include <cstddef>
#include <string_view>

#include <sys/select.h>
#include <sys/socket.h>

class SocketInterface {
public:
    SocketInterface() = delete;

    static constexpr int kInvalidSocket = -1;
    static constexpr int kError = -1;
    static constexpr int kWouldBlock = -100;

    static int socket_create(int domain, int type, int protocol);
    static bool socket_connect(int socket, const sockaddr* address, socklen_t size);
    static bool socket_close(int socket);

    // The bytes moved, kWouldBlock or kError. Receiving 0 bytes means that the peer has closed.
    static int socket_send(int socket, const void* bytes, std::size_t size, int flags);
    static int socket_recv(int socket, void* bytes, std::size_t size, int flags);
    static int socket_available(int socket);
    static int socket_select(int limit, fd_set* read, fd_set* write, fd_set* exceptional, timeval* timeout);

    static bool socket_getsockopt(int socket, int level, int option, void* value, socklen_t* size);
    static bool socket_setsockopt(int socket, int level, int option, const void* value, socklen_t size);
    static bool setsocketnonblocking(int socket, bool on);

    // The errno of the last call that failed, on any thread, and its name ("ECONNREFUSED", or "UNKNOWN").
    static int GetSocketErrorCode();
    static std::string_view GetSocketErrorDescription();
};
