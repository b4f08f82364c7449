/*
 * Opens gem orders on request and later credits them by their bill number. The order stored under
 * the bill links the two steps.
 */
#include "practice/rules/PurchaseRules.h"

#include "engine/base/Log.h"
#include "practice/play/Goods.h"
#include "practice/play/Post.h"
#include "server/Common/Packets/Charge/ChargePackets.h"

namespace practice {
namespace {

constexpr int kZone = 1;

void openOrder(Turn& turn, const CGAskChargePacket& request) {
    require(turn.tables.row(TableId::Charge, request.chargeId), Text::RequestRefused);
    // Bills draw on the player's shared serial counter, so they can have gaps.
    const int bill = ++turn.player.lastSerial;
    turn.player.orders[bill] = {request.chargeId};

    GCRetChargePacket order;
    order.purchaseValue = bill;
    order.chargeId = request.chargeId;
    order.zone = kZone;
    // The bill is counted per player, so the player's number goes in front: player 12 with bill 34
    // gets 12-34.
    order.order = engine::concat(turn.player.number, "-", bill);
    turn.send(order);
}

}  // namespace

void creditOrder(Turn& turn, int bill) {
    // The bill must have been opened for this player; at() throws otherwise.
    Order& order = turn.player.orders.at(bill);
    order.delivered = true;
    const int gems = turn.tables.row(TableId::Charge, order.charge).integer(Charge::Gems);
    give(turn, {.gems = gems});
    post(turn, {.type = MailType::SystemAward,
                .title = turn.tables.text(Text::PurchaseMailTitle),
                .text = turn.tables.text(Text::PurchaseMail, {std::to_string(gems)})});
}

void PurchaseRules::listen(Requests& requests) const {
    requests.on(openOrder);
}

}  // namespace practice
