/*
 * Forwards login, user id and purchases to vorn, and answers the remaining platform questions from
 * the language table or with nothing.
 */
#include "core/platform/SdkHandler.h"

#include "core/EventSystem.h"
#include "core/UtilTools.h"
#include "core/platform/vorn.h"
#include "core/table/Text.h"

void SdkHandler::loginPressDown() {
    vorn::loginPressDown();
}

std::string SdkHandler::getUserId() {
    return vorn::getUserId();
}

void SdkHandler::buyGold(int price, const std::string& name, const std::string& text, int zone, int billNumber,
                         int chargeId) {
    // Recorded before the order is passed on, so it also names the zone of an order that vorn
    // drops.
    chargerZone = zone;
    vorn::buyGold(price, name, text, zone, billNumber, chargeId);
}

std::string SdkHandler::getMoneyName() {
    return langText(Text::ConfirmCharge);
}

std::string SdkHandler::getMoneyName1() {
    return langText(Text::ChargePrice);
}

std::string SdkHandler::getAppId() {
    return langText(Text::AppId);
}

std::string SdkHandler::getLogoImageAndText(std::string& image) {
    // Both results are empty, so an image name the caller passed in does not survive.
    image.clear();
    return {};
}

void SdkHandler::onGameVersionError(bool refused) {
    if (refused) showTip(Text::ClientTooOld);
}
