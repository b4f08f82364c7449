// One blocking HTTP GET: what the HTTP client and the asset updater are built on. Safe on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/service/HttpClient.h"

namespace engine {

struct HttpTransfer {
    std::string url;
    int connectTimeout = 30;  // seconds
    int totalTimeout = 0;     // seconds; 0 lets it run for as long as data keeps coming
    std::uint64_t sizeLimit = std::uint64_t{1} << 20;

    // Takes the body piece by piece in place of the response, with the announced size or 0. False ends the transfer.
    std::function<bool(std::string_view piece, std::uint64_t total)> receiver;

    // Fails at once when a stop is requested.
    HttpResponse perform(const std::stop_token& stop = {}) const;
};

}  // namespace engine
