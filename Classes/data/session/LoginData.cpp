/*
 * Supplies the user id from the SDK and a login name from the settings or, failing that, the
 * device.
 */
#include "data/session/LoginData.h"

#include "core/SettingData.h"
#include "core/platform/SdkHandler.h"
#include "core/platform/vorn.h"

void LoginData::Initial() {
    mLoginName = SettingData::GetLoaclUserName();
}

std::string LoginData::getUserId() const {
    return SdkHandler::getUserId();
}

const std::string& LoginData::getLoginName() {
    if (mLoginName.empty()) {
        mLoginName = "lumo" + vorn::getDeviceUUID();
        // Saved so that the next Initial() can find the same name.
        SettingData::SetStr(SettingData::Name, mLoginName);
    }
    return mLoginName;
}
