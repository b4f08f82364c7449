/*
 * Shows the sheet of the selected hero and leads on to the windows that change him. The data
 * pool's selected hero is the link between windows: this view copies it on a redraw and writes it
 * back before it opens the upgrade or evolve window. Heroes that are not the player's own can be
 * looked at, but the buttons are disabled and taps on their equipment do nothing. Guide steps run
 * the same functions as the taps.
 */
#include "ui/hero/HeroInfoUI.h"

#include "app/Game.h"
#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/platform/SdkHandler.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/object/ObjectSkill.h"
#include "data/object/PlayerData.h"
#include "framework/Compose.h"
#include "server/Common/FixedText.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

constexpr std::size_t kLongestShareText = 10'240;

bool isOwn(const ObjectHero* hero) {
    return hero && hero->isOwn();
}

void changeEquip() {
    pushEvent(GAME_EVENT_HERO_EQUI_SHOW);
}

// A null item stands for an empty slot, and a tap there opens the choice of equipment instead of
// an item's details.
void heroEquipInfoCallBack(Item* worn) {
    if (!isOwn(dataPool().m_pSelectHero)) return;
    if (worn) {
        inspect(*worn);
    } else {
        changeEquip();
    }
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
}

void skillInfoCallBack(ObjectSkill* skill) {
    if (!skill) return;
    // The selection is set before the event, so that the window it opens finds the skill in place.
    dataPool().m_pSelectSkill = skill;
    pushEvent(GAME_EVENT_SKILLINSPECT_SHOW);
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
}

void onButtonShare() {
    const std::string text = langText(Text::ShareHero, Game::sm_SelectServer, Game::getSelectServerName(),
                                      playerData().getName(), langText(Text::ShareLink));
    // The text is handed over through this static member, since the call below takes no argument;
    // it must be set first.
    SdkHandler::shareInfo = utf8Prefix(text, kLongestShareText);
    SdkHandler::shareWeiBo();
}

}  // namespace

void HeroInfoUI::CareEvent() {
    showOn(GAME_EVENT_HEROINFO_SHOW);
    updateOn(GAME_EVENT_HEROINFO_UPDATA);
    hideOn(GAME_EVENT_HEROINFO_CLOSE);
    followGuide(GuideForm::Plain);
}

void HeroInfoUI::OnCreate() {
    loadLayout<HeroInfoUIViewLoader>("HeroInfo.ccbi", "HeroInfoUIView", BarLoaders::Navigation);
}

void HeroInfoUIView::bind(Bindings& layout) {
    mSheet.bind(layout, {.bodyLift = 0.2f,
                         .locksSecondSkill = true,
                         .equipTapped = heroEquipInfoCallBack,
                         .skillTapped = skillInfoCallBack});
    layout.members("mbutton", mbutton, 0);
    layout.member("mshare", mshare);
    layout.control("onButtonEquipmentChange", linkTo(GAME_EVENT_HERO_EQUI_SHOW));
    layout.control("onButtonHeroPromote", &HeroInfoUIView::onButtonHeroPromote);
    layout.control("onButtonHeroEvolve", &HeroInfoUIView::onButtonHeroEvolve);
    layout.control("onButtonEquipmentCompose", linkTo(GAME_EVENT_EQUIPMENTALL_SHOW));
    layout.control("onButtonAddLoad", linkTo(GAME_EVENT_LOADDISTRIBUTE_SHOW));
    layout.control("onButtonShare", onButtonShare);
    layout.menu("onButtonClose", linkTo(GAME_EVENT_HEROINFO_CLOSE));
}

void HeroInfoUIView::onNodeLoaded() {
    mshare->runAction(pulse(0.8f));
}

void HeroInfoUIView::onDataUpdate(bool redraw) {
    // Without a hero to show, what is shown stays as it is.
    if (!redraw || !dataPool().m_pSelectHero) return;
    // The view keeps its own handle, because other windows may change the shared selection while
    // this one is open.
    mHero = dataPool().m_pSelectHero;
    for (const auto& button : mbutton) button->setEnabled(isOwn(mHero));
    removeGuide();
    mSheet.show(*mHero);
    pointOutGuideStep();
}

void HeroInfoUIView::onButtonHeroPromote() {
    updateHero();
    SoundSystem::playClickEffect();
}

void HeroInfoUIView::onButtonHeroEvolve() {
    // Puts this view's hero back as the shared selection, which HeroEvolveUIView reads when it
    // draws.
    dataPool().m_pSelectHero = mHero;
    clickTo(GAME_EVENT_HEROEVOLVE_SHOW);
}

// Kept apart from the button's handler, so that the guide can open the upgrade without the
// handler's click sound.
void HeroInfoUIView::updateHero() {
    dataPool().m_pSelectHero = mHero;
    pushEvent(GAME_EVENT_HEROUPGRADE_SHOW);
}

void HeroInfoUIView::pointOutGuideStep() {
    switch (guideStep()) {
        case GuideStep::ChangeEquipment: showGuide(changeEquip); break;
        case GuideStep::OpenHeroUpgrade: showGuide([this] { updateHero(); }); break;
        case GuideStep::OpenSkill:
            // Without a hero null is passed on, which skillInfoCallBack() ignores. The hero is
            // looked up at the time of the tap, not when the guide is shown.
            showGuide([this] { skillInfoCallBack(mHero ? mHero->GetSkill(0) : nullptr); });
            break;
        default: break;
    }
}
