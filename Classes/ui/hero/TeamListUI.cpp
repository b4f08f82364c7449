/*
 * Lists the player's own heroes with buttons for each, and ends the list with one that leads to
 * recruiting. A redraw throws the list away and builds it again from ownPlayer(), so nothing about
 * a row is kept between redraws. The buttons of a row reach the other screens through the data
 * pool: openFor stores the hero as the selected one and then sends the event that opens the
 * screen.
 */
#include "ui/hero/TeamListUI.h"

#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "framework/Compose.h"
#include "ui/element/HeroHead.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

constexpr RowList::Shape kList{.corner = {0.05f, 0.17f}, .height = 0.6f, .rowHeight = 0.17f};
constexpr float kHeadScale = 0.8f;
constexpr float kButtonScale = 0.75f;

void itemInfoCallBack(ObjectHero& hero) {
    inspect(hero);
}

TapHandler openFor(ObjectHero& hero, GAME_EVENT_ID screen) {
    // The hero may be gone by the time of the tap, so a handle is kept and tested. The selection
    // is set before the event goes out, because the event itself does not name the hero.
    return [handle = Handle(&hero), screen] {
        if (!handle) return;
        dataPool().m_pSelectHero = handle;
        clickTo(screen);
    };
}

}  // namespace

void TeamListUI::CareEvent() {
    showOn(GAME_EVENT_TEAMLIST_SHOW);
    updateOn(GAME_EVENT_TEAMLIST_UPDATA);
}

void TeamListUI::OnCreate() {
    loadLayout<TeamListUIViewLoader>("TeamList.ccbi", "TeamListUIView");
}

void TeamListUIView::bind(Bindings& layout) {
    layout.member("mMainStatus", mMainStatus);
}

void TeamListUIView::onDataUpdate(bool redraw) {
    // The status bar is passed each update, also those without a redraw, which leave the list as
    // it is.
    mMainStatus->onDataUpdate(redraw);
    if (!redraw) return;

    const std::vector<ObjectHero*> heroes = ownPlayer().getHeroes();
    discard(mList);
    // One row more than there are heroes: with four, rows 0 to 3 are theirs and row 4 holds the
    // recruit button. mList must be set before the loop, as addRow draws into it.
    mList = addChild(RowList::create(kList, heroes.size() + 1));
    for (std::size_t row = 0; row < heroes.size(); ++row) addRow(row, *heroes[row]);
    addButton(mList->menu(), "n_user_up_btn.PNG", mList->rowPoint(heroes.size()), linkTo(GAME_EVENT_RECRUIT_SHOW));
}

void TeamListUIView::addRow(std::size_t row, ObjectHero& hero) {
    const Point point = mList->addRowFrame(row);
    Menu* menu = mList->menu();
    addHeroButton(menu, hero, point + windowAt(-0.25f, 0.0011f), itemInfoCallBack, kHeadScale);

    // Capturing by reference is sound because the lambda is used only within addRow. The tap
    // handler that stays with the button comes from openFor and has its own handle.
    const auto addAction = [&](std::string_view caption, float up, GAME_EVENT_ID screen) {
        return addCaptionedButton(menu, caption, point + windowAt(0.25f, up), openFor(hero, screen), kButtonScale,
                                  kButtonScale);
    };
    // A hero of quality A still gets the evolve button, but marked as not available.
    setAvailable(addAction("main_jinhua.png", -0.03f, GAME_EVENT_HEROEVOLVE_SHOW),
                 hero.GetQuality() != EM_HERO_QUALITY_TYPE::A);
    addAction("upgradeText.png", 0.032f, GAME_EVENT_HEROUPGRADE_SHOW);

    const auto addLine = [&](std::string_view text, std::string_view font, float up) {
        addBitmapText(mList->container(), text, font, point + windowAt(-0.16f, up),
                      {.anchor = anchor::kLeft, .scale = widthScale() * 0.5f});
    };
    addLine(hero.GetName(), "n_heroName_green_words.fnt", 0.04f);
    addLine(concat(langText(Text::LevelMark), hero.GetLevel()), "n_heroName_green_words.fnt", 0);
    addLine(concat(langText(Text::BearPoints), ":", hero.GetBearPoint()), "n_largeGreen.fnt", -0.038f);
}
