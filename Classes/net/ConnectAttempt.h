// One attempt to connect, on a detached thread. The thread works on a socket of its own and hands it over once it is
// set up; when nobody is waiting any more, that socket just closes.
#pragma once

#include <future>
#include <memory>
#include <string>

class SocketClient;

class ConnectAttempt {
public:
    ConnectAttempt(std::string host, int port);
    ~ConnectAttempt();

    bool isInFlight() const;
    // The connected socket, once. Null while the attempt is in flight and when it has failed.
    std::unique_ptr<SocketClient> takeSocket();

private:
    std::future<std::unique_ptr<SocketClient>> mResult;
};
