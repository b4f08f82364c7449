// A real HTTP server on a free loopback port, which answers what a test tells it to and remembers what it was asked.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TestHttpServer {
public:
    struct Request {
        std::string target;  // the path and the query, as they were sent
        std::string path;
        std::map<std::string, std::string> query;  // decoded
    };

    TestHttpServer();
    ~TestHttpServer();

    int port() const;
    // "http://127.0.0.1:port", then the path.
    std::string url(std::string_view path = "") const;

    // Any path without an answer gets status 404.
    void serve(const std::string& path, std::string body, int status = 200);
    // Announces the whole body but closes the connection half-way through it.
    void serveTruncated(const std::string& path, std::string body);
    // Takes the request and then stays silent for as long as the server lives.
    void stall(const std::string& path);

    std::vector<Request> requests() const;
    // Blocks until that many requests have come in.
    void waitForRequests(std::size_t count) const;

    // An address at which nothing listens.
    static std::string deadUrl() { return "http://127.0.0.1:1"; }

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};
