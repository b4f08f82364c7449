/*
 * Connects the game to the account platform, the Java part and the store. Registration stores the
 * entered account in temporary fields and sends a signed request, whose answer httpBack turns into
 * the adopted account. Login goes straight to Game::Connect once a saved account and password
 * exist. A purchase records its order in static fields, then asks the Java activity to start
 * buying; httpIAPGoogle later reads those fields.
 */
#include "core/platform/vorn.h"

#include <array>

#include "app/Game.h"
#include "core/EventSystem.h"
#include "core/SettingData.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/platform/JavaMethods.h"
#include "core/platform/MD5.h"
#include "core/platform/SHA1.h"
#include "core/platform/httpBack.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/service/HttpClient.h"
#include "engine/service/JavaBridge.h"
#include "engine/service/UserStore.h"

using engine::percentEncode;

namespace {

constexpr std::string_view kGameName = "ios_lumo";
constexpr int kConnectionTimeoutSeconds = 5;

std::string upperCase(std::string text) {
    for (char& digit : text) digit = static_cast<char>(toUpper(digit));
    return text;
}

// The buffer holds 40 digits and the NUL that lets it be read as a C string. The password counts
// only up to its first NUL.
std::string passwordDigest(const std::string& password) {
    std::array<char, SHA1::kTextSize> digest{};
    SHA1::SHA_GO(password.c_str(), digest.data());
    return upperCase(digest.data());
}

std::string registrationUrl(const std::string& account, const std::string& password) {
    // Read once, because the signature and the query must carry the same time.
    const std::int64_t time = engine::Clock::unixMilliseconds();
    const std::string digest = passwordDigest(password);
    const std::string address = SettingData::GetStr(SettingData::CLIENT_ADDRESS);
    // The service signs the values that it has decoded.
    const MD5 signature(
        engine::concat(SettingData::GetStr(SettingData::SIGN_KEY), account, digest, kGameName, time, address));
    // Account and address are signed raw but sent encoded. The digest, game name and time contain
    // only letters, digits and underscores, so they need no encoding.
    return engine::concat(SettingData::GetStr(SettingData::REGISTER_URL),
                          "/ws/reg/iosreg.do?account=", percentEncode(account), "&password=", digest,
                          "&game=", kGameName, "&time=", time, "&ip=", percentEncode(address),
                          "&sign=", upperCase(signature.toString()));
}

}  // namespace

void vorn::init() {
    m_userAccount.clear();
}

void vorn::release() {
    // A text field added to the class has to be listed here to be forgotten too.
    for (auto* text : {&m_userAccount, &m_userid, &mTempuserAccount, &mTempuserPassword, &sm_billno, &sm_zone}) {
        text->clear();
    }
    checkAndEnter = false;
}

void vorn::loginPressDown() {
    m_userAccount = SettingData::GetLoaclUserAccount();
    // With password saving off this is empty, so the login window is asked for even when an
    // account is stored.
    const std::string password =
        SettingData::Get(SettingData::SAVE_PASSWORD) ? SettingData::GetLoaclUserPassword() : "";
    if (m_userAccount.empty() || password.empty()) return pushEvent(GAME_EVNET_USER_LOGIN_SHOW);
    checkAndEnter = false;
    checkUserAccount(m_userAccount, password);
}

// Neither argument is used; the call leads straight to the connection.
void vorn::checkUserAccount(const std::string&, const std::string&) {
    Game::Connect();
}

void vorn::loginCallBack() {
    Game::Connect();
}

void vorn::regeditDown(const std::string& account, const std::string& password) {
    // Set before sending, because httpBack adopts these values when the answer arrives. A second
    // registration started meanwhile replaces them.
    mTempuserAccount = account;
    mTempuserPassword = password;
    engine::HttpClient::setConnectTimeout(kConnectionTimeoutSeconds);
    engine::HttpClient::send({registrationUrl(account, password), httpBack::kRegisterTag, httpBack::CallFuncND});
}

std::string vorn::getDeviceUUID() {
    const auto deviceId = engine::JavaBridge::callStaticString(java::kAppClass, java::kGetDeviceUuid);
    engine::logInfo("vorn:", java::kGetDeviceUuid.name, deviceId ? " found" : " is missing");
    return deviceId.value_or("");
}

std::string vorn::getUserId() {
    // The device id replaces any user id adopted from a platform answer, and becomes empty when
    // the device id is missing.
    m_userid = getDeviceUUID();
    // Kept with the next flush of the settings.
    if (SettingData::GetStr(SettingData::USER_ID) != m_userid) engine::UserStore::set(SettingData::USER_ID, m_userid);
    return m_userid;
}

void vorn::buyGold(int, const std::string&, const std::string&, int zone, int billNumber, int chargeId) {
    // The order is recorded before the charge is looked up, so an unknown chargeId still changes
    // both fields. The price and the two texts are ignored; the Charge row alone decides the
    // product.
    sm_zone = UtilTools::IntToString(zone);
    sm_billno = UtilTools::IntToString(billNumber);
    const Row charge = findRow(TableId::Charge, chargeId);
    if (!charge) return;
    engine::JavaObject* activity = engine::JavaBridge::callStaticObject(java::kAppClass, java::kGetActivity);
    // The null test must come first, since the call goes through the activity.
    if (!activity || !activity->call(java::kBuyProduct, charge.text(Charge::ProductId))) {
        engine::logWarning("vorn:the store is not available");
    }
}
