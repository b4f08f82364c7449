/*
 * Handles the answers to registration and account checks. CallFuncND shows a tip first, then the
 * request's tag selects the handler, which stores the account in vorn and the settings before it
 * announces success.
 */
#include "core/platform/httpBack.h"

#include <utility>

#include "app/Game.h"
#include "core/EventSystem.h"
#include "core/SettingData.h"
#include "core/UtilTools.h"
#include "core/platform/vorn.h"
#include "core/table/Text.h"
#include "engine/service/HttpClient.h"

namespace {

// A shorter answer is an error code.
constexpr std::size_t kShortestUserId = 5;

// Takes the account and password from vorn's temporary fields, as the answer itself carries only
// the user id.
void adoptAccount(const std::string& userId) {
    vorn::m_userid = userId;
    vorn::m_userAccount = vorn::mTempuserAccount;
    SettingData::SetStr(SettingData::ACCOUNT, vorn::m_userAccount);
    if (SettingData::Get(SettingData::SAVE_PASSWORD)) {
        SettingData::SetStr(SettingData::PASSWORD, vorn::mTempuserPassword);
    }
}

void onRegistrationAnswer(const std::string& body) {
    // Registration accepts digits only, while the account check below goes by length alone.
    if (body.size() < kShortestUserId || !UtilTools::isvalidNumAccount(body)) {
        return pushEventNow(GAME_EVNET_USER_REG_FAILED);
    }
    adoptAccount(body);
    pushEventNow(GAME_EVNET_USER_REG_SUCCESS);
}

void onCheckAnswer(const std::string& body) {
    if (body.size() < kShortestUserId) return pushEventNow(GAME_EVNET_USER_CHECK_FAILED);
    adoptAccount(body);
    pushEventNow(GAME_EVNET_USER_CHECK_SUCCESS);
    // The exchange comes first so that the one-time request is used up even when automatic login
    // is on.
    if (std::exchange(vorn::checkAndEnter, false) || SettingData::Get(SettingData::AUTO_LOGIN)) {
        Game::Connect();
    } else {
        pushEvent(GAME_EVNET_USER_LOGIN_SHOW);
    }
}

}  // namespace

void httpBack::CallFuncND(const engine::HttpResponse& response) {
    if (!response.succeeded) return showTip(Text::RegistrationUnreachable);

    // The platform's error codes are text ids.
    showTip(UtilTools::findLangText(UtilTools::StringToInt(response.body)));

    if (response.tag == kRegisterTag) onRegistrationAnswer(response.body);
    if (response.tag == kCheckTag) onCheckAnswer(response.body);
}
