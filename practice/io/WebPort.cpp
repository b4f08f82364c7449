/*
 * Answers HTTP GET requests by handing the path and query to one function and sending back what it
 * returns. The constructor sets the library up, binds the port and then starts the listening
 * thread, so a port that can't be had is reported to the caller and not lost on that thread. The
 * destructor stops the listener before it joins the thread.
 */
#include "practice/io/WebPort.h"

#include <atomic>
#include <thread>

#include <httplib.h>

#include "engine/base/Log.h"
#include "practice/io/HostAndPort.h"

namespace practice {
namespace {

// Two requests can be in the answer function at once, so it must guard what it shares.
constexpr std::size_t kWorkers = 2;

// The library's default also shares the port with other processes, which would hide a second server.
void reuseAddress(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

int bindPort(httplib::Server& server, const std::string& address, std::uint16_t port) {
    // Port 0 lets the system choose, and the number it chose comes back; a failure is negative on
    // both paths.
    if (port == 0) return server.bind_to_any_port(address);
    return server.bind_to_port(address, port) ? port : -1;
}

}  // namespace

std::string WebRequest::value(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

struct WebPort::Server {
    httplib::Server http;
    std::thread thread;
    // Set when listening ends, so that the constructor's wait also finishes if the listener never
    // got going.
    std::atomic<bool> ended = false;
};

WebPort::WebPort(const std::string& address, std::uint16_t port, std::function<WebAnswer(const WebRequest&)> answer)
    : mServer(std::make_unique<Server>()) {
    httplib::Server& http = mServer->http;
    // The library takes a raw pointer and deletes the pool itself, hence the release().
    http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    http.set_socket_options(reuseAddress);
    http.set_tcp_nodelay(true);
    // One request per connection: an idle client would otherwise keep one of the few workers
    // waiting.
    http.set_keep_alive_max_count(1);
    http.Get(".*", [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        const WebAnswer given = answer({request.path, {request.params.begin(), request.params.end()}});
        response.status = static_cast<int>(given.status);
        response.set_content(given.body, "application/octet-stream");
    });

    const int bound = bindPort(http, address, port);
    if (bound < 0) throw std::runtime_error("can't listen on " + hostAndPort(address, port));
    mPort = static_cast<std::uint16_t>(bound);

    mServer->thread = std::thread([server = mServer.get()] {
        server->http.listen_after_bind();
        server->ended = true;
    });
    // A server that is not running yet would ignore stop().
    while (!http.is_running() && !mServer->ended) std::this_thread::yield();
}

WebPort::~WebPort() {
    mServer->http.stop();
    mServer->thread.join();
}

}  // namespace practice
