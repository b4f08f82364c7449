/*
 * Fills the status bar from the player's data and runs its two blinking icons. onDataUpdate()
 * refreshes everything on a redraw, while a repeating timer started in onEnter() refreshes the
 * recovery countdown in between. The blink sprites are made on the first redraw and reused;
 * tapping an icon stops its blink until a later redraw finds something still waiting.
 */
#include "ui/element/MainStatusView.h"

#include <algorithm>

#include "data/DataPool.h"
#include "data/object/ObjectManager.h"
#include "data/object/PlayerData.h"
#include "data/progress/AchievementData.h"
#include "data/social/MailData.h"
#include "engine/action/Actions.h"
#include "framework/Compose.h"
#include "framework/UISystem.h"
#include "net/SendLogicPacket.h"
#include "server/Common/GameDefine.h"
#include "server/Common/Packets/Human/HumanPackets.h"
#include "ui/element/Gauge.h"
#include "ui/element/Navigation.h"
#include "ui/element/TimeText.h"

using namespace engine;

namespace {

constexpr float kBarWidth = 315;
constexpr float kShortestBar = 0.05f;

void showGauge(NineSliceSprite* bar, Label* text, int value, int most) {
    text->setText(concat(value, "/", most));
    // An empty bar must be hidden, because the shortest share below would still draw a stub.
    bar->setVisible(value != 0);
    const float share = static_cast<float>(value) / static_cast<float>(most);
    // 30 of 120 gives a width of 78.75. 1 of 100 is raised to the shortest share and gives 15.75,
    // and a value above the maximum fills the bar while the text shows the true number.
    stretchGauge(bar, std::clamp(share, kShortestBar, 1.0f) * kBarWidth);
}

// Null until the first redraw has made the sprite, and a tap may come before that. Stopping the
// actions also lets startBlinking() begin afresh next time.
void stopBlinking(Sprite* blink) {
    if (!blink) return;
    blink->setVisible(false);
    blink->stopAllActions();
}

void startBlinking(Sprite* blink, std::string_view picture, std::initializer_list<int> order, float frameTime) {
    blink->setVisible(true);
    // Redraws come while the blink runs; without this test each would stack another animation on
    // the sprite.
    if (blink->numberOfRunningActions() > 0) return;

    SpriteFrames frames;
    for (const int number : order) frames.push_back(SpriteFrame::named(concat(picture, number, ".png")));
    using namespace action;
    // Called once for each pair of passes, so the sequence gets two separate actions. With five
    // frames of 0.25 a pair lasts 2.5, and the whole cycle 2.5 + 1 + 2.5 + 10 = 16 seconds.
    const auto twice = [&] { return repeat(animate(frames, frameTime), 2); };
    blink->runAction(forever(sequence(twice(), delay(1), twice(), delay(10))));
}

void setPictures(MenuItem* icon, std::string_view normal, std::string_view selected, std::string_view disabled) {
    icon->setNormalImage(normal);
    icon->setSelectedImage(selected);
    icon->setDisabledImage(disabled);
}

}  // namespace

void MainStatusView::bind(Bindings& layout) {
    layout.member("mTitle", mTitle);
    layout.member("mLevel", mLevel);
    layout.member("mCoinNum", mCoinNum);
    layout.member("mGemNum", mGemNum);
    layout.member("mWoodNum", mWoodNum);
    layout.member("mProcessBar1", mProcessBar1);
    layout.member("mProcessExpText", mProcessExpText);
    layout.member("mProcessBar2", mProcessBar2);
    layout.member("mProcessText", mProcessText);
    layout.member("mtime", mtime);
    layout.member("mAchieveIcon", mAchieveIcon);
    layout.member("mMessageIcon", mMessageIcon);
    layout.control("onButtonUserInfo", onButtonUserInfo);
    layout.menu("onChart", &MainStatusView::onChart);
    layout.menu("onButtonAchieveShow", &MainStatusView::onButtonAchieveShow);
}

void MainStatusView::onEnter() {
    Layer::onEnter();
    schedule("countdown", 1, [this] { showCountdown(); });
}

void MainStatusView::onDataUpdate(bool redraw) {
    // The timer and the redraws can run before the player's own object exists, so both paths check
    // for it.
    if (!redraw || !objectManager().getSelf()) return;
    const PlayerData& player = playerData();
    mLevel->setText(std::to_string(player.GetLevel()));
    mTitle->setText(player.getName());
    mCoinNum->setText(std::to_string(player.coin));
    mGemNum->setText(std::to_string(player.gem));
    mWoodNum->setText(std::to_string(player.wood));
    showGauge(mProcessBar1, mProcessExpText, player.exp, player.GetMaxExpWithLevel());
    UpdateActivity();
    showAchievementIcon();
    showMailIcon();
    mtime->setScale(1.03f);
    // Must follow showMailIcon(), which creates the mail blink on the first redraw. The countdown
    // then lies above the blink.
    mtime->setZOrder(mMailBlink->zOrder() + 1);
}

void MainStatusView::onButtonUserInfo() {
    // The bar is embedded in several screens, but the player's details open from the main page
    // alone.
    if (UISystem::GetSingleton()->IsLayoutShow(UISystem::kMainPageName, "")) clickTo(GAME_EVENT_USER_INFO_SHOW);
}

void MainStatusView::onChart() {
    stopBlinking(mMailBlink);
    SendLogicPacket::OpenMailBox();
    clickTo(GAME_EVENT_MESSAGE_SHOW);
}

void MainStatusView::onButtonAchieveShow() {
    stopBlinking(mAchieveBlink);
    clickTo(GAME_EVENT_ACHIEVE_SHOW);
}

void MainStatusView::UpdateActivity() {
    showGauge(mProcessBar2, mProcessText, playerData().actionPoints, PlayerData::kMaxActionPoints);
}

// The client does not count: the text moves only when the server sends a new timer.
void MainStatusView::showCountdown() {
    if (!objectManager().getSelf()) return;
    const int timer = playerData().actionPointTimer;
    // Tested before the range, so that this marker blanks the text whatever its number is.
    if (timer == GCRetHumanDetailAttrPacket::kNotRecovering) return mtime->setText("");
    // A timer out of range leaves the last text standing.
    if (timer < 0 || timer > kActionPointSeconds) return mtime->setVisible(true);

    const int remaining = kActionPointSeconds - timer;
    // clockText() is given thousandths: a timer 90 short of the full span passes 90,000.
    mtime->setText(clockText(remaining * 1'000));
    // Near the end of the span, the gauge is redrawn too, so that a new point shows without
    // waiting for a full redraw.
    if (remaining < 2) UpdateActivity();
}

void MainStatusView::showAchievementIcon() {
    // Made once and kept, because every redraw comes through here. The blink's visibility is
    // settled right afterwards by starting or stopping it.
    if (!mAchieveBlink) mAchieveBlink = addBlink("get_achievement1.png", *mAchieveIcon);
    const bool waiting = achievementData().HasAchievementDone();
    if (waiting) {
        startBlinking(mAchieveBlink, "get_achievement", {1, 2, 3, 2, 3}, 0.25f);
    } else {
        stopBlinking(mAchieveBlink);
    }
    const std::string_view picture = waiting ? "get_achievement1.png" : "get_achievement0.png";
    // While something waits, all three states share one picture, so pressing the icon does not
    // change it.
    setPictures(mAchieveIcon, picture, "get_achievement1.png", picture);
}

void MainStatusView::showMailIcon() {
    if (!mMailBlink) mMailBlink = addBlink("m_guide_mask.png", *mMessageIcon);
    if (mailData().getNotifyMail()) {
        startBlinking(mMailBlink, "get_message", {0, 1, 2, 3, 2, 1}, 0.05f);
        setPictures(mMessageIcon, "m_guide_mask.png", "m_guide_mask.png", "m_guide_mask.png");
    } else {
        stopBlinking(mMailBlink);
        setPictures(mMessageIcon, "get_message0.png", "get_message1.png", "get_message1.png");
    }
}

// The blink is a child of the bar, not of the icon, so the icon's centre is taken to world
// coordinates and back into the bar's own. Its width alone is then rescaled.
Sprite* MainStatusView::addBlink(std::string_view picture, const Node& icon) {
    Sprite* blink = addPicture(this, picture, convertToNodeSpace(icon.worldBox().center()));
    blink->setScaleX(widthScale());
    return blink;
}
