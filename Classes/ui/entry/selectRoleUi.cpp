#include "ui/entry/selectRoleUi.h"

#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/session/LoginData.h"
#include "engine/base/Log.h"
#include "framework/Compose.h"
#include "net/SendLogicPacket.h"

using namespace engine;

namespace {

// The one kind of role that there is to choose.
constexpr int kRoleChoice = 7;
constexpr std::size_t kLongestName = 12;

}  // namespace

void selectRoleUi::CareEvent() {
    on(GAME_EVENT_SELECTROLE_SHOW, [this](const tGameEventData&) {
        Show(true);
        logInfo("asking for the role's name");
    });
    hideOn(GAME_EVENT_MAINPAGE_SHOW);
}

void selectRoleUi::OnCreate() {
    setView(make<selectRoleView>());
}

void selectRoleUi::onEnterClick() {
    if (SendLogicPacket::CreateRole(kRoleChoice)) dataPool().m_bCreateRoleSent = true;
}

selectRoleView::selectRoleView() {
    addStretchedPicture(this, "n_background.png", windowAt(0.5f, 0.5f));
    const Point top = windowAt(0.5f, 1) - Point{0, 70};
    addPicture(this, "top_tileback.png", top, {.z = 1});
    addPicture(this, "title.png", top, {.z = 2});
    addNameBox();

    MenuItem* enter = MenuItem::create("loginenter.png", "loginenterhover.png", [this] { menuCloseCallback(); });
    addAt(addChild(Menu::create(), 2), enter, windowAt(0.5f, 0) + Point{0, 180});
}

void selectRoleView::addNameBox() {
    mRoleName = addAt(this, EditBox::create({490, 105}, "rolename.png"), windowAt(0.5f, 0.65f), {.z = 3});
    mRoleName->setName("mRoleName");
    mRoleName->setFontColor(palette::kBlack);
    mRoleName->setPlaceholder(langText(Text::RoleNamePlaceholder));
    mRoleName->setPlaceholderColor(palette::kBrown);
    mRoleName->setPlaceholderFont(kDefaultFont, kPlaceholderFontSize);
    mRoleName->setMaxLength(kLongestName);
}

void selectRoleView::menuCloseCallback() {
    if (dataPool().m_bCreateRoleSent) return;
    if (!UtilTools::Fiter(mRoleName->text())) return showTip(Text::BadRoleName);
    loginData().setLoginName(mRoleName->text());
    controller<selectRoleUi>()->onEnterClick();
}
