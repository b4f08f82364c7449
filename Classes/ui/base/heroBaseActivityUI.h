// The hero base: a strip of icons, and below it the wood raid, the master school, the smith or the wood shop. The
// controller remembers the page from one visit to the next.
#pragma once

#include <array>

#include "core/EventArguments.h"
#include "framework/UI.h"
#include "ui/base/HeroIronsmithUIViewHandle.h"
#include "ui/base/HeroMasterSchoolUIViewHandle.h"
#include "ui/base/HeroWoodPVPUIViewHandle.h"
#include "ui/base/WoodShopUIViewHandle.h"
#include "ui/element/RowList.h"
#include "ui/element/StripView.h"

// Whose wood the raid page shows.
enum class WoodViewMode { Own, Rob, Revenge };

class heroBaseActivityUI final : public UI {
public:
    heroBaseActivityUI() : UI({.className = "heroBaseActivityUI", .name = "heroBase"}) {}

    // Every event that the screen hears sets it anew.
    WoodViewMode viewMode = WoodViewMode::Own;
    HeroBasePage pageIndex = HeroBasePage::WoodRaid;

private:
    void CareEvent() override;
    void OnCreate() override;

    void onShowEvent(const tGameEventData& event);
    void onUpdateEvent(const tGameEventData& event);
};

class heroBaseActivityUIView final : public StripView {
public:
    void onDataUpdate(bool redraw) override;
    void onEnter() override;
    void onExit() override;

    // Null only for a view that has outlived its screen.
    heroBaseActivityUI* screen() const { return controller<heroBaseActivityUI>(); }
    // Draws a page in place of all others, without remembering it.
    void HeroBaseActivityDataUpdate(HeroBasePage page);
    // Shows a new list to choose from, in place of all pages, for the caller to fill.
    RowList& openSelectList(std::size_t rows);

private:
    void bind(engine::Bindings& layout) override;
    void onIconChosen(int icon) override { NavItemCallBack(HeroBasePage{icon}); }
    void onNodeLoaded() override { CreateNavItem(); }

    std::array<HeroBaseActivityUIViewHandle*, 4> pages();
    void CreateNavItem();
    void NavItemCallBack(HeroBasePage page);
    void SetAllLayerDisable();
    void OnTick();

    // Where the tutorial's overlay points: at something on the page, or at a page's icon. A step that the screen does
    // not know points nowhere.
    enum class GuideSpot { Page, Icon, Nowhere };
    GuideSpot pointOutGuideStep();
    GuideSpot guideToPage(HeroBasePage page);

    engine::RefPtr<engine::Layer> mLayerSelect;
    engine::RefPtr<RowList> mSelectList;

    HeroWoodPVPUIViewHandle mWoodPVP{*this};
    HeroMasterSchoolUIViewHandle mMasterSchool{*this};
    HeroIronsmithUIViewHandle mIronsmith{*this};
    WoodShopUIViewHandle mWoodShop{*this};
};

using heroBaseActivityUIViewLoader = ViewLoader<heroBaseActivityUIView>;
