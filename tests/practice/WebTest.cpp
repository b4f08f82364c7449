/*
 * Checks the practice server's HTTP side: the update files, how an IPv6 address is written,
 * account registration and the crediting of orders. The tests ask through httpGet, which gives a
 * body or a status as text, and compare that with the expected answer. Where something has to
 * last, the test calls restart and asks again.
 */
#include "engine/base/Log.h"
#include "tests/practice/PracticeTest.h"
#include "tests/support/FullDisk.h"

namespace {

using engine::concat;
using WebTest = PracticeTest;

TEST_F(WebTest, ServesThePublishedUpdateAndNothingElse) {
    const std::string base = "/lumo/platform5/1.0.4/server1/";
    EXPECT_EQ(httpGet(*server, base + "version.txt"), "0.0.0");
    EXPECT_EQ(httpGet(*server, base + "0.0.0--2N.zip"), "404");

    // The length is given because the text holds a zero byte; without it the string would end
    // after PK.
    const std::string zip("PK\0\xFF", 4);
    server->publishUpdate("1.0.7", zip);
    restart();
    EXPECT_EQ(httpGet(*server, base + "version.txt"), "1.0.7");
    EXPECT_EQ(httpGet(*server, base + "0.0.0--2N.zip"), zip);
    // %2F is an encoded slash, so once decoded this name would lead to the directory above.
    EXPECT_EQ(httpGet(*server, base + "..%2Faccounts.json"), "404");

    server->setHttpReachable(false);
    EXPECT_EQ(httpGet(*server, base + "version.txt"), "503");
}

TEST_F(WebTest, AnIpv6AddressStandsInBracketsWhereItLeadsAPort) {
    const TempDir elsewhere;
    // The address :: stands for every local one, yet both cases must advertise ::1.
    for (const char* listen : {"::1", "::"}) {
        SCOPED_TRACE(listen);
        const practice::PracticeServer served(
            {.home = elsewhere.path(), .resources = LUMO_PACK_DIR, .address = listen, .seed = 1});
        const std::string address = concat("http://[::1]:", served.httpPort());
        EXPECT_EQ(served.httpAddress(), address);
        EXPECT_EQ(httpGet(served, "/lumo/platform5/1.0.4/server1/version.txt"), "0.0.0");
        const std::string table = served.serverTable();
        EXPECT_THAT(table, testing::HasSubstr(concat("\t::1\t", served.gamePort(), "\t-1\t", address, "\t")));
        EXPECT_THAT(table, testing::EndsWith(concat(practice::kServerTableMark, address, "\n")));
    }

    // And where a port is taken.
    const practice::PracticeServer served(
        {.home = elsewhere.path(), .resources = LUMO_PACK_DIR, .address = "::1", .seed = 1});
    const TempDir other;
    for (const std::uint16_t port : {served.gamePort(), served.httpPort()}) {
        practice::Options taken{.home = other.path(), .resources = LUMO_PACK_DIR, .address = "::1", .seed = 1};
        (port == served.gamePort() ? taken.gamePort : taken.httpPort) = port;
        // Braces build a temporary here; with parentheses the statement would declare a variable
        // called taken.
        EXPECT_THAT([&] { practice::PracticeServer{taken}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(concat("listen on [::1]:", port))));
    }
}

// Accepted for wren with the fixed values that enrol sends, and refused for another account.
constexpr std::string_view kWrensSign = "78071FBB166CA4A1ACAFD1BC97403E96";

std::string enrol(practice::PracticeServer& server, std::string_view account, std::string_view sign) {
    return httpGet(server, concat("/ws/reg/iosreg.do?account=", account,
                                  "&password=AB12&game=ios_lumo&time=1000&ip=127.0.0.1&sign=", sign));
}

TEST_F(WebTest, RegistersASignedAccountOnce) {
    // The :: is needed: inside its own initializer, enrol already names this lambda.
    const auto enrol = [&](std::string_view account, std::string_view sign) { return ::enrol(*server, account, sign); };
    EXPECT_EQ(enrol("wren", ""), concat(Text::RegistrationRefused));
    EXPECT_EQ(enrol("other", kWrensSign), concat(Text::RegistrationRefused));
    EXPECT_EQ(enrol("a_b", "A45E3AFE9D44CAD0EC1058507812EEAC"), concat(Text::AccountInvalid));
    EXPECT_EQ(enrol("wren", kWrensSign), "100002");
    restart();
    EXPECT_EQ(enrol("wren", kWrensSign), concat(Text::AccountTaken));
}

TEST_F(WebTest, AnAccountThatCanNotBeKeptIsRefused) {
    {
        const FullDisk full(0);
        EXPECT_EQ(enrol(*server, "wren", kWrensSign), concat(Text::RegistrationRefused));
    }
    // The same number as in the test above, so the failed attempt used none up.
    EXPECT_EQ(enrol(*server, "wren", kWrensSign), "100002");
}

TEST_F(WebTest, CreditsEachOrderOnce) {
    const Row charge = tables.rows(TableId::Charge).front();
    const std::string& product = charge.text(Charge::ProductId);
    client->send<CGAskChargePacket>([&](auto& request) { request.chargeId = charge.key(); });
    const int bill = client->answer<GCRetChargePacket>().purchaseValue;
    const auto deliver = [&](int billNumber, std::string_view user, std::string_view productId) {
        return httpGet(*server, concat("/android/deliver.php?transaction_id=T&billno=", billNumber,
                                       "&quantity=1&userid=", user, "&zone=1&product_id=", productId));
    };
    const int gems = *client->detail.gem;
    // Each refused call gets one part wrong, and these three come before the valid one, so a
    // wrongly credited order would show in the gems below.
    EXPECT_EQ(deliver(bill, "nobody", product), "-1");
    EXPECT_EQ(deliver(bill + 1, kVeteranId, product), "-2");
    EXPECT_EQ(deliver(bill, kVeteranId, "other"), "-3");
    EXPECT_EQ(deliver(bill, kVeteranId, product), "0");
    // The order came in over HTTP, so the client has to read its own socket to learn of the new
    // gems.
    client->receive();
    EXPECT_EQ(client->detail.gem, gems + charge.integer(Charge::Gems));

    restart();
    EXPECT_EQ(deliver(bill, kVeteranId, product), "-4");
}

}  // namespace
