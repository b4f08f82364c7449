// Stands in for the outside services: the game server over TCP, and the update server, the account platform and the
// purchase endpoint over HTTP. It runs on threads of its own from construction to destruction.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HomeLock;
}

namespace practice {

// Begins the comment line of the server table that gives the HTTP address, by which a host knows a practice server.
inline constexpr std::string_view kServerTableMark = "# Practice server at ";

struct Options {
    std::string home;  // progress is kept in its folder "practice"
    // The lock on the home of the game that runs this server; without one, the server takes the lock itself.
    std::shared_ptr<const engine::HomeLock> homeLock{};
    std::string resources;  // the content pack: the folder that holds "phone"
    std::string address = "127.0.0.1";
    std::uint16_t gamePort = 0;  // 0 takes any free port
    std::uint16_t httpPort = 0;
    std::optional<std::uint32_t> seed;  // fixes the dice
    // Registrations must be signed with this; the default is the one that the game's settings start with.
    std::string signingKey = "5A17C0DE9B3E4F6A8D2C71E0B";
    // Time then stands still between calls of advanceClock(), and starts where the saved progress left off.
    bool simulatedClock = false;
};

class PracticeServer {
public:
    // Throws std::runtime_error, with a text for the user, when the tables can't be read or a port is taken.
    explicit PracticeServer(const Options& options);
    ~PracticeServer();

    PracticeServer(const PracticeServer&) = delete;
    PracticeServer& operator=(const PracticeServer&) = delete;

    std::uint16_t gamePort() const;
    // Purchases are delivered to port 80 of the game server's host: the host program redirects them to this one.
    std::uint16_t httpPort() const;
    // "http://127.0.0.1:port", the address of the update server and of the account platform. An IPv6 address stands in
    // brackets: "http://[::1]:port".
    std::string httpAddress() const;
    // The text of a SelectServer.tab whose rows lead here.
    std::string serverTable() const;

    // Returns once every connection and byte that has reached the game port is answered, as far as the clients' sockets
    // take the answers. An HTTP request needs no such wait: by the time that its response arrives, whatever it causes
    // on the game port has been written too.
    void settle();
    // Moves the simulated clock on, lets what falls due happen, and settles. Cheap enough to call every frame.
    void advanceClock(std::int64_t milliseconds);

    // Makes `version` the newest resource version, and `zip` the package for clients that hold `fromVersion`.
    // Both stay on offer after a restart.
    void publishUpdate(std::string_view version, std::string_view zip, std::string_view fromVersion = "0.0.0");
    // While false, every HTTP request fails.
    void setHttpReachable(bool reachable);
    // While false, connections to the game port are refused; those already open stay.
    void setAccepting(bool accepting);
    void dropConnections();
    // The filter may change the frames that are about to be sent. It is given whole ones, on any thread.
    void filterFrames(std::function<void(std::vector<std::uint8_t>& frames)> filter);

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

}  // namespace practice
