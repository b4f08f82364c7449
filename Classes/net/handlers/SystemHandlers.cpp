/*
 * Sets the game clock, carries out the consequences of result codes and starts purchases. A result
 * code is a text id as well: two codes are handled on their own and return early, and the rest
 * normally show their text as a tip before a second step acts on those that need more. A purchase
 * order is completed with price and name from the charge table before it goes to the SDK.
 */
#include "net/handlers/SystemHandlers.h"

#include "app/MainGame.h"
#include "core/EventArguments.h"
#include "core/EventSystem.h"
#include "core/SoundSystem.h"
#include "core/SystemTimer.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/platform/SdkHandler.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "server/Common/Packets/Charge/ChargePackets.h"
#include "server/Common/Packets/System/SystemPackets.h"

namespace {

void actOnResult(Text code, int parameter, bool versionRefused) {
    switch (code) {
        case Text::VersionRefused: SdkHandler::onGameVersionError(versionRefused); break;
        case Text::NameTaken:
        case Text::NameForbidden:
        case Text::NameLength:
        case Text::RoleExists:
        // Each of these refusals clears the sent flag, which would otherwise stay set after a
        // failed role creation.
        case Text::RoleRefused: dataPool().m_bCreateRoleSent = false; break;
        case Text::HeroRecruited:
            // The parameter is the hero's table id here; without a row no voice is played.
            if (const Row hero = findRow(TableId::HeroAttr, parameter)) {
                SoundSystem::playEffect(hero.text(HeroAttr::Voice));
            }
            break;
        case Text::SkillUpgraded: pushEvent(GAME_EVENT_SKILLUPGRADE_STATUS_SUCCESS); break;
        case Text::GiftOpened:
        case Text::GiftCodeAccepted: pushEvent(GAME_EVENT_GIFTDETAIL_SHOW, {UtilTools::IntToString(parameter)}); break;
        case Text::GiftCodeRefused: pushEvent(GAME_EVENT_GIFTDETAIL_SHOW, {argument::kGiftRefused}); break;
        default: break;
    }
}

}  // namespace

void GCTimePacketHandler::Execute(const GCTimePacket& packet) {
    if (SystemTimer* timer = SystemTimer::GetSingleton()) timer->SetServerTime(packet.serverSeconds);
}

void GCGameResultPacketHandler::Execute(const GCGameResultPacket& packet) {
    const auto code = static_cast<Text>(packet.code);
    if (code == Text::NoCoinsForActionPoints) return pushEvent(GAME_EVENT_USER_INFO_BUY_ACTION);

    // The player can't go on from a save that can't be read, and must learn where it is.
    if (code == Text::SaveUnreadable) {
        if (MainGame* game = MainGame::GetSingleton()) game->EndLogin(langText(code, packet.parameter));
        return;
    }
    // A refused version gets a notice of its own.
    const bool versionRefused = code == Text::VersionRefused && packet.parameter == 1;
    // With VersionRefused and parameter 1 no tip is shown; with parameter 0 the tip appears and
    // the SDK call gets false.
    if (!versionRefused) showTip(UtilTools::findLangText(packet.code));
    actOnResult(code, packet.parameter, versionRefused);
}

void GCRetChargePacketHandler::Execute(const GCRetChargePacket& packet) {
    const Row charge = findRow(TableId::Charge, packet.chargeId);
    if (!charge) return;
    const int price = charge.integer(Charge::Price);
    // A table price of 0 is passed on as 1; other prices go through unchanged.
    SdkHandler::buyGold(price == 0 ? 1 : price, charge.text(Charge::Name), packet.order.str(), packet.zone,
                        packet.purchaseValue, packet.chargeId);
}
