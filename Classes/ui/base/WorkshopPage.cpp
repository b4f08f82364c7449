#include "ui/base/WorkshopPage.h"

#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectManager.h"
#include "framework/Compose.h"
#include "framework/widget/ClipMenuEx.h"
#include "ui/base/heroBaseActivityUI.h"
#include "ui/element/ItemIcon.h"

using namespace engine;

void WorkshopPage::bindWorkshop(Bindings& layout, std::string_view subject, std::string_view selectPicture) {
    layout.member(concat("mLayer", subject), mLayer);
    layout.member(concat("m", subject, "Pos"), mPos);
    layout.member(concat("m", subject, "PosNext"), mPosNext);
    layout.member(concat("m", subject, "Wood"), mWood);
    layout.members(concat("m", subject, "Button"), mSlots);

    Node* bench = mPos->parent();
    addButton(bench->addChild(ClipMenuEx::create()), selectPicture, mPos->position(), [this] { ShowSelectLayer(); });
    addPicture(bench, "equipmentBK.png", mPosNext->position());
}

void WorkshopPage::SetLayerDisable() {
    mLayer->setVisible(false);
}

void WorkshopPage::showEmptyPage() {
    ownerView().present(*mLayer);
    renew(mMaterials, mSlots.front()->parent());
    mMaterialsSuffice = true;
    mWood->setText("");
}

void WorkshopPage::clearSubjects() {
    renew(mSubjects, mPos->parent());
}

void WorkshopPage::showSubject(Stage stage, std::string_view icon, int grade) {
    const ItemInfo look{.name = {}, .color = {}, .icon = std::string(icon), .level = grade};
    addItemIcon(mSubjects, look, (stage == Stage::Present ? mPos : mPosNext)->position(), {.scale = kIconScale});
}

void WorkshopPage::showWoodCost(int wood) {
    if (wood > 0) mWood->setText(langText(Text::WoodCost, wood));
}

Sprite* WorkshopPage::showMaterial(std::size_t slot, int itemId, int needed) {
    const std::optional<ItemInfo> material = ObjectManager::getItemInfoById(itemId);
    if (!material) return nullptr;
    Sprite* icon = addItemIcon(mMaterials, *material, mSlots.at(slot)->position(), {.scale = kIconScale});
    if (bagData().getItemNumByTableId(itemId) < needed) {
        mMaterialsSuffice = false;
        icon->setColor(palette::kGrey);
    }
    return icon;
}

bool WorkshopPage::checkMaterials() const {
    if (!mMaterialsSuffice) showTip(Text::NotEnoughMaterials);
    return mMaterialsSuffice;
}

RowList& WorkshopPage::openList(std::size_t rows) {
    return ownerView().openSelectList(rows);
}

Point WorkshopPage::rowPoint(const RowList& list, std::size_t row) {
    return list.rowPoint(row) + windowAt(0.01f, 0);
}
