#include "core/SettingData.h"
#include "core/platform/SdkHandler.h"
#include "core/platform/httpBack.h"
#include "core/platform/vorn.h"
#include "engine/base/Clock.h"
#include "engine/service/HttpClient.h"
#include "tests/core/GameFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PlatformTest : public GameFixture {
protected:
    PlatformTest() {
        pack.write("phone/config/Charge.tab",
                   "n\nINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tSTRING\n3\t0\t0\t0\t0\t0\t0\t0\t0\tgems.60\n");
        start();
        SettingData::SetStr(SettingData::REGISTER_URL, web.url());
    }

    void registerWithAnswer(const std::string& body, int status = 200) {
        web.serve("/ws/reg/iosreg.do", body, status);
        vorn::regeditDown("ali&baba", "opensesame");
        deliverAnswers();
    }

    void completePurchase(const std::string& answer, int status = 200) {
        web.serve("/android/deliver.php", answer, status);
        engine::JavaString product("gems 60");
        engine::JavaString transaction("T&quantity=9");
        Java_com_Lumo_Lumo_Lumo_buySuccess(nullptr, nullptr, &product, &transaction);
        deliverAnswers();
    }
};

TEST_F(PlatformTest, ARegistrationIsSignedAndSavesTheAccount) {
    const engine::SimulatedClock clock(1'700'000'000);
    SettingData::SetStr(SettingData::SIGN_KEY, "KEY");
    SettingData::SetStr(SettingData::CLIENT_ADDRESS, "::1");
    registerWithAnswer("10001");

    const std::string digest = "17618F01A3A21B911C925BCB525A1D21ABD30673";
    const std::string signature = "1AE63C424A0B529B28576E962CD96683";
    EXPECT_EQ(web.requests().at(0).target, "/ws/reg/iosreg.do?account=ali%26baba&password=" + digest +
                                               "&game=ios_lumo&time=1700000000000&ip=%3A%3A1&sign=" + signature);
    EXPECT_THAT(events, ElementsAre(GAME_EVNET_USER_REG_SUCCESS));
    EXPECT_EQ(SettingData::GetLoaclUserAccount(), "ali&baba");
    EXPECT_EQ(SettingData::GetLoaclUserPassword(), "opensesame");
    for (const std::string& secret : {std::string("opensesame"), digest, signature})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(PlatformTest, AFailedRegistrationSavesNothing) {
    for (const char* body : {"1234", "1234x", ""}) {
        registerWithAnswer(body);
        EXPECT_THAT(takeEvents(), ElementsAre(GAME_EVNET_USER_REG_FAILED)) << body;
    }
    registerWithAnswer("9");
    EXPECT_THAT(takeEvents(), ElementsAre(GAME_EVNET_USER_REG_FAILED, GAME_EVENT_TIP_UPDATA));
    registerWithAnswer("10001", 500);
    EXPECT_THAT(takeEvents(), ElementsAre(GAME_EVENT_TIP_UPDATA));

    EXPECT_THAT(eventArguments, ElementsAre("Taken", "No answer"));
    EXPECT_EQ(SettingData::GetLoaclUserAccount(), "");
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_THAT(log, Not(HasSubstr("password=")));
}

TEST_F(PlatformTest, EnteringNeedsASavedPassword) {
    SettingData::Set(SettingData::SAVE_PASSWORD, false);
    registerWithAnswer("10001");
    SettingData::Set(SettingData::SAVE_PASSWORD, true);
    SdkHandler::loginPressDown();
    EXPECT_THAT(takeEvents(), ElementsAre(GAME_EVNET_USER_REG_SUCCESS, GAME_EVNET_USER_LOGIN_SHOW));

    registerWithAnswer("10001");
    SdkHandler::loginPressDown();
    EXPECT_EQ(game().state(), State::Connecting);
    takeEvents();
    EXPECT_THAT(eventArguments, ElementsAre("Connecting", "1"));
}

TEST_F(PlatformTest, AnAccountCheckEntersOnlyWhenAskedTo) {
    engine::HttpResponse answer;
    answer.tag = httpBack::kCheckTag;
    answer.succeeded = true;
    answer.body = "10001";
    SettingData::Set(SettingData::AUTO_LOGIN, false);
    httpBack::CallFuncND(answer);
    EXPECT_THAT(takeEvents(), ElementsAre(GAME_EVNET_USER_CHECK_SUCCESS, GAME_EVNET_USER_LOGIN_SHOW));

    vorn::checkAndEnter = true;
    httpBack::CallFuncND(answer);
    EXPECT_EQ(game().state(), State::Connecting);
    EXPECT_FALSE(vorn::checkAndEnter);
}

TEST_F(PlatformTest, APurchaseGoesThroughTheStoreToTheDeliveryEndpoint) {
    SdkHandler::buyGold(6, "", "", 1, 122, 4);
    SdkHandler::buyGold(6, "", "", 2, 123, 3);
    EXPECT_THAT(productsBought, ElementsAre("gems.60"));

    completePurchase("0");
    EXPECT_EQ(web.requests().at(0).target,
              "/android/deliver.php?transaction_id=T%26quantity%3D9&billno=123&quantity=1"
              "&userid=device%2F0123%20456789%26abcdef&zone=2&product_id=gems%2060");
    EXPECT_THAT(log, HasSubstr("vorn:buySuccess_CallFuncND"));
}

TEST_F(PlatformTest, ARefusedDeliveryIsOnlyLogged) {
    completePurchase("-3");
    completePurchase("0", 500);
    completePurchase(std::string("Unknown user ") + kDeviceId, 404);
    EXPECT_EQ(web.requests().size(), 3u);
    EXPECT_THAT(log, HasSubstr("vorn:result(2) : -3"));
    EXPECT_THAT(log, Not(HasSubstr("buySuccess")));
    EXPECT_THAT(log, Not(HasSubstr(kDeviceId)));
}

TEST_F(PlatformTest, WithoutTheJavaPartThereIsNoUserIdAndNoPurchase) {
    EXPECT_EQ(SdkHandler::getUserId(), kDeviceId);
    JNI_OnLoad(nullptr, nullptr);
    EXPECT_EQ(SdkHandler::getUserId(), "");
    SdkHandler::buyGold(6, "", "", 2, 123, 3);
    EXPECT_THAT(productsBought, IsEmpty());
}

TEST_F(PlatformTest, WithoutAServerNothingIsAsked) {
    Game::sm_SelectServer = 404;
    EXPECT_EQ(Game::getSelectServerName(), "");
    EXPECT_FALSE(Game::CheckVersion());
    Game::Connect();
    completePurchase("0");
    EXPECT_THAT(web.requests(), IsEmpty());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

}  // namespace
