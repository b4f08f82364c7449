/*
 * Draws the smith's page for the chosen item and sends the request to raise it. The choice lives
 * in the data pool, not in the page: a tap on a row of the list stores it there and asks the owner
 * view to update this page. The update looks up the recipe, then the product, and fills both
 * sides, the wood cost and the materials from them. The choice is cleared once a request has gone
 * out.
 */
#include "ui/base/HeroIronsmithUIViewHandle.h"

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/item/ItemEquip.h"
#include "data/object/ObjectManager.h"
#include "data/rules/EquipMaker.h"
#include "framework/Compose.h"
#include "net/SendLogicPacket.h"
#include "ui/base/heroBaseActivityUI.h"
#include "ui/element/ItemIcon.h"

using namespace engine;

namespace {

// The item's table id is looked up as a material, and what comes back is the key of the recipe's
// row. No item gives an empty row, which tests false.
Row recipeFor(const Item* item) {
    return item ? findRow(TableId::EquipManufacture, EquipMaker::__FindEquipWithMaterialId(item->GetTableId())) : Row{};
}

}  // namespace

void HeroIronsmithUIViewHandle::bind(Bindings& layout) {
    bindWorkshop(layout, "Equip", "base_selequp.png");
    layout.members("mEquipDesc", mEquipDesc);
    // The line number stands before a fixed 1, so the nine names run from mEquipDesc11 to
    // mEquipDesc91.
    for (int line = 1; auto& label : mEquipNextDesc) layout.member(concat("mEquipDesc", line++, "1"), label);
    layout.menu("onButtonEquipLevelup", [this] { onButtonEquipLeveUp(); });
}

void HeroIronsmithUIViewHandle::IronsmithUpdate() {
    const Item* item = dataPool().m_pSelectItem;
    const Row recipe = recipeFor(item);
    const Item* product = recipe ? objectManager().FindFakeItem(recipe.integer(EquipManufacture::Product)) : nullptr;

    showEmptyPage();
    hideSubjects();
    // With a piece chosen, the place of what it becomes shows even when nothing comes of it.
    if (item) showLayoutPicture(Stage::Next);
    showEquip(Stage::Present, item);
    // Called even without a product, because that is what blanks the lines left by the item
    // before.
    showEquip(Stage::Next, product);
    // A product is looked up only through a recipe, so the row is known to be there from here on.
    if (!product) return;
    showWoodCost(recipe.integer(EquipManufacture::WoodCost));
    showMaterials(recipe);
}

void HeroIronsmithUIViewHandle::showEquip(Stage stage, const Item* item) {
    if (item) showSubject(stage, item->GetIcon(), item->GetLevel());

    // A null item, or one that is not equipment, fails the cast and leads to blank lines.
    const auto* equip = dynamic_cast<const ItemEquip*>(item);
    std::vector<std::string> lines = equip ? equip->getAddAttr() : std::vector<std::string>{};
    const AttributeLabels& labels = stage == Stage::Present ? mEquipDesc : mEquipNextDesc;
    // Fits the text to the nine labels: four attributes are followed by five empty strings, and a
    // tenth would be dropped.
    lines.resize(labels.size());
    for (std::size_t line = 0; line < labels.size(); ++line) labels[line]->setText(lines[line]);
}

void HeroIronsmithUIViewHandle::showMaterials(Row recipe) {
    for (std::size_t slot = 0; slot < kMaterialSlots; ++slot) {
        // The columns of a slot lie a fixed stride after those of the slot before, so slot 2 reads
        // two strides past the first material.
        const int offset = static_cast<int>(slot) * kRecipeMaterialStride;
        const int needed = recipe.integer(columnAt(EquipManufacture::MaterialCount1, offset));
        Sprite* icon = showMaterial(slot, recipe.integer(columnAt(EquipManufacture::Material1, offset)), needed);
        // A single piece needs no number, and without an icon there is nothing to place one on.
        if (!icon || needed <= 1) continue;
        addBitmapText(icon->parent(), std::to_string(needed), "n_summonerLv.fnt",
                      icon->position() + icon->contentSize().at(0.45f, -0.45f));
    }
}

void HeroIronsmithUIViewHandle::ShowSelectLayer() {
    const std::vector<ItemEquip*> equips = EquipMaker::getIronsmithEquip();
    RowList& list = openList(equips.size());
    for (std::size_t row = 0; row < equips.size(); ++row) addRow(list, row, *equips[row]);
}

void HeroIronsmithUIViewHandle::addRow(RowList& list, std::size_t row, Item& item) {
    const Point point = rowPoint(list, row);
    // The row's tap comes long after this call, so the lambda keeps a handle to the item and not
    // the reference.
    const auto choose = [this, handle = Handle(&item)] { itemInfoCallBack(handle); };
    addButton(list.menu(), "levelFrame.png", point, choose)->setScale(widthScale(), heightScale());

    // One step above the menu, so that the icon and texts are drawn over the row's button.
    Node* face = list.container()->addChild(make<Node>(), list.menu()->zOrder() + 1);
    const Point icon = point + windowAt(-0.25f, -0.005f);
    addItemIcon(face, item, icon, {.frameScale = kRoomyFrame});
    TextStyle style{.font = "Arial", .size = 22, .anchor = anchor::kLeft, .box = windowPart(0.5f, 0)};
    addText(face, item.GetInfo(), icon + windowAt(0.1f, -0.032f), style);
    // The style is used twice: the info text has been added by now, so the green colours only the
    // name.
    style.color = palette::kGreen;
    addText(face, item.GetName(), icon + windowAt(0.1f, 0.035f), style);
}

void HeroIronsmithUIViewHandle::itemInfoCallBack(Item* item) {
    dataPool().m_pSelectItem = item;
    ownerView().HeroBaseActivityDataUpdate(HeroBasePage::Ironsmith);
}

void HeroIronsmithUIViewHandle::onButtonEquipLeveUp() {
    // A reference to the pool's own handle, so emptying it clears the shared choice. The tests run
    // from left to right: nothing is sent without materials and an item, and the choice stays if
    // the send returns false.
    Handle<Item>& item = dataPool().m_pSelectItem;
    if (checkMaterials() && item && SendLogicPacket::EquipMakerFrom(item)) item = {};
}
