/*
 * Calls the system's socket functions and translates their results. Most wrappers hand the outcome
 * to check, which records errno and its name on failure and returns whether the call succeeded.
 * Sending and receiving go through checkTransfer, which first separates "not now" from a real
 * failure. The record is shared by the whole process, so the return value, not the record, tells
 * whether a particular call worked.
 */
#include "server/Common/SocketInterface.h"

#include <atomic>
#include <cerrno>
#include <initializer_list>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

struct NamedError {
    int code;
    const char* name;
};

// The # operator takes the argument as it is spelled, before the macro is expanded, so the name is
// "EBADF" and not its number.
#define NAMED(code) (NamedError{code, #code})

std::atomic<int> lastErrorCode = 0;
// A bare pointer is enough, because the names are string literals and live as long as the program.
std::atomic<const char*> lastErrorName = "";

// Passes the outcome through. A failure is recorded, by name if it is one that the call is known for.
bool check(bool succeeded, std::initializer_list<NamedError> known) {
    if (succeeded) return true;
    // errno is copied before anything else runs, since a later library call may change it.
    const int code = errno;
    const char* name = "UNKNOWN";
    for (const NamedError& error : known) {
        if (error.code == code) name = error.name;
    }
    lastErrorCode = code;
    lastErrorName = name;
    return false;
}

int checkTransfer(ssize_t moved, std::initializer_list<NamedError> known) {
    // This must come before check, which would turn it into kError. The caller could then not tell
    // a socket that has no data or room at the moment from a broken connection.
    if (moved < 0 && errno == EAGAIN) {
        lastErrorCode = EAGAIN;
        return SocketInterface::kWouldBlock;
    }
    // 0 bytes counts as success and is returned as 0.
    return check(moved >= 0, known) ? static_cast<int>(moved) : SocketInterface::kError;
}

bool checkOption(int result) {
    return check(result == 0, {NAMED(EFAULT), NAMED(EBADF), NAMED(ENOTSOCK), NAMED(ENOPROTOOPT)});
}

}  // namespace

int SocketInterface::socket_create(int domain, int type, int protocol) {
    const int descriptor = ::socket(domain, type, protocol);
    // Only the recording matters here. A failed call returns -1, which is kInvalidSocket, so the
    // descriptor can be passed on as it is.
    check(descriptor >= 0, {NAMED(EACCES), NAMED(EAFNOSUPPORT), NAMED(EINVAL), NAMED(EMFILE), NAMED(ENFILE),
                            NAMED(ENOBUFS), NAMED(EPROTONOSUPPORT)});
    return descriptor;
}

bool SocketInterface::socket_connect(int socket, const sockaddr* address, socklen_t size) {
    // On a non-blocking socket an attempt that is still under way also returns false, with
    // EINPROGRESS recorded.
    return check(::connect(socket, address, size) == 0,
                 {NAMED(EBADF), NAMED(EFAULT), NAMED(ENOTSOCK), NAMED(EADDRINUSE), NAMED(ENETUNREACH),
                  NAMED(ECONNREFUSED), NAMED(EISCONN), NAMED(ETIMEDOUT), NAMED(EALREADY), NAMED(EINPROGRESS)});
}

bool SocketInterface::socket_close(int socket) {
    return check(::close(socket) == 0, {NAMED(EBADF)});
}

int SocketInterface::socket_send(int socket, const void* bytes, std::size_t size, int flags) {
    return checkTransfer(::send(socket, bytes, size, flags),
                         {NAMED(EPIPE), NAMED(EFAULT), NAMED(EBADF), NAMED(EMSGSIZE), NAMED(ENOTSOCK),
                          NAMED(ECONNRESET), NAMED(ENOBUFS)});
}

int SocketInterface::socket_recv(int socket, void* bytes, std::size_t size, int flags) {
    return checkTransfer(
        ::recv(socket, bytes, size, flags),
        {NAMED(EFAULT), NAMED(EBADF), NAMED(EINTR), NAMED(ENOTSOCK), NAMED(EPIPE), NAMED(ECONNRESET), NAMED(ENOTCONN)});
}

int SocketInterface::socket_available(int socket) {
    int waiting = 0;
    // 0 means either that nothing is waiting or that the call failed.
    return check(::ioctl(socket, FIONREAD, &waiting) == 0, {NAMED(EINVAL), NAMED(ENOTTY), NAMED(EBADF)}) ? waiting : 0;
}

int SocketInterface::socket_select(int limit, fd_set* read, fd_set* write, fd_set* exceptional, timeval* timeout) {
    // Gives the number of ready entries, 0 when the time ran out, or -1. The sets are changed to
    // hold just the ready descriptors.
    return ::select(limit, read, write, exceptional, timeout);
}

bool SocketInterface::socket_getsockopt(int socket, int level, int option, void* value, socklen_t* size) {
    return checkOption(::getsockopt(socket, level, option, value, size));
}

bool SocketInterface::socket_setsockopt(int socket, int level, int option, const void* value, socklen_t size) {
    return checkOption(::setsockopt(socket, level, option, value, size));
}

bool SocketInterface::setsocketnonblocking(int socket, bool on) {
    // The present flags are read first so that only O_NONBLOCK changes. If reading fails, the &&
    // below skips the second call, which keeps the first errno and never passes -1 on as flags.
    const int flags = ::fcntl(socket, F_GETFL);
    return check(flags >= 0 && ::fcntl(socket, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) == 0,
                 {NAMED(EINTR), NAMED(EBADF), NAMED(EAGAIN), NAMED(EACCES), NAMED(EINVAL), NAMED(EMFILE),
                  NAMED(EDEADLK), NAMED(ENOLCK)});
}

int SocketInterface::GetSocketErrorCode() {
    return lastErrorCode;
}

std::string_view SocketInterface::GetSocketErrorDescription() {
    // load() is spelled out because going from the atomic to a string_view would take two
    // user-defined conversions, and the language applies only one implicitly.
    return lastErrorName.load();
}
