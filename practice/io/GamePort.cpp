/*
 * Runs non-blocking sockets from one Asio thread, with pump() as the centre of all the work. A
 * pump accepts, reads into the listener, writes what was queued, removes closing connections and
 * then asks Asio to wait for more activity. Each wait's handler takes the shared mutex and pumps
 * again, and a timer does the same after calling the idle function. Sending and dropping only mark
 * or queue on the connection, and the next pump carries them out. The port listens from
 * construction, but start() must supply the listener before anything can be pumped.
 */
#include "practice/io/GamePort.h"

#include <array>
#include <chrono>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "engine/base/Log.h"
#include "practice/io/HostAndPort.h"

namespace practice {
namespace {

using asio::ip::tcp;

constexpr auto kIdlePeriod = std::chrono::milliseconds(250);
constexpr std::size_t kReadSize = 16 * 1024;
// A client that asks without ever reading is dropped once this much waits for it.
constexpr std::size_t kMostUnsent = 32 * 1024 * 1024;

using Buffer = std::vector<std::uint8_t>;

void append(Buffer& buffer, std::span<const std::uint8_t> bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

// `count` must not exceed the buffer's size.
void consume(Buffer& buffer, std::size_t count) {
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
}

struct Connection {
    explicit Connection(tcp::socket accepted) : socket(std::move(accepted)) {}

    tcp::socket socket;
    Buffer received;
    Buffer unsent;
    // Each flag is true while a wait of its kind is outstanding, which keeps pumps from piling up
    // waits.
    bool awaitsReadable = false;
    bool awaitsWritable = false;
    // Only marks the connection; pump() removes it and tells the listener.
    bool closing = false;
};

}  // namespace

// Every socket is non-blocking and Asio only says when to look again, so pump() does the same work on any thread.
class GamePort::Sockets {
public:
    Sockets(const std::string& address, std::uint16_t port, std::mutex& mutex) : mMutex(mutex) {
        try {
            mEndpoint = {asio::ip::make_address(address), port};
            listen();
        } catch (const std::system_error& error) {
            throw std::runtime_error(
                engine::concat("can't listen on ", hostAndPort(address, port), ": ", error.what()));
        }
    }

    // The listener must be set before pump(), which calls it. The waits are registered before the
    // thread starts, because run() returns at once when it has nothing to wait for.
    void start(Listener& listener, std::function<void()> onIdle) {
        mListener = &listener;
        mOnIdle = std::move(onIdle);
        awaitIdle();
        pump();
        mThread = std::thread([this] { mContext.run(); });
    }

    // The join waits for a handler in progress, and that handler may be waiting for the mutex; a
    // caller that held it would never return. A second call finds no thread to join, so the
    // destructor may follow an explicit stop.
    void stop() {
        mContext.stop();
        if (mThread.joinable()) mThread.join();
    }

    std::uint16_t port() const { return mEndpoint.port(); }

    // Queues the bytes for the next pump. An unknown client is ignored, as it may have been
    // removed already.
    void send(ClientId client, std::span<const std::uint8_t> bytes) {
        const auto found = mConnections.find(client);
        if (found == mConnections.end()) return;
        Connection& connection = found->second;
        append(connection.unsent, bytes);
        if (connection.unsent.size() > kMostUnsent) connection.closing = true;
    }

    // Erasing here would pull the connection from under pump(), whose loop may be calling the
    // listener that asked for the drop. Bytes already queued still get one attempt, since write()
    // doesn't look at `closing`.
    void drop(ClientId client) {
        if (const auto found = mConnections.find(client); found != mConnections.end()) found->second.closing = true;
    }

    void dropAll() {
        // Takes in clients that have connected but are still waiting to be accepted, so that they
        // are dropped too.
        accept();
        for (auto& entry : mConnections) entry.second.closing = true;
        pump();
    }

    void setAccepting(bool accepting) {
        if (accepting == mAcceptor.is_open()) return;
        if (accepting) {
            listen();
        } else {
            // Clients already waiting are accepted first, as closing the acceptor would lose them.
            accept();
            mAcceptor.close();
            // Closing aborts the pending wait, and its handler returns without touching the flag.
            // Left true, it would keep a reopened acceptor from being waited on.
            mAwaitsClient = false;
        }
        pump();
    }

    // Reading comes before writing so that answers queued by the listener leave in the same pump.
    // The listener must not pump from its callbacks, since a nested pump could erase the
    // connection being read.
    void pump() {
        accept();
        for (auto& [client, connection] : mConnections) read(client, connection);
        for (auto& entry : mConnections) write(entry.second);
        std::erase_if(mConnections, [this](const auto& entry) {
            if (entry.second.closing) mListener->onClosed(entry.first);
            return entry.second.closing;
        });
        awaitActivity();
    }

private:
    void listen() {
        mAcceptor = tcp::acceptor(mContext, mEndpoint);
        mAcceptor.non_blocking(true);
        // Keeps the port actually bound. If port 0 was asked for, the system chose one, and
        // reopening after setAccepting(false) then uses that same port.
        mEndpoint = mAcceptor.local_endpoint();
    }

    void accept() {
        while (mAcceptor.is_open()) {
            asio::error_code error;
            tcp::socket socket = mAcceptor.accept(error);
            // Running out of waiting clients is reported as an error too, and is the usual way out
            // of the loop.
            if (error) return;
            socket.set_option(tcp::no_delay(true), error);
            socket.non_blocking(true, error);
            // `error` now holds the result of non_blocking() alone, so failing to set no_delay
            // doesn't turn a client away. A socket that would block is closed instead of kept.
            // Numbers start at 1 and go up, so a late handler can't mistake a new client for an
            // old one.
            if (!error) mConnections.try_emplace(++mLastClient, std::move(socket));
        }
    }

    void read(ClientId client, Connection& connection) {
        std::array<std::uint8_t, kReadSize> buffer;
        while (!connection.closing) {
            asio::error_code error;
            const std::size_t count = connection.socket.read_some(asio::buffer(buffer), error);
            if (error) {
                // The end of the stream arrives as an error as well, so a client that hangs up is
                // closed here.
                connection.closing = error != asio::error::would_block;
                return;
            }
            append(connection.received, {buffer.data(), count});
            // What the listener leaves stays at the front: of 10 bytes with 6 used, 4 remain and
            // the next read is appended to them.
            consume(connection.received, mListener->onBytes(client, connection.received));
        }
    }

    // The socket may take only part of the bytes. The rest stays queued, and awaitActivity() then
    // waits until there is room.
    static void write(Connection& connection) {
        asio::error_code error;
        while (!connection.unsent.empty() && !error) {
            consume(connection.unsent, connection.socket.write_some(asio::buffer(connection.unsent), error));
        }
        if (error && error != asio::error::would_block) connection.closing = true;
    }

    void awaitActivity() {
        // The flag is exchanged only when the acceptor is open, so a closed one is never marked as
        // awaited.
        if (mAcceptor.is_open() && !std::exchange(mAwaitsClient, true)) {
            mAcceptor.async_wait(tcp::acceptor::wait_read, [this](asio::error_code error) {
                if (error == asio::error::operation_aborted) return;
                const std::lock_guard lock(mMutex);
                mAwaitsClient = false;
                pump();
            });
        }
        for (auto& [client, connection] : mConnections) {
            await(client, tcp::socket::wait_read, &Connection::awaitsReadable);
            // A socket is writable most of the time, so waiting without anything to send would
            // pump over and over.
            if (!connection.unsent.empty()) await(client, tcp::socket::wait_write, &Connection::awaitsWritable);
        }
    }

    void await(ClientId client, tcp::socket::wait_type what, bool Connection::*awaits) {
        Connection& connection = mConnections.at(client);
        if (std::exchange(connection.*awaits, true)) return;
        connection.socket.async_wait(what, [this, client, awaits](asio::error_code) {
            const std::lock_guard lock(mMutex);
            // The connection may have been erased before its handler ran, so the handler holds the
            // client's number and not a reference. The wait's own error is ignored, because the
            // next read or write meets it again.
            const auto found = mConnections.find(client);
            if (found == mConnections.end()) return;
            found->second.*awaits = false;
            pump();
        });
    }

    void awaitIdle() {
        mIdleTimer.expires_after(kIdlePeriod);
        mIdleTimer.async_wait([this](asio::error_code) {
            const std::lock_guard lock(mMutex);
            mOnIdle();
            // Sends what the idle function queued. The timer is set again only afterwards, so a
            // slow round delays the next one and rounds never overlap.
            pump();
            awaitIdle();
        });
    }

    std::mutex& mMutex;
    // Declared before the acceptor, timer and connections, so that it outlives them on
    // destruction.
    asio::io_context mContext;
    tcp::endpoint mEndpoint;
    tcp::acceptor mAcceptor{mContext};
    asio::steady_timer mIdleTimer{mContext};
    bool mAwaitsClient = false;
    std::map<ClientId, Connection> mConnections;
    ClientId mLastClient = 0;
    Listener* mListener = nullptr;
    std::function<void()> mOnIdle;
    std::thread mThread;
};

GamePort::GamePort(const std::string& address, std::uint16_t port, std::mutex& mutex)
    : mSockets(std::make_unique<Sockets>(address, port, mutex)) {}

// The thread must end before mSockets is destroyed, because its handlers use that object.
GamePort::~GamePort() {
    stop();
}

void GamePort::start(Listener& listener, std::function<void()> onIdle) {
    mSockets->start(listener, std::move(onIdle));
}

void GamePort::stop() {
    mSockets->stop();
}

std::uint16_t GamePort::port() const {
    return mSockets->port();
}

void GamePort::send(ClientId client, std::span<const std::uint8_t> bytes) {
    if (!mFilter) return mSockets->send(client, bytes);
    // The filter may change the bytes and their number, so it works on a copy and the caller's
    // stay as they were.
    Buffer filtered(bytes.begin(), bytes.end());
    mFilter(filtered);
    mSockets->send(client, filtered);
}

void GamePort::drop(ClientId client) {
    mSockets->drop(client);
}

void GamePort::dropAll() {
    mSockets->dropAll();
}

void GamePort::setAccepting(bool accepting) {
    mSockets->setAccepting(accepting);
}

void GamePort::pump() {
    mSockets->pump();
}

}  // namespace practice
