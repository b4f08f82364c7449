/*
 * Lets the player tick books for a skill upgrade and offers a button per kind of book to go and
 * win more. The ticks work on mChoice, this view's own copy, and the pool's m_SkillMaterials is
 * replaced only in onButtonOK, so cancelling leaves the earlier choice as it was. listBooks builds
 * choice, rows and drop buttons together; mTicks links a row's number to its tick mark.
 */
#include "ui/hero/SkillUpgradeEquiUI.h"

#include "core/SoundSystem.h"
#include "data/DataPool.h"
#include "data/item/ItemCommon.h"
#include "framework/Compose.h"
#include "ui/element/DropJump.h"
#include "ui/element/ItemIcon.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

// The drop buttons take the spare rows.
constexpr RowList::Shape kList{
    .corner = {0.05f, 0.23f}, .height = 0.63f, .rowHeight = 0.17f, .rowMiddle = 0.455f, .spareRows = 2.8f};

}  // namespace

void SkillUpgradeEquiUI::CareEvent() {
    showOn(GAME_EVENT_SKILLUPGRADE_EQU_SHOW);
    updateOn(GAME_EVENT_SKILLUPGRADE_EQU_UPDATA);
    hideOn(GAME_EVENT_SKILLUPGRADE_EQU_CLOSE);
    followGuide(GuideForm::Plain);
}

void SkillUpgradeEquiUI::OnCreate() {
    loadLayout<SkillUpgradeEquiUIViewLoader>("SkillUpgradeChooseEqui.ccbi", "SkillUpgradeEquiUIView",
                                             BarLoaders::Navigation);
}

void SkillUpgradeEquiUIView::bind(Bindings& layout) {
    layout.menu("onButtonOK", &SkillUpgradeEquiUIView::onButtonOK);
    layout.menu("onButtonCancel", linkTo(GAME_EVENT_SKILLUPGRADE_EQU_CLOSE));
}

void SkillUpgradeEquiUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    // That step confirms the tick that the step before it made.
    if (guideStep() != GuideStep::ConfirmSkillBooks || !mList) listBooks();
    pointOutGuideStep();
}

void SkillUpgradeEquiUIView::listBooks() {
    for (const int bookId : ItemCommon::kSkillBookIds) prepareDropJump(ItemCommon::getDropInfo(bookId));
    // Must precede the list, which takes its number of rows and the contents of each from mChoice.
    // It starts from the books chosen before, as far as they still exist.
    mChoice = BookChoice(livingIn(dataPool().m_SkillMaterials));

    discard(mList);
    // These marks belonged to the rows of the old list. They are cleared before the new list is
    // made because addRow fills the map again.
    mTicks.clear();
    mList =
        addChild(RowList::create(kList, mChoice.size(), [this](RowList& list, std::size_t row) { addRow(list, row); }));
    addDropButtons();
}

void SkillUpgradeEquiUIView::addRow(RowList& list, std::size_t row) {
    const ItemCommon* book = mChoice.bookAt(row);
    // A book that is gone leaves its row blank and without a tick mark; the rows after it keep
    // their numbers.
    if (!book) return;
    const Point point = list.addRowFrame(row);
    Node* parent = list.container();
    addItemIcon(parent, *book, point + windowAt(-0.27f, 0), {.frameScale = kRoomyFrame});
    addText(parent, book->GetName(), point + windowAt(-0.18f, 0.03f),
            {.color = palette::kLime, .anchor = anchor::kLeft});
    addText(parent, book->GetType(), point + windowAt(-0.18f, -0.03f),
            {.color = palette::kGold, .anchor = anchor::kLeft});

    MenuItem* box =
        addButton(list.menu(), "n_choose_bg.png", point + windowAt(0.26f, 0), [this, row] { itemChooseCallBack(row); });
    mTicks[row] = addPicture(box, "n_choose_ok.png", box->contentSize().center(), {.anchor = {0.35f, 0.35f}});
    mTicks[row]->setVisible(mChoice.isChosen(row));
}

void SkillUpgradeEquiUIView::addDropButtons() {
    // Starts from the place just below the last book. Half a row less 0.015 is 0.085 - 0.015 =
    // 0.07 of the window's height upwards, and the loop steps down 0.1 before it places a button,
    // so the first lies 0.03 below that place, the second 0.13 and the third 0.23. More buttons
    // may need more spare rows in kList.
    Point at = mList->rowPoint(mChoice.size()) + windowAt(0, kList.rowHeight / 2 - 0.015f);
    int number = 0;
    // The pictures are numbered from 1 in the order of kSkillBookIds, so a change to that order
    // needs the pictures renumbered to match.
    for (const int bookId : ItemCommon::kSkillBookIds) {
        at = at - windowAt(0, 0.1f);
        addButton(mList->menu(), concat("n_skill_go_", ++number, ".png"), at,
                  [this, bookId] { getSkillItemCallBack(bookId); }, {.scale = 0.82f});
    }
}

void SkillUpgradeEquiUIView::pointOutGuideStep() {
    removeGuide();
    // The guide points at row 0, which exists only if there is at least one book.
    if (guideStep() == GuideStep::PickSkillBook && mChoice.size() > 0) showGuide([this] { itemChooseCallBack(0); });
    if (guideStep() == GuideStep::ConfirmSkillBooks) showGuide([this] { onButtonOK(); });
}

void SkillUpgradeEquiUIView::itemChooseCallBack(std::size_t row) {
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
    mChoice.toggle(row);
    // The guide can toggle a row that has no mark yet. The lookup then gives an empty reference
    // and only the choice changes; addRow sets the mark from mChoice when it builds the row.
    if (Node* tick = mTicks[row]) tick->setVisible(mChoice.isChosen(row));
}

void SkillUpgradeEquiUIView::getSkillItemCallBack(int bookId) {
    GetEquip(ItemCommon::getDropInfo(bookId), this);
    SoundSystem::playClickEffect();
}

void SkillUpgradeEquiUIView::onButtonOK() {
    pushEvent(GAME_EVENT_SKILLUPGRADE_EQU_CLOSE);
    // The pool must hold the new choice before the update event is handled, since the inspect
    // screen reads its books from there.
    dataPool().m_SkillMaterials = mChoice.books();
    clickTo(GAME_EVENT_SKILLINSPECT_UPDATA);
}
