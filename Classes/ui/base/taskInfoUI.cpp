/*
 * Draws the task list and acts on the button in each row. A redraw throws the old list away and
 * builds one row per quest, while the status bar is updated on every call, redraw or not. The
 * button keeps a handle to its quest, and itemInfoCallBack looks at the quest's state again when
 * tapped, so the outcome follows the state at that moment and not the one that was drawn.
 */
#include "ui/base/taskInfoUI.h"

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/ObjectManager.h"
#include "data/progress/QuestData.h"
#include "framework/Compose.h"
#include "net/SendLogicPacket.h"
#include "server/Common/FixedText.h"
#include "ui/element/DropJump.h"

using namespace engine;

namespace {

constexpr RowList::Shape kList{.corner = {0.05f, 0.198f}, .height = 0.552f, .rowHeight = 0.17f};
// Compared for equality, so an award of 0 still counts as an award and is written out.
constexpr int kNoAward = -1;
constexpr float kButtonScale = 0.75f;
// The line is made in a buffer of 512 bytes.
constexpr std::size_t kLongestAwardText = 511;

// Used both to prepare the jump when a row is drawn and to make it on a tap, so that the two agree
// on the destination.
DropInfo placeOf(const Quest& task) {
    return {DROP_TYPE::Level, task.getCopySceneId()};
}

// Names only the first of the task's awards. The spacing is the texts' own.
std::string awardText(const Quest& task) {
    const std::string reward = langText(Text::Reward);
    std::string text;
    // Coins go before action points and those before items: a task with 100 coins and 5 action
    // points names only the coins.
    if (task.getAwardgold() != kNoAward) {
        text = formatText("%s:%s%d", reward, langText(Text::Coins), task.getAwardgold());
    } else if (task.getAwardAction() != kNoAward) {
        text = formatText("%s:%s%d", reward, langText(Text::ActionPoints), task.getAwardAction());
    } else {
        const Quest::DropItems items = task.GetDropItems();
        // Both lists are checked before front(), which is undefined on an empty one. A task with
        // no award at all ends up with an empty name and x0.
        const auto item = items.ids.empty() ? std::nullopt : ObjectManager::getItemInfoById(items.ids.front());
        text = formatText("%s:%s x%d", reward, item ? item->name : "", items.counts.empty() ? 0 : items.counts.front());
    }
    return std::string(utf8Prefix(text, kLongestAwardText));
}

}  // namespace

void taskInfoUI::CareEvent() {
    showOn(GAME_EVENT_TASKINFO_SHOW);
    updateOn(GAME_EVENT_TASKINFO_UPDATA);
}

void taskInfoUI::OnCreate() {
    loadLayout<taskInfoUIViewLoader>("taskInfo.ccbi", "taskInfoUIView");
}

void taskInfoUIView::bind(Bindings& layout) {
    layout.member("mMainStatus", mMainStatus);
}

void taskInfoUIView::onDataUpdate(bool redraw) {
    mMainStatus->onDataUpdate(redraw);
    if (!redraw) return;

    // Discarded before the check for an empty list, so that no old rows remain once the last task
    // is gone.
    discard(mList);
    const std::vector<Quest*> tasks = questData().getQuests();
    if (tasks.empty()) return;

    mList = addChild(RowList::create(kList, tasks.size()));
    for (std::size_t row = 0; row < tasks.size(); ++row) {
        prepareDropJump(placeOf(*tasks[row]));
        addRow(*tasks[row], mList->addRowFrame(row));
    }
}

void taskInfoUIView::addRow(Quest& task, Point at) {
    Node* rows = mList->container();
    addCentredPicture(addPicture(rows, task.getIcon(), at + windowAt(-0.26f, 0.0011f), {.scale = 0.75f}),
                      "n_pos_gray.png");
    addAction(task, at + windowAt(0.25f, -0.0005f));

    addText(rows, task.getDesc(), at + windowAt(-0.14f, 0.01f),
            {.color = palette::kLime, .anchor = anchor::kLeft, .box = windowPart(0.4f, 0.08f)});
    addText(rows, concat(langText(Text::ProgressLabel), task.getDoneNum(), "/", task.getNum()),
            at + windowAt(-0.14f, -0.028f), {.anchor = anchor::kLeft, .box = windowPart(0.4f, 0.08f)});
    addText(rows, awardText(task), at + windowAt(-0.14f, -0.076f),
            {.color = palette::kGold, .anchor = anchor::kLeft, .box = windowPart(0.6f, 0.1f)});
}

// A claimed task gets a plain picture, a completed one the button to collect, and any other state
// but None the button to go there. None leaves the place empty.
void taskInfoUIView::addAction(Quest& task, Point at) {
    const MissionState state = task.getState();
    if (state == MissionState::Claimed) {
        addPicture(mList->container(), "n_task_finish.png", at);
    } else if (state != MissionState::None) {
        // The tap may come long after the draw, so the button holds a handle instead of the
        // reference, and itemInfoCallBack allows for null.
        const auto tapped = [this, handle = Handle(&task)] { itemInfoCallBack(handle); };
        addCaptionedButton(mList->menu(), state == MissionState::Completed ? "n_task_get.png" : "n_task_go.png", at,
                           tapped, kButtonScale);
    }
}

void taskInfoUIView::itemInfoCallBack(const Quest* task) {
    // A null task is treated like None: the tap only makes its click. A task drawn as in progress
    // but completed since then is handed in, as the state is read afresh.
    switch (task ? task->getState() : MissionState::None) {
        case MissionState::Offered:
        case MissionState::InProgress: GetEquip(placeOf(*task), this); break;
        case MissionState::Completed: SendLogicPacket::SubmitQuest(task->getId()); break;
        default: break;
    }
    SoundSystem::playClickEffect();
}
