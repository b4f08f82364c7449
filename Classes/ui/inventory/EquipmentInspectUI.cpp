/*
 * Shows one item, the shared selection in dataPool().m_pSelectItem, with its attributes,
 * materials, products and drop place. A tap on a material or a product changes that selection and
 * pushes the update event, and the redraw that follows builds the page around the tapped item, so
 * the player can walk along the recipes in both directions. The recipe data comes from EquipMaker,
 * which the close event releases once the screen is hidden.
 */
#include "ui/inventory/EquipmentInspectUI.h"

#include <algorithm>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/item/ItemEquip.h"
#include "data/rules/EquipMaker.h"
#include "engine/scene/Director.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "framework/widget/MenuEx.h"
#include "net/SendLogicPacket.h"
#include "ui/element/DropJump.h"
#include "ui/element/ItemIcon.h"
#include "ui/element/Navigation.h"
#include "ui/element/PagedGrid.h"

using namespace engine;

namespace {

constexpr float kIconSide = 80;
constexpr float kIconScale = 0.75f;

// A function and not a constant, because dots depends on the window height at run time: on a
// window 900 units high, 18 / 900 adds 0.02 and dots becomes 0.17.
PagedGrid::Shape productShape() {
    return {.corner = {0.16f, 0.15f},
            .size = {0.685f, 0.2f},
            .columns = 5,
            .rows = 1,
            .firstCell = {0, 0.095f},
            .step = {},
            .cellWidth = kIconSide,
            .dots = 0.15f + 18 / winSize().height};
}

// dynamic_cast turns a null pointer into null too, so one check by the caller covers both no
// selection and an item that is not equipment.
const ItemEquip* asEquip(const Item* item) {
    return dynamic_cast<const ItemEquip*>(item);
}

void eQuipInfoCallBack(Item* item) {
    if (!item) return;
    // Set before the event is pushed, because the redraw takes its subject from here.
    dataPool().m_pSelectItem = item;
    pushEvent(GAME_EVENT_EQUIPMENTINSPECT_UPDATA);
}

}  // namespace

void EquipmentInspectUI::CareEvent() {
    showOn(GAME_EVENT_EQUIPMENTINSPECT_SHOW);
    updateOn(GAME_EVENT_EQUIPMENTINSPECT_UPDATA);
    on(GAME_EVENT_EQUIPMENTINSPECT_CLOSE, [this](const tGameEventData&) {
        Show(false);
        EquipMaker::Release();
    });
}

void EquipmentInspectUI::OnCreate() {
    loadLayout<EquipmentInspectUIViewLoader>("EquipmentInspect.ccbi", "EquipmentInspectUIView", BarLoaders::Navigation);
}

void EquipmentInspectUIView::bind(Bindings& layout) {
    layout.member("mEquipmentName", mEquipmentName);
    layout.member("mEquipmentDesc", mEquipmentDesc);
    layout.member("mEquipmentPos", mEquipmentPos);
    layout.members("mPartPos", mPartPos);
    for (std::size_t line = 0; line < mAttributes.size(); ++line)
        layout.member(kAttributeNames[line], mAttributes[line]);
    layout.member("mGetEquipNode", mGetEquipNode);
    layout.menu("onButtonClose", linkTo(GAME_EVENT_EQUIPMENTINSPECT_CLOSE));
    layout.control("onButtonCompose", &EquipmentInspectUIView::onButtonCompose);
    layout.control("onButtonGetEquip", &EquipmentInspectUIView::onButtonGetEquip);
}

void EquipmentInspectUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    // showMaterials and showProducts add a new menu and a new grid on each redraw, so their parent
    // is renewed first. This happens ahead of the null check, and therefore even when nothing is
    // selected.
    renew(mContainer, this);
    const Item* item = dataPool().m_pSelectItem;
    if (!item) return;
    showDropPlace(*item);
    showPiece(*item);
    showAttributes(*item);
    showMaterials(*item);
    showProducts(*item);
}

void EquipmentInspectUIView::showDropPlace(const Item& item) {
    const ItemEquip* equip = asEquip(&item);
    const DropInfo place = equip ? equip->getDropInfo() : DropInfo{};
    // A value of -1 means that there is no place to jump to, and the node is hidden.
    mGetEquipNode->setVisible(place.value != -1);
    prepareDropJump(place);
}

void EquipmentInspectUIView::showPiece(const Item& item) {
    // The icon is added as a child on each redraw, so the previous one has to go first.
    mEquipmentPos->removeAllChildren();
    addItemIcon(mEquipmentPos, item, mEquipmentPos->contentSize().center(), {.scale = kIconScale});
    mEquipmentName->setText(item.GetName());
    mEquipmentDesc->setText(item.GetInfo());
}

void EquipmentInspectUIView::showAttributes(const Item& item) {
    const ItemEquip* equip = asEquip(&item);
    std::vector<std::string> lines = equip ? equip->getAddAttr() : std::vector<std::string>();
    // Resizing does two jobs: missing lines become blanks, which wipe the text of the previous
    // item, and surplus lines are cut, so that the loop below stays inside mAttributes. With nine
    // labels and three lines, the labels 3 to 8 receive a blank.
    lines.resize(mAttributes.size(), " ");
    for (std::size_t line = 0; line < lines.size(); ++line) mAttributes[line]->setText(lines[line]);
}

void EquipmentInspectUIView::showMaterials(const Item& item) {
    const std::vector<stMaterialItem> materials = EquipMaker::getMaterial(&item).materials;
    Menu* menu = mContainer->addChild(MenuEx::create());
    // Stops at the shorter of the two, since a recipe need not have as many materials as the
    // layout has places.
    for (std::size_t place = 0; place < std::min(materials.size(), mPartPos.size()); ++place) {
        // A material that is short is darkened but gets the same callback, so it can be inspected
        // as well.
        addItemButton(menu, *materials[place].item, mPartPos[place]->position(), eQuipInfoCallBack,
                      {.scale = kIconScale, .dimmed = !materials[place].enough(), .badgeLayer = mContainer.get()});
    }
}

void EquipmentInspectUIView::showProducts(const Item& item) {
    // The cell builder captures its own copy of the handles, as this local ends with the method. A
    // handle whose item is gone reads as null, and its cell stays empty.
    const auto products = handlesTo(EquipMaker::getProduct(&item));
    mContainer->addChild(PagedGrid::create(productShape(), products.size(), [products](const PagedGrid::Cell& cell) {
        Item* product = products[cell.index];
        if (!product) return;
        addItemButton(cell.menu, *product, cell.at, eQuipInfoCallBack,
                      {.scale = kIconScale, .frameScale = kRoomyFrame * kIconScale});
    }));
}

void EquipmentInspectUIView::onButtonCompose() {
    const Item* item = dataPool().m_pSelectItem;
    const Row recipe = item ? EquipMaker::getProductTableData(item->GetTableId()) : Row();
    // A default Row tests false, so this covers both no selection and an item without a recipe.
    // The tap then ends without a sound.
    if (!recipe) return;
    // A recipe marked AtSmith is answered with a message alone, and no request is sent.
    if (recipe.integer(EquipManufacture::AtSmith) != 0) {
        showMessage(this, langText(Text::MadeAtSmith));
    } else {
        SendLogicPacket::EquipMaker(item);
    }
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Equip);
}

void EquipmentInspectUIView::onButtonGetEquip() {
    const ItemEquip* equip = asEquip(dataPool().m_pSelectItem);
    if (!equip) return;
    GetEquip(equip->getDropInfo(), this);
    SoundSystem::playClickEffect();
}
