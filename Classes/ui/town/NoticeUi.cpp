/*
 * Queues notices from two events and rolls them leftwards one at a time. An event that finds no
 * view shown first makes one and adds it to the scene; a timer then moves the label and fetches
 * the next notice. Leaving the main page hides the line, but notices not yet begun wait in the
 * queue for the next event.
 */
#include "ui/town/NoticeUi.h"

#include <cmath>

#include "framework/Compose.h"
#include "framework/SceneManger.h"
#include "framework/UISystem.h"

namespace {

constexpr int kZOrder = 999'999'999;
constexpr std::string_view kRollTimer = "roll";
constexpr float kRollInterval = 0.1f;
constexpr float kRollStep = 5;

}  // namespace

void NoticeUi::CareEvent() {
    for (const GAME_EVENT_ID id : {GAME_EVENT_MAINPAGE_SHOW, GAME_EVENT_NOTICE_UPDATA}) {
        on(id, [this](const tGameEventData& event) { announce(event.args); });
    }
}

void NoticeUi::OnCreate() {
    setView(engine::make<NoticeView>());
}

void NoticeUi::announce(const GameEventArgs& notices) {
    if (!isShown()) {
        OnCreate();
        SceneManger::GetSingleton()->AddChildToScene(view(), false);
        markShown();
    }
    shownView<NoticeView>()->addNotices(notices);
}

NoticeView::NoticeView() {
    setZOrder(kZOrder);
    mLabel = addText(this, "", windowAt(1, 0.82f), {.size = 25, .anchor = anchor::kLeft});
}

void NoticeView::addNotices(const GameEventArgs& notices) {
    mQueue.insert(mQueue.end(), notices.begin(), notices.end());
    // A line already rolling reaches the new entries by itself; starting again would throw the
    // current notice back to the right edge.
    if (mQueue.empty() || mRolling || !UISystem::GetSingleton()->isMain()) return;

    mRolling = true;
    setVisible(true);
    showFirstNotice();
    schedule(kRollTimer, kRollInterval, [this] { autoRoll(); });
}

void NoticeView::stopRollNotice() {
    // While mRolling is true, the front of the queue is the notice on screen. Without this test a
    // second call would drop a notice nobody has seen, or pop an empty queue.
    if (std::exchange(mRolling, false)) mQueue.pop_front();
    setVisible(false);
    unschedule(kRollTimer);
}

void NoticeView::showFirstNotice() {
    mLabel->setText(mQueue.front());
    mLabel->setPosition(windowAt(1, 0.82f));
}

void NoticeView::autoRoll() {
    const UISystem* screens = UISystem::GetSingleton();
    if (!screens || !screens->isMain()) return stopRollNotice();

    const float x = std::trunc(mLabel->position().x - kRollStep);
    // The label is anchored at its left edge, so x plus width is its right edge. A text 200 wide
    // still moves at x = -200 and is finished at -205.
    if (x + mLabel->width() >= 0) return mLabel->setPositionX(x);
    if (mQueue.size() == 1) return stopRollNotice();
    mQueue.pop_front();
    showFirstNotice();
}
