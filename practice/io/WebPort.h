// The HTTP port: answers GET requests through one function, which is called on the port's own threads.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace practice {

struct WebRequest {
    std::string path;
    std::map<std::string, std::string> query;

    // Empty when the query lacks it.
    std::string value(const std::string& name) const;
};

enum class HttpStatus { Ok = 200, NotFound = 404, Unavailable = 503 };

struct WebAnswer {
    HttpStatus status = HttpStatus::NotFound;
    std::string body = {};
};

class WebPort {
public:
    WebPort(const std::string& address, std::uint16_t port, std::function<WebAnswer(const WebRequest&)> answer);
    ~WebPort();

    std::uint16_t port() const { return mPort; }

private:
    struct Server;
    std::unique_ptr<Server> mServer;
    std::uint16_t mPort = 0;
};

}  // namespace practice
