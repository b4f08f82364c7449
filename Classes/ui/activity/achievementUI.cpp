/*
 * Shows achievements on two levels: a grid of groups, and the list of feats within one group. The
 * screen object holds the open group, empty for the grid, and the view draws whichever level that
 * calls for. Moving between levels means changing this value through turnTo, which rebuilds the
 * view. Finished feats offer a button that asks the server for the reward. Tutorial steps are
 * pointed out after the list is built, because they depend on what it contains.
 */
#include "ui/activity/achievementUI.h"

#include <algorithm>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/progress/AchievementData.h"
#include "data/progress/GuideData.h"
#include "framework/Compose.h"
#include "net/SendLogicPacket.h"
#include "ui/element/ItemIcon.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

constexpr RowList::Shape kGroupList{.corner = {0.07f, 0.187f}, .height = 0.7f, .rowHeight = 0.227f};
// Corner and height are shared with the group list, so both levels fill the same area and only
// their rows differ in height.
constexpr RowList::Shape kFeatList{.corner = kGroupList.corner, .height = kGroupList.height, .rowHeight = 0.185f};
constexpr std::size_t kGroupsPerRow = 2;
constexpr int kTutorialGroup = 0;
// Icons and badges belong to the list's container while buttons belong to its menu; this depth
// lifts the pictures above the buttons.
constexpr int kOverMenu = 10;

void addBadge(Node* parent, int count, Point at) {
    Sprite* badge = addPicture(parent, "Achieve_num.png", at, {.z = kOverMenu});
    // The number is placed on the badge itself, so it pulses along with it.
    addBitmapText(badge, std::to_string(count), "n_largeGreen.fnt", badge->contentSize().center(), {.scale = 0.5f});
    badge->runAction(pulse(0.5f));
}

}  // namespace

void achievementUI::CareEvent() {
    on(GAME_EVENT_ACHIEVE_SHOW, [this](const tGameEventData& event) {
        // One event both opens and closes: without arguments it shows the screen, with a request
        // to close it hides it, and with other arguments it does nothing.
        if (event.args.empty() || asksToClose(event)) Show(event.args.empty());
    });
    updateOn(GAME_EVENT_ACHIEVE_UPDATA);
    on(GAME_EVNET_GUIDE_SHOW, [this](const tGameEventData& event) {
        // Guide events are shared by name, so one without arguments or meant for another screen is
        // passed over.
        if (event.args.empty() || event.text(0) != name()) return;
        // A tutorial that resumes after a log-off would otherwise find the group open that it wants to point at.
        if (guideData().currentStep() == GuideStep::OpenAchievementGroup) openGroup.reset();
        onGuideEvent(event, GuideForm::Focusing);
    });
}

void achievementUI::OnCreate() {
    loadLayout<achievementUIViewLoader>("achievement.ccbi", "achievementUIView", BarLoaders::Navigation);
}

void achievementUIView::bind(Bindings& layout) {
    layout.member("mtitle", mtitle);
    layout.member("mAchieveBlackBack", mAchieveBlackBack);
    layout.menu("onButtonClose", &achievementUIView::onButtonClose);
}

void achievementUIView::onDataUpdate(bool) {
    const auto* screen = controller<achievementUI>();
    if (!screen) return;

    // The redraw flag is ignored and everything is built anew. The old list, title and guide must
    // go first, or they would remain beneath the new ones.
    discard(mList);
    discard(mGroupTitle);
    removeGuide();
    // The general title and its backing give way to the group's own title, which updataSingle puts
    // in the same place.
    mtitle->setVisible(!screen->openGroup);
    mAchieveBlackBack->setVisible(!screen->openGroup);
    if (screen->openGroup) {
        updataSingle(*screen->openGroup);
    } else {
        updataMain();
    }
}

void achievementUIView::updataMain() {
    const std::vector<int> groups = achievementData().getAchievesGroupIds();
    // Adding one before dividing rounds up for two groups to a row: 5 groups give 6 / 2 = 3 rows,
    // the last half empty. A different kGroupsPerRow needs a different sum.
    mList = addChild(RowList::create(kGroupList, (groups.size() + 1) / kGroupsPerRow));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The remainder picks the column, at 0.2555 or 0.6055 of the window's width, and the
        // quotient picks the row. The group at index 3 thus stands in the right column of row 1. A
        // group without a table row leaves its place empty.
        const float across = 0.2555f + 0.35f * static_cast<float>(i % kGroupsPerRow);
        if (const Row group = AchievementData::getAchievesGroupTbaleData(groups[i])) {
            addGroup(group, {windowAt(across, 0).x, mList->rowPoint(i / kGroupsPerRow).y});
        }
    }
    // The guide's tap leads to the tutorial group by its fixed id, whatever order the groups are
    // listed in.
    if (guideStep() == GuideStep::OpenAchievementGroup) showGuide([this] { turnTo(kTutorialGroup); });
}

void achievementUIView::addGroup(Row group, Point at) {
    const int id = group.key();
    Node* rows = mList->container();
    addPicture(rows, "AchieveBack.png", at);
    MenuItem* button = addButton(mList->menu(), group.text(AchieveGroup::Button), at, [this, id] { turnTo(id); });
    addPicture(rows, group.text(AchieveGroup::Icon), at + button->contentSize().at(0, -0.45f), {.z = kOverMenu});
    // A group reported as null keeps its button, but greyed out.
    setAvailable(button, !achievementData().getAchievesGroupisNull(id), palette::kGrey);

    if (const int waiting = achievementData().getAchievesGroupDoneNum(id); waiting > 0) {
        addBadge(rows, waiting, at + button->contentSize().at(0.35f, 0.35f));
    }
}

void achievementUIView::updataSingle(int group) {
    if (const Row row = AchievementData::getAchievesGroupTbaleData(group)) {
        mGroupTitle = addPicture(mtitle->parent(), row.text(AchieveGroup::Title), mtitle->position(),
                                 {.anchor = mtitle->anchorPoint()});
    }
    const std::vector<Achieve*> feats = achievementData().getAchievesWithGroup(group);
    // Returning here leaves mList without a list, so pointOutGuideStep, which relies on one, must
    // not run.
    if (feats.empty()) return;

    mList = addChild(RowList::create(kFeatList, feats.size()));
    for (std::size_t row = 0; row < feats.size(); ++row) addRow(*feats[row], mList->addRowFrame(row));
    pointOutGuideStep(feats);
}

void achievementUIView::addRow(Achieve& feat, Point at) {
    Node* rows = mList->container();
    addItemIcon(rows, feat.getIcon(), at + windowAt(-0.28f, 0.0011f), {.scale = 0.8f, .frameScale = 1});

    const Point stateSpot = at + windowAt(0.27f, -0.005f);
    if (feat.isFinished()) {
        // The button keeps a handle, not the reference, because the tap comes long after this
        // call. itemInfoCallBack accepts null for that reason.
        const auto tapped = [handle = Handle(&feat)] { itemInfoCallBack(handle); };
        addCaptionedButton(mList->menu(), "n_av_get_text.png", stateSpot, tapped, 0.75f);
    } else {
        addPicture(rows, "n_achieve_runing.png", stateSpot);
    }

    addText(rows, feat.getName(), at + windowAt(-0.19f, 0.01f),
            {.color = palette::kGold, .anchor = anchor::kLeft, .box = windowPart(0.38f, 0.08f)});
    addText(rows, feat.getDesc(), at + windowAt(-0.19f, -0.03f),
            {.color = palette::kLime, .anchor = anchor::kLeft, .box = windowPart(0.38f, 0.1f)});
    // A feat at 3 of 10 reads as the label followed by "3/10".
    addText(rows, concat(langText(Text::ProgressLabel), feat.getValue(), "/", feat.getAllTimes()),
            at + windowAt(0.03f, -0.073f), {.anchor = anchor::kLeft, .box = windowPart(0.38f, 0.08f)});
}

void achievementUIView::pointOutGuideStep(const std::vector<Achieve*>& feats) {
    const auto claimable = std::ranges::find_if(feats, &Achieve::isFinished);
    if (guideStep() == GuideStep::ClaimAchievement && claimable != feats.end()) {
        // Among the rows, addRow gives the menu a button only for finished feats, in list order,
        // so the first child belongs to the first claimable feat. Adding another menu item ahead
        // of these would make the guide point at the wrong one.
        showGuideOn(*mList->menu()->children().front(), [feat = Handle(*claimable)] { itemInfoCallBack(feat); });
    } else if (guideStep() == GuideStep::LeaveAchievements) {
        showGuide([] { pushEvent(GAME_EVENT_LEVELLIST_SHOW); });
    }
}

void achievementUIView::turnTo(std::optional<int> group) {
    // The group is stored on the screen before the redraw, since onDataUpdate reads it from there.
    // An empty value returns to the grid.
    if (auto* screen = controller<achievementUI>()) screen->openGroup = group;
    onDataUpdate(true);
}

void achievementUIView::onButtonClose() {
    const auto* screen = controller<achievementUI>();
    // Closing goes one level at a time: from a group back to the grid, and from the grid out of
    // the screen. The latter uses the show event, which CareEvent recognises as a request to
    // close.
    if (screen && screen->openGroup) return turnTo(std::nullopt);
    askToClose(GAME_EVENT_ACHIEVE_SHOW);
}

void achievementUIView::itemInfoCallBack(const Achieve* feat) {
    // Without a feat nothing is requested, but the click is still heard.
    if (feat) SendLogicPacket::RequestAchievement(feat->getId());
    SoundSystem::playClickEffect();
}
