/*
 * Drives one screen: it registers for game events, creates the view when a showing finds none, and
 * reports each show and hide to the screen system. Events arrive at OnGameEvent, which runs the
 * reaction stored for their id. Init and Release frame this life, and a view that leaves the scene
 * by itself drops its hold here through ReleaseUI.
 */
#include "framework/UI.h"

#include "data/DataPool.h"
#include "data/progress/GuideData.h"
#include "framework/UISystem.h"

UI::~UI() {
    Release();
}

void UI::Init() {
    // Must come first, because the loop registers only what mCaredEvents holds by then.
    CareEvent();
    for (const CaredEvent& cared : mCaredEvents) {
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(cared.id, &UISystem::OnGameEvent, this);
    }
}

void UI::Release() {
    if (EventSystem* events = EventSystem::GetSingleton()) {
        for (const CaredEvent& cared : mCaredEvents) {
            events->UnRegisterEventFunctionHandle(cared.id, &UISystem::OnGameEvent, this);
        }
    }
    mCaredEvents.clear();
    // Cut before the view is dropped, so that its leaveScreen does not call ReleaseUI again.
    if (mView) mView->setController(nullptr);
    ReleaseUI();
    mGuideStep = GuideStep::None;
}

void UI::Show(bool show) {
    UISystem& system = *UISystem::GetSingleton();
    if (show && mShown) {
        // The lock keeps the screen beneath from being rebuilt for the instant that this one is away.
        system.setHideLock(true);
        hide();
    }
    system.setHideLock(false);

    if (!show) {
        if (mView) hide();
        return;
    }
    if (!mView) OnCreate();
    mShown = true;
    system.onUIShowHide(this, true);
    // The check follows the announcement, so a screen that fails it is hidden again with an
    // announcement of its own.
    if (!system.CheckMutex(this)) hide();
}

void UI::hide() {
    mShown = false;
    UISystem::GetSingleton()->onUIShowHide(this, false);
}

void UI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    for (const CaredEvent& cared : mCaredEvents) {
        // The first match ends the search, so a second reaction for the same id would not run.
        if (cared.id == event->id()) return cared.reaction(*event);
    }
}

void UI::OnShow() {
    UpData();
}

void UI::UpData() {
    if (BaseView* shown = mTraits.redrawsCovered ? shownView() : frontView()) shown->onDataUpdate(true);
}

void UI::ReleaseUI() {
    mView.reset();
    mShown = false;
}

void UI::on(GAME_EVENT_ID id, Reaction reaction) {
    mCaredEvents.push_back({id, std::move(reaction)});
}

void UI::showOn(GAME_EVENT_ID id) {
    on(id, [this](const tGameEventData&) { Show(true); });
}

void UI::hideOn(GAME_EVENT_ID id) {
    on(id, [this](const tGameEventData&) { Show(false); });
}

void UI::updateOn(GAME_EVENT_ID id) {
    on(id, [this](const tGameEventData&) { UpData(); });
}

void UI::followGuide(GuideForm form) {
    on(GAME_EVNET_GUIDE_SHOW, [this, form](const tGameEventData& event) { onGuideEvent(event, form); });
}

void UI::onGuideEvent(const tGameEventData& event, GuideForm form) {
    if (event.args.empty() || event.text(0) != name()) return;
    // Stored before the redraw, since the view reads the step back through guideStep().
    mGuideStep = guideData().currentStep();
    // Focusing also shows a screen anew when it is up but another one is the current handler. With
    // any other form, a hidden screen only keeps the step for later.
    if (form == GuideForm::Focusing && !(mShown && UISystem::GetSingleton()->getCurrentHanlerUi() == this)) {
        Show(true);
    } else if (mShown) {
        UpData();
    }
}

void UI::setView(BaseView* view) {
    mView = view;
    if (view) view->setController(this);
}

bool UI::canUpdate() const {
    return UISystem::GetSingleton()->isCanUpdate(this);
}
