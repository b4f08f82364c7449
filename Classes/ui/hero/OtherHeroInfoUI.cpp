/*
 * Draws the heroes of the player in the data pool's m_pOtherPlayer. A redraw builds a new paged
 * strip of heads and puts the first hero on the sheet, so an earlier pick is not kept. After that
 * a tap on a head changes the sheet alone, through showHero, and the two arrow buttons turn the
 * strip's pages without touching the sheet. The window class ties this view to its show, close and
 * update events.
 */
#include "ui/hero/OtherHeroInfoUI.h"

#include "core/SoundSystem.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectPlayer.h"
#include "data/rules/GameHelper.h"
#include "framework/Compose.h"
#include "ui/element/HeroHead.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

constexpr float kHeadWidth = 120;
constexpr float kHeadScale = 0.65f;
constexpr PagedGrid::Shape kStrip{.corner = {0.13f, 0.858f},
                                  .size = {0.7f, 0.2f},
                                  .columns = 4,
                                  .rows = 1,
                                  .firstCell = {0, 0.05f},
                                  .step = {},
                                  .cellWidth = kHeadWidth};
// The strip's heads have no base, and their frames stand out a little beyond them, from their lower left corners.
constexpr Point kFrameCorner{-5, -5};
constexpr float kFrameOverhang = 0.1f;
constexpr int kBonusZ = 100;

void addStripHead(const PagedGrid::Cell& cell, ObjectHero& hero, std::function<void(ObjectHero&)> show) {
    // The button may outlive the hero, so it holds a handle and tests it at the tap; if the hero
    // is gone, nothing happens.
    const auto tapped = [handle = Handle(&hero), show = std::move(show)] {
        if (handle) show(*handle);
    };
    MenuItem* head = addButton(cell.menu, hero.GetHeadIcon(), cell.at, tapped, {.scale = kHeadScale});
    Sprite* frame = addPicture(head, GameHelper::GetHeroColorById(shownColorOf(hero)), kFrameCorner,
                               {.anchor = anchor::kBottomLeft});
    // The overhang is added to the scale, not to the width. A head 100 wide and a frame 125 wide
    // give 0.8 + 0.1 = 0.9, so the frame comes out 112.5 wide, measured in the head's own units.
    // The test keeps a frame without width from being divided by.
    if (frame->width() > 0) frame->setScale(head->width() / frame->width() + kFrameOverhang);
    head->setCascading(true);
}

}  // namespace

void OtherHeroInfoUI::CareEvent() {
    showOn(GAME_EVENT_OTHERHEROINFO_SHOW);
    hideOn(GAME_EVENT_OTHERHEROINFO_CLOSE);
    updateOn(GAME_EVENT_OTHERHEROINFO_UPDATA);
}

void OtherHeroInfoUI::OnCreate() {
    loadLayout<OtherHeroInfoUIViewLoader>("OtherHeroInfo.ccbi", "OtherHeroInfoUIView", BarLoaders::None);
}

void OherHeroInfoUIView::bind(Bindings& layout) {
    HeroSheet::Options options{.bodyScale = 0.9f, .bodyLift = 0.1f};
    options.bonusZ = kBonusZ;
    mSheet.bind(layout, std::move(options));
    layout.control("onButtonReturn", linkTo(GAME_EVENT_OTHERHEROINFO_CLOSE));
    layout.menu("onButtonLeft", &OherHeroInfoUIView::onButtonLeft);
    layout.menu("onButtonRight", &OherHeroInfoUIView::onButtonRight);
}

void OherHeroInfoUIView::onDataUpdate(bool redraw) {
    const ObjectPlayer* player = dataPool().m_pOtherPlayer;
    // Without a player the strip and the sheet stay as they were.
    if (!redraw || !player) return;
    const std::vector<ObjectHero*> heroes = player->getHeroes();
    createNavItem(heroes);
    // With no heroes the strip is still rebuilt, with no cells, but the sheet is left alone
    // because front() needs an element.
    if (!heroes.empty()) showHero(*heroes.front());
}

void OherHeroInfoUIView::showHero(ObjectHero& hero) {
    mSheet.show(hero);
}

void OherHeroInfoUIView::onButtonLeft() {
    // There is no strip before the first full redraw; the click is heard all the same.
    if (mStrip) mStrip->pages().scrollToPrePage();
    SoundSystem::playClickEffect();
}

void OherHeroInfoUIView::onButtonRight() {
    if (mStrip) mStrip->pages().scrollToNextPage();
    SoundSystem::playClickEffect();
}

void OherHeroInfoUIView::createNavItem(const std::vector<ObjectHero*>& heroes) {
    // The handles keep the order of heroes, so cell.index finds the right one. They are tested
    // when the cell is built, and a hero gone by then leaves its place blank instead of shifting
    // the others.
    const auto addHead = [this, handles = handlesTo(heroes)](const PagedGrid::Cell& cell) {
        if (ObjectHero* hero = handles[cell.index]) {
            addStripHead(cell, *hero, [this](ObjectHero& tapped) { showHero(tapped); });
        }
    };
    // The old strip goes first, or each redraw would lay one more strip over the last.
    discard(mStrip);
    mStrip = addChild(PagedGrid::create(kStrip, heroes.size(), addHead));
}
