/*
 * Lets the player tick equipment for the hero selected in the data pool and sends the ticked set
 * as one request. A redraw normally starts afresh: it takes the hero, builds a new EquipChoice
 * from him and lays out a grid whose cells read that choice. Taps go through itemInfoCallBack(),
 * which unticks, ticks, asks a question or names the obstacle; a change then updates the totals
 * and redraws the grid. Answers to questions come back through dialogDidClick(), told apart by the
 * dialog's tag. Nothing reaches the server before onButtonOK().
 */
#include "ui/hero/HeroEquipUI.h"

#include <string>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/HuoDong.h"
#include "data/item/ItemEquip.h"
#include "data/object/ObjectHero.h"
#include "data/object/PlayerData.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "framework/guide/guidelinesLayer.h"
#include "net/SendLogicPacket.h"
#include "ui/element/ItemIcon.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

// The value travels as the dialog's tag and is turned back into a Question in dialogDidClick(), so
// the values must differ from one another.
enum class Question { Bind = 100, TrainBearPoints = 101, DistributeBearPoints = 104 };

constexpr float kIconSize = 80;
constexpr PagedGrid::Shape kGrid{.corner = {0.15f, 0.243f},
                                 .size = {0.68f, 0.55f},
                                 .columns = 5,
                                 .rows = 4,
                                 .firstCell = {0, 0.45f},
                                 .step = {0, 0.1f},
                                 .cellWidth = kIconSize,
                                 .dots = 0.255f};

void mButtonRmdEquip(Node* place) {
    // loadRecommendEquip() stores the handle here. A place that has no user data yet, or whose
    // item is null, ignores the tap.
    const auto* item = place->userData<Handle<Item>>();
    if (item && *item) inspect(**item);
}

void onButtonCancel() {
    pushEvent(GAME_EVENT_HERO_EQUI_CLOSE);
}

}  // namespace

void HeroEquipUI::CareEvent() {
    showOn(GAME_EVENT_HERO_EQUI_SHOW);
    updateOn(GAME_EVENT_HERO_EQUI_UPDATA);
    hideOn(GAME_EVENT_HERO_EQUI_CLOSE);
    followGuide(GuideForm::Plain);
}

void HeroEquipUI::OnCreate() {
    loadLayout<HeroEquipUIViewLoader>("HeroEquip.ccbi", "HeroEquipUIView", BarLoaders::Navigation);
}

void HeroEquipUIView::bind(Bindings& layout) {
    layout.member("mHeroName", mHeroName);
    layout.member("mEquiNum", mEquiNum);
    layout.member("mEquiBear", mEquiBear);
    layout.member("mSelEquipNode", mSelEquipNode);
    layout.member("mRecmdEquipNode", mRecmdEquipNode);
    layout.member("mChangeText", mChangeText);
    layout.members("mRecmt", mRecmt, 0);
    layout.menu("mButtonRmdEquip", mButtonRmdEquip);
    layout.menu("onButtonOK", &HeroEquipUIView::onButtonOK);
    layout.menu("onButtonCancel", onButtonCancel);
    layout.control("onButtonChange", &HeroEquipUIView::onButtonChange);
}

void HeroEquipUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    // That step confirms the tick that the step before it made.
    if (guideStep() != GuideStep::ConfirmEquipment || !mContent) startAfresh();
    pointOutGuideStep();
}

// Drops the player's ticks and goes back to what the hero wears now. The order matters: the grid's
// cells read mChoice, so that is set before the grid is made, and showRecommendations() touches
// mGrid, so it comes last.
void HeroEquipUIView::startAfresh() {
    renew(mContent, this);
    // Leaving this null makes the other pane load again when it is next shown, for the hero chosen
    // by then.
    discard(mRecommendedIcons);
    mHero = dataPool().m_pSelectHero;
    mChoice = mHero ? EquipChoice(*mHero) : EquipChoice();

    mHeroName->setText(mHero ? mHero->GetName() : "");
    mHeroName->setColor(palette::kGreen);
    updateEquipInfo();

    mGrid = mContent->addChild(
        PagedGrid::create(kGrid, mChoice.size(), [this](const PagedGrid::Cell& cell) { addPiece(cell); }));
    showRecommendations(false);
}

void HeroEquipUIView::addPiece(const PagedGrid::Cell& cell) {
    ItemEquip* piece = mChoice.itemAt(cell.index);
    if (!piece) return;
    const bool checked = mChoice.isChecked(*piece);
    // A ticked piece stays bright, since it can still be unticked. Full slots do not dim the rest;
    // that obstacle is told on a tap.
    const bool dimmed = !checked && (mChoice.isTooHeavy(*piece) || mChoice.isUniqued(*piece));
    // The tap looks the piece up again by its entry instead of keeping the pointer, so a piece
    // that has left the bag since arrives as null.
    addItemButton(cell.menu, *piece, cell.at,
                  [this, entry = cell.index](Item*) { itemInfoCallBack(mChoice.itemAt(entry)); },
                  {.scale = 0.85f, .dimmed = dimmed, .badgeLayer = cell.page});

    const int overMenu = cell.menu->zOrder() + 1;
    if (piece->isBindEquip()) {
        // With an icon size of 80 the badge sits 32 to the left of the cell's centre and 32 above
        // it.
        addPicture(cell.page, "n_equip_bind.png", cell.at + Point{-0.4f, 0.4f} * kIconSize, {.z = overMenu})
            ->setColor(dimmed ? palette::kDimmed : palette::kWhite);
    }
    if (checked) addPicture(cell.page, "check.png", cell.at, {.scale = 0.7f, .z = overMenu});
    // The frame lies on the page, out of the tint of a piece that can't be worn.
    addPicture(cell.page, "equipmentBK.png", cell.at, {.z = overMenu});
}

// Both figures count living pieces, so one that has left the bag drops out of the load and the
// number alike.
void HeroEquipUIView::updateEquipInfo() {
    mEquiBear->setText(concat(langText(Text::BearPoints), ":", mChoice.load(), "/", mChoice.bearPoints()));
    mEquiNum->setText(concat(mChoice.checkedItems().size(), "/", ObjectHero::kEquipSlots));
}

void HeroEquipUIView::loadRecommendEquip() {
    renew(mRecommendedIcons, mRecmdEquipNode);
    const HeroUpgrade::Recommendation items = HeroUpgrade::getRecommendItem(mHero);
    for (std::size_t place = 0; place < items.size(); ++place) {
        Item* item = items[place];
        // The handle is stored even when it is null, so that a place left empty does not go on
        // answering with the item of an earlier hero.
        mRecmt[place]->setUserData(Handle(item));
        if (!item) continue;
        // An icon is bright when the hero wears a piece with the same table id; it need not be
        // this very item.
        addItemIcon(mRecommendedIcons, *item, mRecmt[place]->position(),
                    {.scale = 0.8f, .dimmed = !mHero->ISEquipedByTableID(item), .badgeLayer = mRecommendedIcons.get()});
    }
}

void HeroEquipUIView::showRecommendations(bool show) {
    mRecmdEquipNode->setVisible(show);
    mSelEquipNode->setVisible(!show);
    mGrid->setVisible(!show);
    mChangeText->setPicture(show ? "n_equip_back.png" : "n_equip_remd.png");
    // The icons are loaded on the first showing and kept while the player switches between the
    // panes, until startAfresh() discards them.
    if (show && !mRecommendedIcons) loadRecommendEquip();
}

// Clears the old pointer first, so a step that has no business here leaves none behind. The guided
// tap runs the same handlers as a real one, and picking is pointed out when there is at least one
// piece to point at.
void HeroEquipUIView::pointOutGuideStep() {
    removeGuide();
    if (guideStep() == GuideStep::ConfirmEquipment) showGuide([this] { onButtonOK(); });
    if (guideStep() == GuideStep::PickEquipment && mChoice.size() > 0) {
        guidelinesLayer* guide = showGuide([this] { itemInfoCallBack(mChoice.itemAt(0)); });
        if (guide) guide->setGuidePos(mGrid->spotOf(0));
    }
}

void HeroEquipUIView::itemInfoCallBack(ItemEquip* piece) {
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
    if (!piece) return;
    // Unticking frees a slot and load, so it needs no check for obstacles and no question.
    if (mChoice.isChecked(*piece)) return changeCheck(*piece);

    switch (mChoice.obstacleTo(*piece)) {
        case EquipChoice::Obstacle::NoFreeSlot: showMessage(this, langText(Text::EquipSlotsFull)); break;
        case EquipChoice::Obstacle::TooHeavy: offerMoreBearPoints(); break;
        case EquipChoice::Obstacle::OnePerHero: showMessage(this, langText(Text::OnePerHero, piece->GetName())); break;
        case EquipChoice::Obstacle::None: tryToCheck(*piece); break;
    }
}

void HeroEquipUIView::tryToCheck(ItemEquip& piece) {
    // The question is put when wearing would newly bind the piece; one that is bound already, or
    // that has no such rule, is ticked at once.
    if (piece.isBindEquip() || !piece.Rule(RULE::BindsWhenWorn)) return changeCheck(piece);
    // The dialog carries a handle, because the piece may leave the bag before the player answers.
    askQuestion(this, langText(Text::ConfirmBind), this, Question::Bind)->setUserData(Handle(&piece));
}

void HeroEquipUIView::offerMoreBearPoints() {
    // Points that the player still has to hand out come first; buying is offered when none are
    // left.
    if (playerData().freeBearPoints > 0) {
        askQuestion(this, langText(Text::OfferDistributeBearPoints), this, Question::DistributeBearPoints);
    } else {
        askQuestion(this, langText(Text::OfferBuyBearPoints), this, Question::TrainBearPoints);
    }
}

void HeroEquipUIView::changeCheck(ItemEquip& piece) {
    mChoice.toggle(piece);
    updateEquipInfo();
    // The whole grid is drawn again because one tick shifts the load and the one-per-hero rule,
    // and with them the dimming of other pieces.
    mGrid->redraw();
}

void HeroEquipUIView::dialogDidClick(int, ModalDialogView* dialog) {
    switch (Question{dialog->tag()}) {
        case Question::Bind:
            // A null handle means that the piece went while the question stood open; the answer
            // then changes nothing.
            if (ItemEquip* piece = *dialog->userData<Handle<ItemEquip>>()) changeCheck(*piece);
            break;
        case Question::TrainBearPoints: openActivity(EM_HUODONG_TYPE::BearPoints); break;
        case Question::DistributeBearPoints: pushEvent(GAME_EVENT_LOADDISTRIBUTE_SHOW); break;
    }
    dialog->closeDialogView();
}

void HeroEquipUIView::onButtonOK() {
    // The server takes off whatever the request leaves out, so a list that it has overtaken is shown anew, not sent.
    if (mChoice.hasLostCheckedItem()) return startAfresh();

    const std::vector<Item*> items = mChoice.checkedItems();
    // The two lists run in parallel, with a count of 1 for each piece. The request holds the full
    // set to be worn, not just what changed.
    if (mHero) SendLogicPacket::UseItem(items, std::vector<int>(items.size(), 1), mHero);
    pushEvent(GAME_EVENT_HERO_EQUI_CLOSE);
}

void HeroEquipUIView::onButtonChange() {
    showRecommendations(!mRecmdEquipNode->isVisible());
}
