/*
 * Sends requests to a local server and records each answer as one line, so that order, status and
 * body are compared together. Nothing is recorded until deliverAnswers runs the callbacks on the
 * sending thread.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/service/HttpClient.h"
#include "tests/support/ServiceTest.h"
#include "tests/support/TestHttpServer.h"

namespace {

using engine::HttpClient;

class HttpClientTest : public ServiceTest {
protected:
    // The callback also checks that it runs on the thread that called send, and that the error
    // text is empty exactly when the request succeeded.
    void send(const std::string& url, const std::string& tag) {
        HttpClient::send({url, tag, [this, sender = std::this_thread::get_id()](const engine::HttpResponse& response) {
                              EXPECT_EQ(std::this_thread::get_id(), sender);
                              EXPECT_EQ(response.error.empty(), response.succeeded);
                              answers.push_back(engine::concat(response.tag, ' ', response.succeeded, ' ',
                                                               response.status, ' ', response.body));
                          }});
    }

    TestHttpServer server;
    std::vector<std::string> answers;
};

TEST_F(HttpClientTest, AnswersArriveInOrderOnTheRenderThread) {
    server.serve("/good", "hello");
    server.serve("/bad", "oops", 500);
    server.serveTruncated("/cut", "0123456789");
    send(server.url("/good"), "good");
    send(server.url("/bad"), "bad");
    send(server.url("/cut"), "cut");
    send(TestHttpServer::deadUrl(), "dead");
    deliverAnswers();
    // A failed request passes on its status but not its body: "oops" and the truncated digits are
    // gone. Without a connection the status is 0.
    EXPECT_THAT(answers, testing::ElementsAre("good 1 200 hello", "bad 0 500 ", "cut 0 200 ", "dead 0 0 "));
}

TEST_F(HttpClientTest, AnEncodedValueReachesTheRewrittenAddressUnchanged) {
    // Holds separators, a line break, UTF-8 and a ready-made %2F, which a second decoding would
    // turn into a slash.
    const std::string value = "a b&c=d+%2F#?/\r\n\xC3\xA9~";
    HttpClient::setUrlRewriter([&](const std::string& url) { return server.url(url); });
    send("/path?value=" + engine::percentEncode(value), "");
    deliverAnswers();
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_THAT(server.requests()[0].query, testing::ElementsAre(testing::Pair("value", value)));
}

TEST_F(HttpClientTest, AResetAbandonsAnsweredRunningAndWaitingRequests) {
    server.stall("/silent");
    send(server.url("/"), "answered");
    send(server.url("/silent"), "running");
    send(server.url("/"), "waiting");
    // Two requests have arrived by now, the answered and the stalled one, and the third is still
    // queued behind them.
    server.waitForRequests(2);
    HttpClient::reset();
    send(server.url("/"), "later");
    deliverAnswers();
    // Nothing is served at this address, hence the 404. That it arrives shows that the client
    // still works after a reset.
    EXPECT_THAT(answers, testing::ElementsAre("later 0 404 "));
}

}  // namespace
