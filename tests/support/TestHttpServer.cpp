/*
 * Runs an httplib server on a thread of its own. Each GET request is recorded under the mutex,
 * waiting tests are woken, and then the answer stored for its path is given. The same mutex guards
 * the answers, the requests and the ending flag, and one condition variable serves both the tests
 * that wait for requests and the stalled handlers.
 */
#include "tests/support/TestHttpServer.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace {

constexpr const char* kContentType = "application/octet-stream";

struct Answer {
    enum class Manner { Whole, Truncated, Stalled };

    std::string body;
    // An answer made by default is thus the 404 for an unknown path.
    int status = 404;
    Manner manner = Manner::Whole;
};

}  // namespace

struct TestHttpServer::Parts {
    void set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
    }

    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.target, request.path, {request.params.begin(), request.params.end()}});
        changed.notify_all();

        // A copy, because a stalled request gives up the lock while it waits, and set() may
        // replace the entry meanwhile. An unknown path gets a default entry here.
        const Answer answer = answers[request.path];
        response.status = answer.status;
        if (answer.manner == Answer::Manner::Stalled) changed.wait(lock, [this] { return ending; });
        if (answer.manner != Answer::Manner::Truncated) return response.set_content(answer.body, kContentType);
        // Announces the full size, sends half and then gives up: of 10 bytes, 5 go out. The body
        // is captured by value since the provider runs after handle() has returned.
        response.set_content_provider(answer.body.size(), kContentType,
                                      [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    bool ending = false;
    httplib::Server server;
    int port = 0;
    // Declared last, so it is destroyed, and joined, before the server and the mutex it uses.
    std::jthread thread;
};

TestHttpServer::TestHttpServer() : mParts(std::make_unique<Parts>()) {
    auto& server = mParts->server;
    server.Get(".*", [this](const auto& request, auto& response) { mParts->handle(request, response); });
    mParts->port = server.bind_to_any_port("127.0.0.1");
    if (mParts->port <= 0) throw std::runtime_error("can't listen on loopback");
    mParts->thread = std::jthread([&server] { server.listen_after_bind(); });
    // A server that is not yet running ignores stop().
    while (!server.is_running()) std::this_thread::yield();
}

TestHttpServer::~TestHttpServer() {
    {
        const std::scoped_lock lock(mParts->mutex);
        // Set under the lock, or a handler that has just checked the flag could fall asleep after
        // the wake-up and miss it.
        mParts->ending = true;
    }
    // Has to come before the join: the server waits for its handlers, and a stalled one would hold
    // it up for good.
    mParts->changed.notify_all();
    mParts->server.stop();
    mParts->thread.join();
}

int TestHttpServer::port() const {
    return mParts->port;
}

std::string TestHttpServer::url(std::string_view path) const {
    return ("http://127.0.0.1:" + std::to_string(port())).append(path);
}

void TestHttpServer::serve(const std::string& path, std::string body, int status) {
    mParts->set(path, {std::move(body), status});
}

void TestHttpServer::serveTruncated(const std::string& path, std::string body) {
    mParts->set(path, {std::move(body), 200, Answer::Manner::Truncated});
}

void TestHttpServer::stall(const std::string& path) {
    mParts->set(path, {"", 200, Answer::Manner::Stalled});
}

std::vector<TestHttpServer::Request> TestHttpServer::requests() const {
    const std::scoped_lock lock(mParts->mutex);
    return mParts->requests;
}

void TestHttpServer::waitForRequests(std::size_t count) const {
    std::unique_lock lock(mParts->mutex);
    // Counts from the server's start, not from the last call, and includes stalled requests.
    mParts->changed.wait(lock, [&] { return mParts->requests.size() >= count; });
}
