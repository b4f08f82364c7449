// A screen's controller. It lives as long as the game and turns game events into showing, hiding and redrawing its
// view, which exists only while the screen is shown.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/EventSystem.h"
#include "data/GuideStep.h"
#include "framework/BaseView.h"
#include "framework/ViewLoader.h"

class UI {
public:
    struct Traits {
        std::string_view className;
        // What the tutorial calls the screen.
        std::string_view name = {};
        // The row of UIMutexTable.tab that says which screens it hides and which keep it from showing.
        int mutexGroup = 0;
        // Whether its view takes the touch focus.
        bool handler = true;
        // Whether it redraws even while another screen covers it.
        bool redrawsCovered = false;
    };

    explicit UI(Traits traits) : mTraits(traits) {}
    UI(const UI&) = delete;
    UI& operator=(const UI&) = delete;
    virtual ~UI();

    void Init();
    void Release();

    // Showing a screen that is already shown builds its view anew.
    void Show(bool show);
    void OnGameEvent(const tGameEventData* event);
    virtual void OnShow();
    // Redraws the view, unless another screen covers it and its traits make no exception.
    virtual void UpData();
    // Forgets the view.
    void ReleaseUI();

    std::string_view className() const { return mTraits.className; }
    std::string_view name() const { return mTraits.name; }
    int mutexGroup() const { return mTraits.mutexGroup; }
    bool isHandler() const { return mTraits.handler; }
    bool isShown() const { return mShown; }
    BaseView* view() const { return mView; }

    // The tutorial step that the view is to point out.
    GuideStep guideStep() const { return mGuideStep; }
    void setGuideStep(GuideStep step) { mGuideStep = step; }

protected:
    using Reaction = std::function<void(const tGameEventData&)>;
    // How a screen meets a tutorial step addressed to it: by coming to the front, or only if it is shown anyway.
    enum class GuideForm { Focusing, Plain };

    // Declares the screen's events, with the functions below.
    virtual void CareEvent() = 0;
    // Builds the view: with loadLayout(), or with setView() for one made in code.
    virtual void OnCreate() = 0;

    void on(GAME_EVENT_ID id, Reaction reaction);
    void showOn(GAME_EVENT_ID id);
    void hideOn(GAME_EVENT_ID id);
    void updateOn(GAME_EVENT_ID id);
    void followGuide(GuideForm form);
    // What followGuide() does, for a screen that has more to do on that event.
    void onGuideEvent(const tGameEventData& event, GuideForm form);

    template <class Loader>
    void loadLayout(std::string_view file, std::string_view viewClass, BarLoaders bars = BarLoaders::Both) {
        setView(readViewLayout(file, viewClass, &Loader::create, bars));
    }
    void setView(BaseView* view);
    // For a screen that puts its view into the scene itself, outside the show list.
    void markShown() { mShown = true; }

    // The view while the screen is shown, and while it is also the one that may redraw; null otherwise.
    template <class View = BaseView>
    View* shownView() const {
        return mShown ? dynamic_cast<View*>(view()) : nullptr;
    }
    template <class View = BaseView>
    View* frontView() const {
        return canUpdate() ? shownView<View>() : nullptr;
    }

private:
    struct CaredEvent {
        GAME_EVENT_ID id;
        Reaction reaction;
    };

    bool canUpdate() const;
    void hide();

    Traits mTraits;
    std::vector<CaredEvent> mCaredEvents;
    engine::WeakRef<BaseView> mView;
    bool mShown = false;
    GuideStep mGuideStep = GuideStep::None;
};
