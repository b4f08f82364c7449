/*
 * Lets the player spread free bear points over the heroes and sends the outcome as one request. A
 * full redraw sorts the heroes, notes their points in mShares and builds a list whose rows refer
 * to the shares by index. The plus and minus buttons move points between mPointsLeft and a share
 * on this screen alone, and nothing goes out until onButtonOK. Throughout, mPointsLeft and the
 * added points of all shares together equal the free points that the redraw found.
 */
#include "ui/hero/LoadDistributeUI.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "data/object/PlayerData.h"
#include "engine/base/Log.h"
#include "framework/Compose.h"
#include "framework/widget/HoldMenuEx.h"
#include "net/SendLogicPacket.h"
#include "ui/element/HeroHead.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

constexpr RowList::Shape kList{.corner = {0.05f, 0.25f}, .height = 0.6f, .rowHeight = 0.17f, .rowMiddle = 0.455f};
constexpr float kRepeatSeconds = 0.1f;
constexpr Color kNameColor{128, 255, 64};

// The strongest first.
bool sortDistribute(const ObjectHero* a, const ObjectHero* b) {
    const auto rank = [](const ObjectHero* hero) {
        // Tuples compare from left to right, so quality decides first, then level, then bear
        // points. The table id is negated because the order is descending: of ids 3 and 7 the hero
        // with 3 comes first, as -3 is greater than -7.
        return std::tuple(hero->GetQuality(), hero->GetLevel(), hero->GetBearPoint(), -hero->GetTableID());
    };
    return rank(a) > rank(b);
}

}  // namespace

void LoadDistributeUI::CareEvent() {
    showOn(GAME_EVENT_LOADDISTRIBUTE_SHOW);
    updateOn(GAME_EVENT_LOADDISTRIBUTE_UPDATA);
    hideOn(GAME_EVENT_LOADDISTRIBUTE_CLOSE);
}

void LoadDistributeUI::OnCreate() {
    loadLayout<LoadDistributeUIViewLoader>("LoadDistribute.ccbi", "LoadDistributeUIView", BarLoaders::Navigation);
}

void LoadDistributeUIView::bind(Bindings& layout) {
    layout.member("mLoadPointLeft", mLoadPointLeft);
    layout.control("onButtonOK", &LoadDistributeUIView::onButtonOK);
    layout.control("onButtonCancel", linkTo(GAME_EVENT_LOADDISTRIBUTE_CLOSE));
}

void LoadDistributeUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    // The old rows' buttons hold indexes into mShares, so the list goes before the shares are
    // cleared.
    discard(mList);
    mPointsLeft = playerData().freeBearPoints;
    mLoadPointLeft->setColor(palette::kYellow);

    std::vector<ObjectHero*> heroes = ownPlayer().getHeroes();
    // Heroes equal in all four values keep the order in which the player's list gives them.
    std::ranges::stable_sort(heroes, sortDistribute);
    mShares.clear();
    for (ObjectHero* hero : heroes) {
        mShares.push_back({.hero = hero, .held = hero->GetBearPoint(), .most = hero->GetMaxBearPoint()});
    }

    // This is a static member, so the value holds for the whole class and not just for this list's
    // menu.
    HoldMenuEx::mTime = kRepeatSeconds;
    const auto buildRow = [this](RowList& list, std::size_t row) { addRow(list, row); };
    mList = addChild(RowList::create(kList, mShares.size(), buildRow, HoldMenuEx::create()));
    showPoints();
}

void LoadDistributeUIView::addRow(RowList& list, std::size_t row) {
    Share& share = mShares[row];
    // A hero that is gone leaves its row blank; with no plus button made, showShare passes the row
    // over as well.
    if (!share.hero) return;
    const Point point = list.addRowFrame(row);
    Node* parent = list.container();
    addFramedHead(parent, share.hero->GetHeadIcon(), share.hero->GetColorId(), point + windowAt(-0.265f, 0.002f),
                  0.75f);

    const Placement line{.anchor = anchor::kLeft, .scale = 0.5f * widthScale()};
    addBitmapText(parent, share.hero->GetName(), "n_heroName_green_words.fnt", point + windowAt(-0.18f, 0.022f), line)
        ->setColor(kNameColor);
    share.pointLabel = addGreenValue(parent, "", point + windowAt(-0.18f, -0.038f), anchor::kLeft);
    share.addedLabel = addGreenValue(parent, "", point + windowAt(0.2f, 0));

    Menu* menu = list.menu();
    // The buttons keep the row's number, and the callbacks look the share up again at each press.
    share.plus = addButton(menu, "n_add_button.png", point + windowAt(0.3f, 0), [this, row] { addCallBack(row); });
    share.minus = addButton(menu, "n_sub_button.png", point + windowAt(0.1f, 0), [this, row] { subCallBack(row); });
    showShare(share);
}

void LoadDistributeUIView::showShare(const Share& share) {
    // A share whose row has not been built has no labels or buttons yet; addRow calls this itself
    // once they are made.
    if (!share.plus) return;
    share.pointLabel->setText(concat(share.points(), " / ", share.most));
    share.addedLabel->setText(std::to_string(share.added));
    setAvailable(share.plus, share.plusEnabled);
    setAvailable(share.minus, share.added > 0);
}

void LoadDistributeUIView::showPoints() {
    mLoadPointLeft->setText(concat(langText(Text::BearPointsLeftLabel), mPointsLeft));
    // Each row is shown anew and not just the one pressed, because the points left decide the plus
    // buttons of all.
    for (const Share& share : mShares) showShare(share);
}

void LoadDistributeUIView::addCallBack(std::size_t row) {
    Share& share = mShares[row];
    // Both limits are checked here and not left to the button's look, so neither the points left
    // nor the hero's maximum can be overrun.
    if (mPointsLeft > 0 && share.points() < share.most) {
        movePoints(share, 1);
        engine::logInfo(concat(share.points(), " / ", share.most));
    }
    // Running out of points turns off the plus in every row, while a full hero turns off only its
    // own.
    if (mPointsLeft <= 0) checkEnablePoint(false);
    if (share.points() == share.most) share.plusEnabled = false;
    showPoints();
    SoundSystem::playClickEffect();
}

void LoadDistributeUIView::subCallBack(std::size_t row) {
    Share& share = mShares[row];
    if (share.added > 0) movePoints(share, -1);
    if (mPointsLeft == 1) checkEnablePoint(true);
    // Going from 50 to 49 of 50 makes room again, so this hero's plus comes back.
    if (share.points() + 1 == share.most) share.plusEnabled = true;
    showPoints();
    SoundSystem::playClickEffect();
}

// What a share gains the points left lose, and -1 gives one back. Changing either alone would
// break their common sum.
void LoadDistributeUIView::movePoints(Share& share, int points) {
    share.added += points;
    mPointsLeft -= points;
}

void LoadDistributeUIView::checkEnablePoint(bool enable) {
    for (Share& share : mShares) share.plusEnabled = enable;
}

void LoadDistributeUIView::onButtonOK() {
    std::vector<ObjectHero*> heroes;
    std::vector<int> added;
    // The two lists run in step, with added[i] belonging to heroes[i], so a hero that is gone is
    // left out of both. Heroes who were given nothing go along with 0.
    for (const Share& share : mShares) {
        if (!share.hero) continue;
        heroes.push_back(share.hero);
        added.push_back(share.added);
    }
    SendLogicPacket::DistribHeroBearpoint(heroes, added);
    SoundSystem::playClickEffect();
}
