/*
 * Binds and fills what the pages derived from it share: the subject as it is and as it will be,
 * the wood it costs and the materials it takes. bindWorkshop has to run first, since it also
 * records the layout's own pictures, which showLayoutPicture later puts back. In a redraw
 * showEmptyPage comes before the showMaterial calls: it clears the old icons and raises the flag
 * that showMaterial lowers at a shortage and checkMaterials reads.
 */
#include "ui/base/WorkshopPage.h"

#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectManager.h"
#include "data/rules/GameHelper.h"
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

    // Recorded now because showSubject overwrites both picture and scale on these same sprites.
    for (const Stage stage : {Stage::Present, Stage::Next}) {
        const Sprite& place = placeOf(stage);
        mLayoutLooks[index(stage)] = {place.pictureName(), place.scaleX()};
    }

    Node* bench = mPos->parent();
    addButton(bench->addChild(ClipMenuEx::create()), selectPicture, mPos->position(), [this] { ShowSelectLayer(); });
    addPicture(bench, "equipmentBK.png", mPosNext->position());
}

void WorkshopPage::SetLayerDisable() {
    mLayer->setVisible(false);
}

void WorkshopPage::showEmptyPage() {
    ownerView().present(*mLayer);
    for (auto& mark : mGradeMarks) discard(mark);
    renew(mMaterials, mSlots.front()->parent());
    // Reset together with the icons it describes; otherwise one shortage would make checkMaterials
    // refuse every later subject.
    mMaterialsSuffice = true;
    mWood->setText("");
}

void WorkshopPage::hideSubjects() {
    mPos->setVisible(false);
    mPosNext->setVisible(false);
}

void WorkshopPage::showLayoutPicture(Stage stage) {
    Sprite& place = placeOf(stage);
    place.setPicture(mLayoutLooks[index(stage)].picture);
    place.setScale(mLayoutLooks[index(stage)].scale);
    place.setVisible(true);
}

void WorkshopPage::showSubject(Stage stage, std::string_view icon, int grade) {
    Sprite& place = placeOf(stage);
    place.setPicture(icon);
    place.setScale(kIconScale);
    place.setZOrder(stage == Stage::Present ? kSubjectZ : kSubjectZ - 1);
    place.setVisible(true);

    RefPtr<Sprite>& mark = mGradeMarks[index(stage)];
    discard(mark);
    // A grade without a badge gives null, and the place then stays without a mark, the old one
    // being gone already.
    if (Sprite* badge = GameHelper::getSpriteLevel(grade)) {
        mark = addAt(place.parent(), badge, place.position(), {.scale = place.scaleX(), .z = kSubjectZ});
    }
}

Sprite& WorkshopPage::placeOf(Stage stage) const {
    return stage == Stage::Present ? *mPos : *mPosNext;
}

std::size_t WorkshopPage::index(Stage stage) {
    return stage == Stage::Present ? 0 : 1;
}

void WorkshopPage::showWoodCost(int wood) {
    // A cost of zero or less leaves the label as it is, which after showEmptyPage means empty.
    if (wood > 0) mWood->setText(langText(Text::WoodCost, wood));
}

Sprite* WorkshopPage::showMaterial(std::size_t slot, int itemId, int needed) {
    const std::optional<ItemInfo> material = ObjectManager::getItemInfoById(itemId);
    // An unknown item leaves its slot empty and does not count as a shortage.
    if (!material) return nullptr;
    Sprite* icon = addItemIcon(mMaterials, *material, mSlots.at(slot)->position(),
                               {.scale = kIconScale, .badgeLayer = mMaterials.get()});
    // Holding 4 of 5 greys the icon and lowers the flag, holding 5 does neither. Nothing here
    // raises the flag again, so a single short slot decides for the whole page.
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
