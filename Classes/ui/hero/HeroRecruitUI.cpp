/*
 * Shows the offered heroes on cards and sends the requests that refresh the offers or recruit one
 * of them. A full redraw fills the cards, the cost line and the guide, then turns the cards up.
 * Both buttons take the same path: with nothing to pay the request goes out at once, with too few
 * coins a recharge is offered, and otherwise a question is asked. The question's tag is all that
 * dialogDidClick has to tell what was being paid for.
 */
#include "ui/hero/HeroRecruitUI.h"

#include <utility>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "framework/guide/guidelinesLayer.h"
#include "net/SendLogicPacket.h"
#include "ui/element/ShopTabs.h"

using namespace engine;

namespace {

// The refresh, then one for each card.
enum class Question { PayForRefresh = 100, PayForFirstCard = 101 };

constexpr int kLastBeginnerLevel = 8;
constexpr float kCostLineInterval = 0.2f;
constexpr float kFlipStagger = 0.2f;
// Of the window's width.
constexpr float kCardSpacing = 0.3f;
// The screen's questions lie just above its layout.
constexpr int kQuestionZ = 1;

// Counts up from the first card's value, so card 2 becomes 103, and cardPaidFor takes the same
// step back. PayForFirstCard has to stay the highest enumerator, or a new one would collide with a
// card's question.
Question payForCard(int card) {
    return Question{static_cast<int>(Question::PayForFirstCard) + card};
}

int cardPaidFor(Question question) {
    return static_cast<int>(question) - static_cast<int>(Question::PayForFirstCard);
}

std::string recruitCostText(int cost) {
    return concat(langText(Text::RecruitCostLabel), cost, langText(Text::CoinUnit));
}

void refreshOffers() {
    SendLogicPacket::RecruitHero(EM_RECRUIT_HERO_TYPE::Refresh);
}

// A null hero sends nothing, so the callers pass on a card's hero unchecked.
void recruit(const ObjectHero* hero) {
    if (hero) SendLogicPacket::RecruitHero(EM_RECRUIT_HERO_TYPE::Recruit, hero);
}

}  // namespace

void HeroRecruitUI::CareEvent() {
    showOn(GAME_EVENT_RECRUIT_SHOW);
    updateOn(GAME_EVENT_RECRUIT_UPDATA);
    followGuide(GuideForm::Focusing);
}

void HeroRecruitUI::OnCreate() {
    loadLayout<HeroRecruitUIViewLoader>("HeroRecruit.ccbi", "HeroRecruitUIView");
}

void HeroRecruitUIView::bind(Bindings& layout) {
    layout.member("mMainStatus", mMainStatus);
    layout.member("mFreshInfo", mFreshInfo);
    layout.member("mRecruitTip", mRecruitTip);
    layout.member("mNewFresh", mNewFresh);
    // The layout numbers its cards from 1 and the code from 0: card 0 answers to onButtonRecruit1.
    for (int card = 0; card < kCards; ++card) {
        mCards[card].bind(layout, card + 1);
        layout.menu(concat("onButtonRecruit", card + 1), [this, card] { onButtonRecruit(card); });
    }
    layout.control("onButtonFresh", &HeroRecruitUIView::onButtonFresh);
    bindShopTabs(layout, ShopTab::Recruit);
}

void HeroRecruitUIView::onEnter() {
    BaseView::onEnter();
    // The cost line is rewritten on a timer too, so a change in the cost or in the free refreshes
    // shows without a redraw.
    schedule("updateFreshTime", kCostLineInterval, [this] { updateFreshTime(); });
}

void HeroRecruitUIView::onDataUpdate(bool redraw) {
    mMainStatus->onDataUpdate(redraw);
    if (!redraw) return;

    // The picture changes one way only, from level 9 on; up to level 8 the layout's own stays.
    if (playerData().GetLevel() > kLastBeginnerLevel) mRecruitTip->setPicture("Recruit_all_heros.png");
    const std::optional<int> firstNewHero = showOffers();
    updateFreshTime();
    pointOutGuideStep(firstNewHero);
    revealCards();
}

std::optional<int> HeroRecruitUIView::showOffers() {
    std::optional<int> firstNewHero;
    for (int card = 0; card < kCards; ++card) {
        ObjectHero* hero = ownPlayer().getHero(card, EM_HERO_CONTAINER_TYPE::RecruitOffers);
        // A card whose hero is missing or has no server data is passed over: it gets no new offer,
        // and the guide cannot choose it.
        if (!hero || !hero->hasServerData()) continue;
        mCards[card].offer(*hero);
        if (!firstNewHero && hero->HeroCanRecruit() && !hero->HeroIsSprite()) firstNewHero = card;
    }
    return firstNewHero;
}

void HeroRecruitUIView::updateFreshTime() {
    // No value and 0 mean different things: without a value there are no recruits left and
    // sendRecruitHero does nothing, while 0 is a free recruit that it sends at once.
    const std::optional<int> cost = ownPlayer().getRecruitHeroCostGold();
    const int free = playerData().freeRefreshes;
    mFreshInfo->setText(concat(
        cost ? recruitCostText(*cost) : langText(Text::NoRecruitsLeft),
        free > 0 ? langText(Text::FreeRefreshes, free) : langText(Text::RefreshCost, ObjectSelf::getFreshHeroMoney())));
    mNewFresh->setVisible(free > 0);
}

void HeroRecruitUIView::pointOutGuideStep(std::optional<int> card) {
    removeGuide();
    if (guideStep() == GuideStep::LeaveRecruit) showGuide();
    if (guideStep() != GuideStep::RecruitHero || !card) return;
    if (guidelinesLayer* guide = showGuide([this, card] { onButtonRecruit(*card); })) {
        // The guide starts out at the first card and moves right by 0.3 of the window's width for
        // each further one, so by 0.6 for card 2.
        guide->setGuidePos(guide->getGuidePos() + windowAt(kCardSpacing * static_cast<float>(*card), 0));
    }
}

void HeroRecruitUIView::revealCards() {
    // Reading the flag also clears it, so one redraw after a press shows the cards at once and the
    // next flips them again.
    const bool faceUp = std::exchange(mRecruitPressed, false);
    for (int card = 0; card < kCards; ++card) {
        if (faceUp) {
            mCards[card].revealAtOnce();
        } else {
            // The cards get 0, 0.2 and 0.4, so they turn one after another from the first.
            mCards[card].flip(kFlipStagger * static_cast<float>(card));
        }
    }
}

void HeroRecruitUIView::onButtonFresh() {
    // A free refresh left makes the cost 0, which skips both the coin check and the question.
    const int cost = playerData().freeRefreshes > 0 ? 0 : ObjectSelf::getFreshHeroMoney();
    if (cost <= 0) {
        refreshOffers();
    } else if (playerData().coin < cost) {
        offerRecharge(this)->setZOrder(kQuestionZ);
    } else {
        askQuestion(this, langText(Text::ConfirmRefreshOffers, cost), this, Question::PayForRefresh)
            ->setZOrder(kQuestionZ);
    }
    SoundSystem::playClickEffect();
}

void HeroRecruitUIView::onButtonRecruit(int card) {
    sendRecruitHero(card);
    mRecruitPressed = true;
    SoundSystem::playClickEffect();
}

void HeroRecruitUIView::sendRecruitHero(int card) {
    const std::optional<int> cost = ownPlayer().getRecruitHeroCostGold();
    if (!cost) return;
    if (*cost <= 0) {
        recruit(mCards[card].hero());
    } else if (playerData().coin < *cost) {
        offerRecharge(this)->setZOrder(kQuestionZ);
    } else {
        askQuestion(this, recruitCostText(*cost), this, payForCard(card))->setZOrder(kQuestionZ);
    }
}

void HeroRecruitUIView::dialogDidClick(int, ModalDialogView* dialog) {
    const Question question{dialog->tag()};
    if (question == Question::PayForRefresh) {
        refreshOffers();
    } else {
        // Tag 102 gives card 1. The hero is the one that the card holds when the answer comes, as
        // the question keeps only the card's number.
        recruit(mCards.at(cardPaidFor(question)).hero());
    }
    dialog->closeDialogView();
}
