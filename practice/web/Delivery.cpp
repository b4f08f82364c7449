/*
 * Looks up the order a purchase notice names, checks its product, and credits it in a turn, so the
 * credit is saved or undone as a whole.
 */
#include "practice/web/Delivery.h"

#include "core/table/NumberText.h"
#include "practice/rules/PurchaseRules.h"
#include "practice/world/World.h"

namespace practice {

Delivery deliver(World& world, const WebRequest& request) {
    const Player* player = world.findUser(request.value("userid"));
    if (!player) return Delivery::UnknownUser;
    const int bill = leadingInteger(request.value("billno"));
    const auto order = player->orders.find(bill);
    if (order == player->orders.end()) return Delivery::UnknownOrder;
    const Row charge = world.tables().row(TableId::Charge, order->second.charge);
    if (charge.text(Charge::ProductId) != request.value("product_id")) return Delivery::WrongProduct;
    if (order->second.delivered) return Delivery::Repeated;
    // False when the step refuses or throws, a failed save included; the player is then put back
    // as before.
    const bool credited = world.play(player->guid(), [bill](Turn& turn) { creditOrder(turn, bill); });
    return credited ? Delivery::Credited : Delivery::Failed;
}

}  // namespace practice
