/*
 * Draws the altars from the player's data and sends the choice of altar and the offerings to the
 * server. show() runs through the altars, and select() then fills the big icon, the progress bar,
 * the costs and the gifts for one of them. The flame shared through the hub marks an offering
 * under way: it is lit when the packet goes out, blocks further offerings, and is put out when the
 * altar's texts are next drawn.
 */
#include "ui/activity/hub/AltarPage.h"

#include <algorithm>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectManager.h"
#include "data/object/PlayerData.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "framework/widget/ProgressView.h"
#include "net/SendLogicPacket.h"
#include "ui/activity/cheeseActivityUI.h"

using namespace engine;

namespace {

// What GetSacrificeID() returns while the player has chosen no altar.
constexpr int kNoAltar = -1;

const HeroAltar* altarAt(std::size_t index) {
    return heroAltarData().getAltar(static_cast<int>(index));
}

Color colorOf(std::string_view text) {
    Color color;
    UtilTools::strToColor(text, color.r, color.g, color.b);
    return color;
}

void requestChoice(const HeroAltar& altar) {
    SendLogicPacket::SarificeOper(EM_SACRIFICE_OPER_TYPE::SelectAltar, altar.getID());
}

}  // namespace

void AltarPage::bind(Bindings& layout) {
    layout.member("mNodePosAltar", mNodePosAltar);
    layout.members("mHeroAltar", mHeroAltar);
    layout.member("mAltarBigIcon", mAltarBigIcon);
    layout.member("mProgressPos", mProgressPos);
    layout.member("mUseStoneNum", mUseStoneNum);
    layout.member("mCurStoneNum", mCurStoneNum);
    layout.members("mAltarEquip", mAltarEquip);
    layout.menu("onButtonAltar", [this](Node* sender) { onButtonAltar(sender); });
    layout.menu("onButtonAltarAwd", [this] { onButtonAltarAwd(); });
}

void AltarPage::show() {
    hub().present(*mNodePosAltar);
    initAltarData();
}

// Altars above the player's level are disabled. If none is chosen yet, the first is requested from
// the server and shown as selected without waiting for the answer. The chosen number is compared
// through std::cmp_equal, which keeps -1 from turning into a huge index.
void AltarPage::initAltarData() {
    const int chosen = playerData().GetSacrificeID();
    for (std::size_t index = 0; index < kAltars; ++index) {
        const HeroAltar* altar = altarAt(index);
        if (!altar || altar->getOpenLevel() > playerData().GetLevel()) {
            mHeroAltar[index]->setEnabled(false);
        } else if (index == 0 && chosen == kNoAltar) {
            requestChoice(*altar);
            select(index);
        } else if (std::cmp_equal(index, chosen)) {
            select(index);
        } else {
            mHeroAltar[index]->setSelected(false);
        }
    }
}

// The altar at this index must exist, since its data is dereferenced without a check. The old
// button is released before the new one is pressed, so selecting the same altar twice still leaves
// it pressed. File names count from 1: index 0 shows n_altar_big_1.png.
void AltarPage::select(std::size_t index) {
    if (mSelectedAltar) mHeroAltar[*mSelectedAltar]->setSelected(false);
    mSelectedAltar = index;
    mHeroAltar[index]->setSelected(true);
    mAltarBigIcon->setNormalImage(concat("n_altar_big_", index + 1, ".png"));
    updateAltarTextData(*altarAt(index));
}

void AltarPage::updateAltarTextData(const HeroAltar& altar) {
    // Putting out the flame also lets onButtonAltarAwd take the next offering.
    hub().flame().putOut();
    showDamage(playerData().GetSacrificeDamage(), altar.getLimit());
    mUseStoneNum->setText(std::to_string(altar.getCostItemNum()));
    mCurStoneNum->setText(concat(bagData().getItemNumByTableId(altar.getCostItem())));
    showAwards();
}

void AltarPage::showDamage(int damage, int limit) {
    // The bar and its text are added afresh below, and would pile up without this.
    mProgressPos->removeAllChildren();
    const Size trough = mProgressPos->contentSize();

    ProgressView* bar = mProgressPos->addChild(ProgressView::createProgress("n_xj_progress.png"));
    // The bar takes a percentage: 30 of 120 gives 25. A limit of zero shows an empty bar and
    // avoids the division.
    bar->setProgressValue(limit > 0 ? static_cast<float>(damage) * 100 / static_cast<float>(limit) : 0);
    bar->setPosition(trough.at(0, 0.5f));
    addGreenValue(mProgressPos, concat(damage, "/", limit), trough.center());
}

void AltarPage::showAwards() {
    for (int index = 0; const auto& label : mAltarEquip) {
        // The awards are read in the order of the labels. One that is zero or less, or whose item
        // is unknown, blanks its label and leaves the colour as it was.
        const int award = playerData().GetSacrificeAward(index++);
        const std::optional<ItemInfo> item = award > 0 ? ObjectManager::getItemInfoById(award) : std::nullopt;
        label->setText(item ? item->name : " ");
        if (item) label->setColor(colorOf(item->color));
    }
}

void AltarPage::onButtonAltar(const Node* sender) {
    // Finds the altar by comparing the sender with each button. A sender that is none of them
    // gives the end of the array, so the index equals kAltars and the press is ignored.
    const auto pressed = std::ranges::find(mHeroAltar, sender, &RefPtr<MenuItem>::get);
    const auto index = static_cast<std::size_t>(pressed - mHeroAltar.begin());
    if (index == kAltars || !altarAt(index)) return;
    // The menu has just taken the pressed look away.
    if (index == mSelectedAltar) return (*pressed)->setSelected(true);

    select(index);
    requestChoice(*altarAt(index));
    SoundSystem::playClickEffect();
}

void AltarPage::onButtonAltarAwd() {
    const HeroAltar* altar = mSelectedAltar ? altarAt(*mSelectedAltar) : nullptr;
    // A burning flame means that an offering was just sent, so repeated presses do nothing until
    // the page is redrawn.
    if (!altar || hub().flame().effect()) return;

    const bool full = playerData().GetSacrificeDamage() >= altar->getLimit();
    // Only an altar that still needs filling asks for items. At 100 of 100 the packet goes out
    // even with an empty bag.
    if (!full && bagData().getItemNumByTableId(altar->getCostItem()) < altar->getCostItemNum()) {
        askQuestion(&hub(), langText(Text::OfferAltarItems), this);
        return;
    }
    SendLogicPacket::SarificeOper(EM_SACRIFICE_OPER_TYPE::Sacrifice, altar->getID());
    hub().flame().light(hub(), windowAt(0.7f, 0.6f));
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Altar);
}

// Replaces the default answer: the question about missing items leads to the secret store,
// whatever the button number.
void AltarPage::dialogDidClick(int, ModalDialogView* dialog) {
    pushEvent(GAME_EVENT_SECRETSTORE_SHOW);
    dialog->closeDialogView();
}
