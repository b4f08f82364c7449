/*
 * Builds the delivery request for a completed store purchase and logs the outcome. The bill number
 * and zone come from vorn's static fields, so vorn::buyGold must have run for this order before
 * deliver is called.
 */
#include "core/platform/httpIAPGoogle.h"

#include "app/Game.h"
#include "core/platform/vorn.h"
#include "engine/base/Log.h"
#include "engine/service/HttpClient.h"

using engine::logInfo;
using engine::percentEncode;

namespace {

constexpr const char* kDeliveryTag = "valite_sign";
constexpr std::string_view kCredited = "0";
// Enough for any result code. An error page may quote the request, and with it the user id.
constexpr std::size_t kLoggedBytes = 8;

}  // namespace

void httpIAPGoogle::deliver(std::string_view userId, std::string_view productId, std::string_view transactionId) {
    const std::string endpoint = Game::getGoogleChargeUrl();
    if (endpoint.empty()) return engine::logError("vorn:no server to deliver the purchase to");
    // The transaction id follows the endpoint directly, so the configured address has to end where
    // that value belongs. Encoding keeps characters such as '&' in a value from splitting the
    // query.
    const std::string url =
        engine::concat(endpoint, percentEncode(transactionId), "&billno=", percentEncode(vorn::sm_billno),
                       "&quantity=1&userid=", percentEncode(userId), "&zone=", percentEncode(vorn::sm_zone),
                       "&product_id=", percentEncode(productId));
    engine::HttpClient::send({url, kDeliveryTag, CallFuncND});
}

void httpIAPGoogle::CallFuncND(const engine::HttpResponse& response) {
    logInfo("vorn:buyCallBack_CallFuncND");
    if (!response.succeeded) logInfo("vorn:response-fail");
    if (response.body.empty()) return logInfo("vorn:the server returned no data");
    if (response.tag != kDeliveryTag) return;
    logInfo("vorn:result(", response.body.size(), ") : ", response.body.substr(0, kLoggedBytes));
    // Needs both a successful transfer and a body of exactly "0"; "00" or "0" with a line break
    // counts as a failure.
    const bool credited = response.succeeded && response.body == kCredited;
    logInfo(credited ? "vorn:buySuccess_CallFuncND" : "vorn:buyFail_CallFuncND");
}
