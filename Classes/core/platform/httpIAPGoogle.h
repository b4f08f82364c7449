// Asks the game server's delivery endpoint to credit a purchase that the store has completed. The answer is only
// logged, and a failure is not retried: the currency arrives with the game server's own messages.
#pragma once

#include <string_view>

namespace engine {
struct HttpResponse;
}

class httpIAPGoogle {
public:
    httpIAPGoogle() = delete;

    // The purchase belongs to the last order that vorn::buyGold started.
    static void deliver(std::string_view userId, std::string_view productId, std::string_view transactionId);
    static void CallFuncND(const engine::HttpResponse& response);
};
