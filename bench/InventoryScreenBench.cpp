// Opening and redrawing the bag, the equipment screens and the shops.
#include "bench/ScreenBench.h"
#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/item/ItemEquip.h"
#include "data/object/ObjectManager.h"

namespace {

// It has the longest recipe.
void selectRelic() {
    dataPool().m_pSelectItem = objectManager().FindFakeItem(10'000'103);
}

void receiveGift() {
    pushEventNow(GAME_EVENT_GIFTDETAIL_SHOW, {"16"});
    pushEventNow(GAME_EVENT_GIFTDETAIL_SHOW, {"close"});
}

[[maybe_unused]] const bool registered = benchScreens({
    {"BagOwnUI"},
    {"EquipmentAllUI"},
    {"EquipmentInspectUI", selectRelic},
    {"equipmentSellUI"},
    {"SecretStoreUI"},
    {"rechargeUI"},
    {"giftDetailUI", receiveGift},
});

}  // namespace
