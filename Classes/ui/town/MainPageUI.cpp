/*
 * Runs the main page: the team's places, the links to other screens, the newest chat line and the
 * pointers of the beginner's guide. Loading the view attaches the team, slides the bars in and
 * fills the chat line. After that, redraws refresh the team and the task notice and then look for
 * a guide step. Chat news takes a shorter way and changes the chat line alone.
 */
#include "ui/town/MainPageUI.h"

#include "core/SoundSystem.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/PlayerData.h"
#include "data/progress/QuestData.h"
#include "data/social/ChatData.h"
#include "engine/action/Actions.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Director.h"
#include "framework/Compose.h"
#include "net/SendLogicPacket.h"
#include "server/Common/FixedText.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

// An estimate of width by bytes, not by characters, so a line in a script with several bytes to a
// letter is cut after fewer letters.
constexpr float kPointsPerChatByte = 18;

// The large pictures that most screens need, so that none has to wait for them at its first opening.
void prepareSharedPictures() {
    for (const char* name : {"bg_town.jpg", "bg_night.jpg", "panel_wood.png", "panel_parchment.png", "title_serif.png",
                             "n_heroName_green_words.png", "n_largeGreen.png"}) {
        // A picture that the cache does not hold is passed over.
        if (const Texture* texture = TextureCache::find(name)) texture->decodeAhead();
    }
}

void chooseTeam() {
    pushEvent(GAME_EVENT_HEROFIGHTCHOOSE_SHOW);
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
}

void openHero(ObjectHero& hero) {
    // This one hero leads to the choice of the team instead of the hero's own page.
    if (hero.GetGUID() == playerData().goddessHero) return pushEvent(GAME_EVENT_HEROFIGHTCHOOSE_SHOW);
    inspect(hero);
}

void openTasks() {
    SendLogicPacket::AskQuest();
    // Clears what onDataUpdate shows as mMsgNotice; the mark on the page goes at the next redraw.
    questData().accepted = false;
    clickTo(GAME_EVENT_TASKINFO_SHOW);
}

void onGuideRankList() {
    SendLogicPacket::EnterArena();
    pushEvent(GAME_EVENT_RANKLIST_SHOW);
}

}  // namespace

void MainPageUI::CareEvent() {
    showOn(GAME_EVENT_MAINPAGE_SHOW);
    updateOn(GAME_EVENT_MAINPAGE_UPDATA);
    followGuide(GuideForm::Focusing);
    on(GAME_EVENT_CHATMESSAGE_UPDATA, [this](const tGameEventData&) {
        // There may be no view at the moment. Nothing is lost then, as onNodeLoaded reads the
        // newest line itself.
        if (auto* page = frontView<MainPageUIView>()) page->updateChatMessageInfo();
    });
}

void MainPageUI::OnCreate() {
    loadLayout<MainPageUIViewLoader>("MainPage.ccbi", "MainPageUIView");
}

void MainPageUIView::bind(Bindings& layout) {
    layout.member("mMainStatus", mMainStatus);
    layout.member("mAction", mAction);
    layout.member("mTopAction", mTopAction);
    layout.members("mPos", mPos);
    layout.member("mMsgNotice", mMsgNotice);
    layout.member("mMessage", mMessage);
    layout.control("onButton1", linkTo(GAME_EVENT_TEAMLIST_SHOW));
    layout.control("onButton2", linkTo(GAME_EVENT_EQUIPMENTALL_SHOW));
    layout.control("onButton3", linkTo(GAME_EVENT_CHATMESSAGE_SHOW));
    layout.control("onButton4", linkTo(GAME_EVENT_BAGOWN_SHOW));
    layout.control("onButton5", openTasks);
    layout.control("onButton6", linkTo(GAME_EVENT_RECHARGE_SHOW));
    layout.control("onButtonChangeHero", [] { pushEvent(GAME_EVENT_MAINPAGE_UPDATA); });
}

void MainPageUIView::onNodeLoaded() {
    mTeam.attach(
        mPos, {.emptyPlaceTapped = chooseTeam, .heroTapped = openHero, .rearranged = SendLogicPacket::SetMatrixHeros});
    prepareSharedPictures();
    // Has to run while the bars still stand where the layout put them, since it takes those places
    // as their goals.
    playEntrance();
    updateChatMessageInfo();
}

void MainPageUIView::onDataUpdate(bool redraw) {
    // The status bar is told of every update, the rest of the page follows redraws alone.
    mMainStatus->onDataUpdate(redraw);
    if (!redraw) return;
    mTeam.show(playerData().GetFightHero());
    mMsgNotice->setVisible(questData().accepted);
    // Comes after the team is shown, because some steps depend on a hero standing in the first
    // place.
    pointOutGuideStep();
}

void MainPageUIView::playEntrance() {
    using namespace action;
    const Point start = windowAt(0, 0.9f);

    // Read before the bar is moved away, as moveTo needs the final place. The bar stops 5% of the
    // window's height above it after 0.25 seconds, then springs down into it over another 0.5.
    const Point rest = mAction->position();
    mAction->setPosition(start);
    mAction->runAction(
        sequence(easeIn(moveTo(0.25f, rest + windowAt(0, 0.05f)), 1), easeElasticOut(moveTo(0.5f, rest), 0.3f)));

    const Point topRest = mTopAction->position();
    // Just the height changes, so this bar comes straight down, where mAction also travels
    // sideways from the window's left edge.
    mTopAction->setPositionY(start.y + mAction->height() / 2);
    mTopAction->runAction(easeIn(moveTo(0.25f, topRest), 1));
}

void MainPageUIView::pointOutGuideStep() {
    // Any news of the player redraws this page, and a new overlay would not know of the finger that is on the old one.
    if (showsGuide()) return;
    removeGuide();
    switch (guideStep()) {
        case GuideStep::OpenLevels:
        case GuideStep::OpenRecruit: showGuide(); break;
        case GuideStep::TapEmptyTeamSlot: showGuide(chooseTeam); break;
        case GuideStep::OpenHeroToEquip:
        case GuideStep::OpenHeroToUpgrade:
        case GuideStep::OpenHeroForSkill:
            // All three steps begin with a tap on the first hero's head. With that place empty
            // there is nothing to tap, and no guide is shown.
            if (mTeam.heroAt(0)) showGuide([this] { mTeam.tapHead(0); });
            break;
        case GuideStep::OpenAchievements:
        case GuideStep::LeaveAchievements: showGuide(SendLogicPacket::AskHuoDong); break;
        case GuideStep::OpenArena: showGuide(onGuideRankList); break;
        case GuideStep::OpenHeroBase: showGuide([] { SendLogicPacket::AskRobWood(WoodRequest::OwnWood); }); break;
        default: break;
    }
}

void MainPageUIView::updateChatMessageInfo() {
    if (chatData().GetMsgNumber(Channel::Talk) == 0) return;
    const Record newest = chatData().GetChatMsg(Channel::Talk);
    std::string line = newest.senderName + ":" + newest.content;
    const auto room = static_cast<std::size_t>(winSize().width / kPointsPerChatByte);
    // On a window 960 wide there is room for 53 bytes: a line of 52 is shown whole, one of 53 is
    // cut to a prefix of up to 52 and gets the dots.
    if (line.size() >= room) line = concat(utf8Prefix(line, room - 1), "...");

    // The label is made with the first chat line and kept; later lines just replace its text.
    if (!mChatLine) {
        const Size back = mMessage->contentSize();
        mChatLine =
            addText(mMessage, "", back.at(0.1f, 0.5f) - Point{0, 5},
                    {.color = palette::kGreen, .anchor = anchor::kLeft, .box = {0.9f * back.width, back.height}});
    }
    mChatLine->setText(line);
}
