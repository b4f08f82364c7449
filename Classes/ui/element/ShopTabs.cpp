/*
 * Connects the tabs of a layout to the events that open their screens, driven by one table.
 */
#include "ui/element/ShopTabs.h"

#include "core/SoundSystem.h"
#include "engine/layout/Bindings.h"
#include "ui/element/Navigation.h"

namespace {

struct Tab {
    ShopTab id;
    GAME_EVENT_ID screen;
    std::string_view selector;
};

// The selectors have to match the names the layouts use. A tab without an entry here would get no
// handler.
constexpr Tab kTabs[] = {
    {ShopTab::Recruit, GAME_EVENT_RECRUIT_SHOW, "onButtonRecruitHero"},
    {ShopTab::Store, GAME_EVENT_SECRETSTORE_SHOW, "onButtonStore"},
    {ShopTab::HeroBook, GAME_EVENT_HEROBOOK_SHOW, "onButtonHeroBook"},
    {ShopTab::Recharge, GAME_EVENT_RECHARGE_NORMAL_SHOW, "onButtonCharge"},
};

}  // namespace

void bindShopTabs(engine::Bindings& layout, ShopTab current) {
    for (const Tab& tab : kTabs) {
        if (tab.id == current) {
            // The current tab still clicks, but pushes no event, so its screen isn't asked to open
            // again.
            layout.menu(tab.selector, [] { SoundSystem::playClickEffect(); });
        } else {
            layout.menu(tab.selector, linkTo(tab.screen));
        }
    }
}
