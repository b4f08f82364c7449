/*
 * Lets the player pick experience items for the selected hero, shows at once the level and the bar
 * they would lead to, and sends the picks in one request. A full redraw starts a new
 * ExperienceChoice, unless the guide is at a step that builds on the last pick, and the grid draws
 * its entries from that choice. A tap toggles an entry, after which the bar, the level line and
 * the grid follow the new prediction. Confirming starts a glow, and while mAnimation holds it no
 * further request goes out.
 */
#include "ui/hero/HeroUpgradeUI.h"

#include <cstdlib>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/object/ObjectHero.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/element/HeroHead.h"
#include "ui/element/ItemIcon.h"
#include "ui/element/Navigation.h"
#include "ui/hero/HeroMarks.h"

using namespace engine;

namespace {

constexpr PagedGrid::Shape kGrid{.corner = {0.14f, 0.238f},
                                 .size = {0.7f, 0.35f},
                                 .columns = 5,
                                 .rows = 2,
                                 .firstCell = {0.07f, 0.185f},
                                 .step = {0.138f, 0.11f},
                                 .dots = 0.238f};

constexpr int kCheckZ = 10;

// The maximum is that of the predicted level, not of the hero's present one, so the bar fits the
// level shown beside it. With 150 of 600 points the result is 25.
float percentOf(const ObjectHero& hero, ExperienceChoice::Progress progress) {
    return static_cast<float>(progress.exp) * 100 / static_cast<float>(hero.GetMaxExpWithLevel(progress.level));
}

// Needs nothing from the view, so the layout's button and the guide's last step can both take it
// as it is.
void onButtonCancel() {
    clickTo(GAME_EVENT_HEROUPGRADE_CLOSE);
}

}  // namespace

void HeroUpgradeUI::CareEvent() {
    showOn(GAME_EVENT_HEROUPGRADE_SHOW);
    updateOn(GAME_EVENT_HEROUPGRADE_UPDATA);
    hideOn(GAME_EVENT_HEROUPGRADE_CLOSE);
    followGuide(GuideForm::Plain);
}

void HeroUpgradeUI::OnCreate() {
    loadLayout<HeroUpgradeUIViewLoader>("HeroUpgrade.ccbi", "HeroUpgradeUIView");
}

void HeroUpgradeUIView::bind(Bindings& layout) {
    layout.member("mMainStatus", mMainStatus);
    layout.member("mHeroInfo", mHeroInfo);
    layout.member("mLoadNum", mLoadNum);
    layout.member("mHeroIconPos", mHeroIconPos);
    layout.member("mProgressPos", mProgressPos);
    layout.member("mBloodNum", mValues.hp);
    layout.member("mMagicNum", mValues.mp);
    layout.member("mAttackNum", mValues.attack);
    layout.member("mArmorNum", mValues.defence);
    layout.member("mSpeedNum", mValues.speed);
    layout.menu("onButtonConfirm", &HeroUpgradeUIView::onButtonConfirm);
    layout.menu("onButtonCancel", onButtonCancel);
}

void HeroUpgradeUIView::onDataUpdate(bool redraw) {
    mMainStatus->onDataUpdate(redraw);
    if (!redraw) return;

    // It plays out over whatever the redraw lays.
    if (mAnimation) {
        if (mContent) mAnimation->setZOrder(mContent->zOrder() + 1);
        mAnimation->stopAnimation();
    }
    // Letting go of the glow is what allows onButtonConfirm to send again.
    mAnimation = nullptr;

    // These two steps go on from the pick that the step before them made.
    const bool keepsPicks = guideStep() == GuideStep::ConfirmHeroUpgrade || guideStep() == GuideStep::LeaveHeroUpgrade;
    // Without content there are no picks to keep, so the first redraw builds the screen whatever
    // the guide's step.
    if (!keepsPicks || !mContent) startAfresh();
    pointOutGuideStep();
}

// The order matters: the bar, the head and the grid are added to the new mContent, and showHero
// and the grid both read mChoice, which has to be made from the new hero before them.
void HeroUpgradeUIView::startAfresh() {
    renew(mContent, this);
    mHero = dataPool().m_pSelectHero;
    mChoice = mHero ? ExperienceChoice(*mHero) : ExperienceChoice();
    mValues.show(mHero);
    // Emptied first, so that no text of an earlier hero stays when none is selected.
    mHeroInfo->setText("");
    mLoadNum->setText("");
    if (mHero) showHero(*mHero);

    mGrid = mContent->addChild(
        PagedGrid::create(kGrid, mChoice.size(), [this](const PagedGrid::Cell& cell) { addEntry(cell); }));
}

void HeroUpgradeUIView::showHero(const ObjectHero& hero) {
    mBar = mContent->addChild(ProgressView::createProgress("n_xj_progress.png"));
    mBar->setPosition(mProgressPos->position());
    mBar->setScaleX(mProgressPos->scaleX());
    mBar->setProgressValue(percentOf(hero, mChoice.prediction()));

    addHeroHead(mContent, hero, mHeroIconPos->position());
    showLevel(hero.GetLevel());
    mLoadNum->setText(concat(hero.GetBearPoint(), "/", hero.GetMaxBearPoint()));
}

// Relies on mHero being set, which both callers have checked.
void HeroUpgradeUIView::showLevel(int level) {
    mHeroInfo->setText(concat(langText(Text::Level), " ", level, " ", mHero->GetName()));
    mHeroInfo->setZOrder(mProgressPos->zOrder() + 1);
}

void HeroUpgradeUIView::addEntry(const PagedGrid::Cell& cell) {
    Item* item = mChoice.itemAt(cell.index);
    if (!item) return;
    // The button remembers the entry's index and not the item, because the choice is toggled and
    // asked by index.
    addItemButton(cell.menu, *item, cell.at, [this, entry = cell.index](Item*) { itemInfoCallBack(entry); },
                  {.frameScale = kRoomyFrame});
    if (mChoice.isPicked(cell.index)) {
        addPicture(cell.page, "check.png", cell.at, {.scale = 0.7f, .z = kCheckZ});
    }
}

void HeroUpgradeUIView::pointOutGuideStep() {
    removeGuide();
    switch (guideStep()) {
        case GuideStep::PickExperienceItem:
            // The guide taps the first entry for the player, so it is shown only if there is one.
            if (mChoice.size() > 0) showGuide([this] { itemInfoCallBack(0); });
            break;
        case GuideStep::ConfirmHeroUpgrade: showGuide([this] { onButtonConfirm(); }); break;
        case GuideStep::LeaveHeroUpgrade: showGuide(onButtonCancel); break;
        default: break;
    }
}

void HeroUpgradeUIView::itemInfoCallBack(std::size_t entry) {
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
    if (!mHero) return;
    // Has to be read before the toggle, which changes the prediction.
    const int previousLevel = mChoice.prediction().level;
    // A refused pick leaves the bar, the level and the check marks as they were.
    if (!mChoice.toggle(entry)) {
        showMessage(this, langText(Text::HeroLevelCapped));
        return;
    }

    const ExperienceChoice::Progress predicted = mChoice.prediction();
    // The bar gets the number of levels crossed and the direction apart: a pick that leads from 12
    // to 15 gives 3 and Up, and taking it back gives 3 and Down.
    mBar->setProgressValue(percentOf(*mHero, predicted), std::abs(predicted.level - previousLevel),
                           mChoice.isPicked(entry) ? ProgressIdenType::Up : ProgressIdenType::Down, true);
    showLevel(predicted.level);
    mGrid->redraw();
}

void HeroUpgradeUIView::onButtonConfirm() {
    const ExperienceChoice::Request request = mChoice.request();
    // Nothing is sent without a hero, without a pick, or while the glow of an earlier confirmation
    // still runs.
    if (!mHero || request.items.empty() || mAnimation) return;
    SendLogicPacket::UseItem(request.items, request.counts, mHero);
    mChoice.markSent();

    // The glow has no set end, since the time until the answer is not known; the next full redraw
    // stops it.
    mAnimation = playLevelUpGlow(*mHeroIconPos, GlowLength::UntilStopped);
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::HeroUpgrade);
}
