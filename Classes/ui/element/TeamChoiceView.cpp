/*
 * Lets the player tick heroes in a paged grid and sends the ticked ones as a team. listHeroes
 * takes the starting ticks from isMember; each tap then changes mTicked, recounts through
 * members() and redraws the grid. Cells hold no state of their own: addHero draws them from
 * mHeroes, mTicked and mFull, so these must be up to date before the grid is built or redrawn.
 */
#include "ui/element/TeamChoiceView.h"

#include "core/EventSystem.h"
#include "core/SoundSystem.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "framework/Compose.h"
#include "framework/guide/guidelinesLayer.h"
#include "ui/element/HeroHead.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

// Because cellWidth is set, the x values of firstCell and step have no effect. The rows' middles
// lie at 0.45, 0.27 and 0.09 above the page's corner.
constexpr PagedGrid::Shape kGrid{.corner = {0.08f, 0.3f},
                                 .size = {0.84f, 0.6f},
                                 .columns = 3,
                                 .rows = 3,
                                 .firstCell = {0, 0.45f},
                                 .step = {0, 0.18f},
                                 .cellWidth = 128,
                                 .dots = 0.25f};
// Over the cell's button, as the grid puts its menu at z-order 1.
constexpr int kTickZ = 10;
constexpr float kTickStretch = 1.18f;

}  // namespace

void TeamChoiceView::bind(Bindings& layout) {
    layout.member("mButtonOK", mButtonOK);
    layout.member("mButtonOKText", mButtonOKText);
    layout.member("mFightNum", mFightNum);
    layout.menu("onButtonOK", &TeamChoiceView::onButtonOK);
    layout.menu("onButtonCancel", linkTo(mTeam.closeEvent));
}

void TeamChoiceView::listHeroes() {
    // Ticks are indices into this list, so they are cleared and made anew whenever it is replaced.
    mHeroes = handlesTo(ownPlayer().getHeroes());
    mTicked.clear();
    for (std::size_t index = 0; index < mHeroes.size(); ++index) {
        if (isMember(*mHeroes[index])) mTicked.insert(index);
    }
    const std::size_t count = members().size();
    mFull = count == mTeam.places;
    showCount(count);

    // The fixed member is counted among the entries that make up the pages, though it has no cell to show.
    const std::size_t entries = mHeroes.size() + (fixedMember() ? 1 : 0);
    discard(mGrid);
    // Building the grid calls addHero at once for the first pages, hence ticks and mFull are
    // settled above.
    mGrid = addChild(PagedGrid::create(kGrid, entries, [this](const PagedGrid::Cell& cell) { addHero(cell); }));
}

void TeamChoiceView::addHero(const PagedGrid::Cell& cell) {
    // With nine heroes and a fixed member, index 9 is asked for on a second page and has no hero.
    // A hero who is gone leaves the cell blank too.
    ObjectHero* hero = cell.index < mHeroes.size() ? mHeroes[cell.index].get() : nullptr;
    if (!hero) return;
    MenuItem* button = addHeroButtonOnPage(
        cell.page, cell.menu, *hero, cell.at, [this, index = cell.index](ObjectHero&) { heroItemCallBack(index); },
        FrameDims::Never, 1, mTeam.frameDepth);
    if (mTicked.contains(cell.index)) {
        addPicture(cell.page, "check.png", cell.at, {.z = kTickZ})->setScaleY(kTickStretch);
    } else {
        // Ticked heroes skip this test, so that they can still be taken out of a full team.
        setAvailable(button, !mFull && !servesElsewhere(*hero));
    }
}

void TeamChoiceView::showGuideOnHero(std::size_t index, std::function<void()> onPress) {
    if (index >= mHeroes.size()) return;
    // The spot is that of a cell on a page in view; the grid isn't turned to the hero's page here.
    if (guidelinesLayer* guide = showGuide(std::move(onPress))) guide->setGuidePos(mGrid->spotOf(index));
}

void TeamChoiceView::heroItemCallBack(std::size_t index) {
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
    const ObjectHero* hero = mHeroes[index];
    if (!hero) return;
    // Compared by GUID and refused before the ticks change, so a fixed member can't be toggled.
    if (const ObjectHero* fixed = fixedMember(); fixed && fixed->GetGUID() == hero->GetGUID()) {
        return showTip(Text::GuardianMustDefend);
    }

    // Toggles: erase returns 0 if the hero had no tick, and then one is set.
    if (mTicked.erase(index) == 0) mTicked.insert(index);
    const std::size_t count = members().size();
    // With six places and five members, one more tick fills the team and the redraw disables the
    // other heroes; taking one out opens it again.
    mFull = count >= mTeam.places;
    // A team without members can't be confirmed.
    mButtonOK->setEnabled(count > 0);
    mButtonOKText->setColor(count > 0 ? palette::kWhite : palette::kGrey);
    showCount(count);
    mGrid->redraw();
}

void TeamChoiceView::onButtonOK() {
    // A team larger than kTeamSize is neither sent nor closes the screen; the press just clicks.
    if (const std::vector<ObjectHero*> team = members(); team.size() <= kTeamSize) {
        sendTeam(team);
        pushEvent(mTeam.closeEvent);
    }
    SoundSystem::playClickEffect();
}

std::vector<ObjectHero*> TeamChoiceView::members() const {
    std::vector<ObjectHero*> team;
    // The set is sorted, so the team follows the order of the list, not that of the taps.
    for (const std::size_t index : mTicked) team.push_back(mHeroes[index]);
    team.push_back(fixedMember());
    // Drops heroes who are gone and the null that stands for no fixed member, so the size of the
    // result is the true count.
    std::erase(team, nullptr);
    return team;
}

void TeamChoiceView::showCount(std::size_t count) {
    // The total shown is shownPlaces, while the limit enforced is places; the two are set
    // separately.
    mFightNum->setText(concat(count, "/", mTeam.shownPlaces));
}
