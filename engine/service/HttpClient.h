// Sends HTTP GET requests, one after another, on a worker thread and delivers their answers on the render thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct HttpResponse {
    std::string tag;
    // A complete answer with a 2xx status.
    bool succeeded = false;
    // 0 when no answer came.
    int status = 0;
    std::string body;
    // Why it failed, for the log. Never holds the URL's path or query.
    std::string error;
};

struct HttpRequest {
    std::string url;
    std::string tag;
    std::function<void(const HttpResponse&)> callback;
};

class HttpClient {
public:
    using UrlRewriter = std::function<std::string(const std::string& url)>;

    HttpClient() = delete;

    // For the requests sent from now on.
    static void setConnectTimeout(int seconds);
    static void send(HttpRequest request);

    // Lets the host send requests somewhere else than the game addressed them.
    static void setUrlRewriter(UrlRewriter rewriter);

    // Abandons the requests under way, whose callbacks are then never called, and restores the defaults.
    static void reset();
};

// Makes a text safe as one value of a query or one segment of a path.
std::string percentEncode(std::string_view text);

}  // namespace engine
