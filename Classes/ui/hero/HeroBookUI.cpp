/*
 * Builds a paged grid of hero heads from the object manager's list and rebuilds it on each redraw.
 * The view holds the grid, while the page last seen lives in the controller, which hands it to the
 * next grid. A tap on a head goes through inspect() to show that hero.
 */
#include "ui/hero/HeroBookUI.h"

#include "core/SoundSystem.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "framework/Compose.h"
#include "ui/element/HeroHead.h"
#include "ui/element/Navigation.h"
#include "ui/element/ShopTabs.h"

using namespace engine;

namespace {

constexpr PagedGrid::Shape kGrid{.corner = {0.148f, 0.208f},
                                 .size = {0.71f, 0.45f},
                                 .columns = 4,
                                 .rows = 3,
                                 .firstCell = {0.09f, 0.38f},
                                 .step = {0.176f, 0.14f},
                                 .dots = 0.21f};
constexpr float kHeadScale = 0.78f;

void heroInfoCallBack(ObjectHero& hero) {
    inspect(hero);
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
}

void addEntry(const PagedGrid::Cell& cell, ObjectHero* hero) {
    // The handle may have become null since the list was taken; the cell then stays empty.
    if (!hero) return;
    MenuItem* head =
        addHeroButtonOnPage(cell.page, cell.menu, *hero, cell.at, heroInfoCallBack, FrameDims::WithHead, kHeadScale);
    if (!objectManager().HasGotHero(hero)) head->setColor(palette::kDimmed);
}

}  // namespace

void HeroBookUI::CareEvent() {
    showOn(GAME_EVENT_HEROBOOK_SHOW);
    updateOn(GAME_EVENT_HEROBOOK_UPDATA);
}

void HeroBookUI::OnCreate() {
    loadLayout<HeroBookUIViewLoader>("HeroBook.ccbi", "HeroBookUIView");
}

void HeroBookUIView::bind(Bindings& layout) {
    layout.member("mMainStatus", mMainStatus);
    bindShopTabs(layout, ShopTab::HeroBook);
}

void HeroBookUIView::onDataUpdate(bool redraw) {
    mMainStatus->onDataUpdate(redraw);
    auto* book = controller<HeroBookUI>();
    if (!redraw || !book) return;

    // The cell builder keeps its own copy of these handles, since the grid holds on to it beyond
    // this call. Handles rather than plain pointers let addEntry() notice a hero that is gone.
    const auto heroes = handlesTo(objectManager().getGameHeroes());
    const auto buildCell = [heroes](const PagedGrid::Cell& cell) { addEntry(cell, heroes[cell.index]); };
    discard(mGrid);
    // The old grid has been discarded by now, so the page must come from the controller for a
    // redraw to leave the player where he was.
    mGrid = addChild(PagedGrid::create(kGrid, heroes.size(), buildCell, book->rememberedPage));
    mGrid->setPageHandler([book](int page) { book->rememberedPage = page; });
}
