// The TCP port of the game server: accepts clients and moves their bytes, on a thread of its own.
// Its listener is called with the mutex held, and whoever calls the port must hold it too.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace practice {

using ClientId = int;

// What the game server needs of the port.
class Clients {
public:
    virtual ~Clients() = default;
    virtual void send(ClientId client, std::span<const std::uint8_t> bytes) = 0;
    // Takes effect once the listener has returned.
    virtual void drop(ClientId client) = 0;
};

class GamePort final : public Clients {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // Answers with the number of bytes used up; the rest are offered again with the next that arrive.
        virtual std::size_t onBytes(ClientId client, std::span<const std::uint8_t> bytes) = 0;
        virtual void onClosed(ClientId client) = 0;
    };

    using Filter = std::function<void(std::vector<std::uint8_t>& bytes)>;

    GamePort(const std::string& address, std::uint16_t port, std::mutex& mutex);
    // The mutex must be free.
    ~GamePort() override;

    // `onIdle` is called a few times a second.
    void start(Listener& listener, std::function<void()> onIdle);
    // Ends the thread; the mutex must be free.
    void stop();
    std::uint16_t port() const;

    void send(ClientId client, std::span<const std::uint8_t> bytes) override;
    void drop(ClientId client) override;
    void dropAll();
    void setFilter(Filter filter) { mFilter = std::move(filter); }
    void setAccepting(bool accepting);
    // Accepts, reads and writes all that can be without waiting.
    void pump();

private:
    class Sockets;
    std::unique_ptr<Sockets> mSockets;
    Filter mFilter;
};

}  // namespace practice
