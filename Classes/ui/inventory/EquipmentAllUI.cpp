/*
 * Shows the game's equipment of one kind in a paged grid, with pieces the player lacks dimmed. The
 * kind and the page last seen are kept in the window class, not in the view, and the view fetches
 * them through controller() whenever it draws. They change by the show event, by the kind buttons
 * through chooseKind, and by the grid's page handler.
 */
#include "ui/inventory/EquipmentAllUI.h"

#include "core/SoundSystem.h"
#include "data/DataPool.h"
#include "data/object/ObjectManager.h"
#include "engine/scene/Director.h"
#include "framework/Compose.h"
#include "ui/element/ItemIcon.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

constexpr float kFrameSide = 78;
// Measured from the middle of the frame: 0.415 of 78 is about 32 to the right and 32 down, while
// the edge is at 39, so the count sits just inside the lower right corner.
constexpr Point kCountOffset{0.415f * kFrameSide, -0.415f * kFrameSide};
constexpr int kCountZ = 101;

// A function rather than a constant, because the place of the dots depends on the window's height,
// known only at run time. At a height of 1100 it is 0.27 - 0.05 = 0.22, which is 55 units below
// the grid's lower edge at any height.
PagedGrid::Shape gridShape() {
    return {.corner = {0.15f, 0.27f},
            .size = {0.7f, 0.55f},
            .columns = 5,
            .rows = 5,
            .firstCell = {0, 0.46f},
            .step = {0, 0.1f},
            .cellWidth = kFrameSide,
            .dots = 0.27f - 55 / winSize().height};
}

void itemInfoCallBack(Item* item) {
    if (!item) return;
    inspect(*item);
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
}

void addPiece(const PagedGrid::Cell& cell, ItemEquip* piece) {
    if (!piece) return;
    // Compares addresses, not ids: the piece is lacking if it is the very object that FindFakeItem
    // gives for its id.
    const bool lacking = piece == objectManager().FindFakeItem(piece->GetTableId());
    MenuItem* frame =
        addButton(cell.menu, "equipmentBK.png", cell.at, [handle = Handle<Item>(piece)] { itemInfoCallBack(handle); });
    // The icon lies beneath the menu of frames, and the grade's badge above both, out of their tint.
    Sprite* icon = addItemIcon(cell.page, *piece, cell.at, {.scale = 0.85f, .badgeLayer = cell.page});
    // A lacking piece is dimmed and gets no count, but its button is already in place, so it can
    // still be inspected.
    if (lacking) {
        frame->setColor(palette::kDimmed);
        icon->setColor(palette::kDimmed);
        return;
    }
    addBitmapText(cell.page, std::to_string(piece->GetCounterNum()), "n_summonerLv.fnt", cell.at + kCountOffset,
                  {.z = kCountZ});
}

}  // namespace

void EquipmentAllUI::CareEvent() {
    on(GAME_EVENT_EQUIPMENTALL_SHOW, [this](const tGameEventData& event) {
        // Without an argument the window opens on the kind shown last.
        if (!event.args.empty()) kind = EquipSubClass{event.integer(0)};
        Show(true);
    });
    updateOn(GAME_EVENT_EQUIPMENTALL_UPDATA);
}

void EquipmentAllUI::OnCreate() {
    loadLayout<EquipmentAllUIViewLoader>("EquipmentAll.ccbi", "EquipmentAllUIView", BarLoaders::Navigation);
}

void EquipmentAllUIView::bind(Bindings& layout) {
    layout.menu("onButtonEquip0", [this] { chooseKind(EquipSubClass::Normal); });
    layout.menu("onButtonEquip1", [this] { chooseKind(EquipSubClass::Material); });
    layout.menu("onButtonEquip2", [this] { chooseKind(EquipSubClass::Advanced); });
    layout.menu("onButtonEquipSell", linkTo(GAME_EVENT_EQUIPMENT_SELL_SHOW));
}

void EquipmentAllUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    discard(mGrid);
    auto* browser = controller<EquipmentAllUI>();
    if (!browser) return;

    const auto pieces = handlesTo(objectManager().getGameEquipsWithType(browser->kind));
    const auto buildCell = [pieces](const PagedGrid::Cell& cell) { addPiece(cell, pieces[cell.index]); };
    // Starting on the remembered page keeps the player's place when an update rebuilds the grid.
    mGrid = addChild(PagedGrid::create(gridShape(), pieces.size(), buildCell, browser->rememberedPage));
    mGrid->setPageHandler([browser](int page) { browser->rememberedPage = page; });
}

void EquipmentAllUIView::chooseKind(EquipSubClass kind) {
    if (auto* browser = controller<EquipmentAllUI>(); browser && browser->kind != kind) {
        // The old page may not exist for the new kind. At 25 pieces a page, 60 pieces reach page 2
        // while 10 fill only page 0. Both values must be set before the redraw reads them.
        browser->rememberedPage = 0;
        browser->kind = kind;
        onDataUpdate(true);
    }
    SoundSystem::playClickEffect();
}
