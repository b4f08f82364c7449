/*
 * Shows the altars and the names of the gifts they may yield. Events open, refresh and close the
 * screen; a tap on an altar goes to the server, and a redraw reads the awards back from the
 * player's data.
 */
#include "ui/activity/AltarUI.h"

#include "data/DataPool.h"
#include "data/activity/HeroAltarData.h"
#include "data/object/ObjectManager.h"
#include "data/object/PlayerData.h"
#include "net/SendLogicPacket.h"

using namespace engine;

void AltarUI::CareEvent() {
    showOn(GAME_EVENT_ALTAR_SHOW);
    updateOn(GAME_EVENT_ALTAR_UPDATA);
    hideOn(GAME_EVENT_ALTAR_CLOSE);
}

void AltarUI::OnCreate() {
    loadLayout<AltarUIViewLoader>("Altar.ccbi", "AltarUIView", BarLoaders::None);
}

void AltarUIView::bind(Bindings& layout) {
    layout.member("mDropText", mDropText);
    for (int altar = 0; altar < kAltars; ++altar) {
        // The layout counts altars from 1 and the message from 0, so "onAltar1" sends 0.
        layout.menu(concat("onAltar", altar + 1),
                    [altar] { SendLogicPacket::SarificeOper(EM_SACRIFICE_OPER_TYPE::SelectAltar, altar); });
    }
    layout.menu("onClose", [] { pushEvent(GAME_EVENT_ALTAR_CLOSE); });
}

void AltarUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    std::string names;
    for (int index = 0; index < PlayerData::kSacrificeAwards; ++index) {
        const int award = playerData().GetSacrificeAward(index);
        // An award id of 0 or less is an empty place and is not looked up. Such places, and ids
        // without item information, add nothing to the line.
        const std::optional<ItemInfo> item = award > 0 ? ObjectManager::getItemInfoById(award) : std::nullopt;
        if (item) names += concat(item->name, " ");
    }
    mDropText->setText(names);
}
