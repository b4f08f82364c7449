#include "ui/element/ShopTabs.h"

#include "core/SoundSystem.h"
#include "engine/layout/Bindings.h"
#include "engine/widget/MenuItem.h"
#include "ui/element/Navigation.h"

namespace {

struct Tab {
    ShopTab id;
    GAME_EVENT_ID screen;
    std::string_view member;
    std::string_view selector;
};

constexpr Tab kTabs[] = {
    {ShopTab::Recruit, GAME_EVENT_RECRUIT_SHOW, "mTabRecruit", "onButtonRecruitHero"},
    {ShopTab::Store, GAME_EVENT_SECRETSTORE_SHOW, "mTabStore", "onButtonStore"},
    {ShopTab::HeroBook, GAME_EVENT_HEROBOOK_SHOW, "mTabHeroBook", "onButtonHeroBook"},
    {ShopTab::Recharge, GAME_EVENT_RECHARGE_NORMAL_SHOW, "mTabCharge", "onButtonCharge"},
};

}  // namespace

void bindShopTabs(engine::Bindings& layout, ShopTab current) {
    for (const Tab& tab : kTabs) {
        if (tab.id != current) {
            layout.menu(tab.selector, linkTo(tab.screen));
            continue;
        }
        layout.menu(tab.selector, [] { SoundSystem::playClickEffect(); });
        engine::RefPtr<engine::MenuItem> button;
        layout.member(tab.member, button);
        button->setNormalImage("tab_current.png");
        button->setSelectedImage("tab_current.png");
    }
}
