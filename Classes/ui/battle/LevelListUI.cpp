/*
 * Shows the chapters as a bar of tabs and the reached levels of the chosen one as a list. The
 * choice of chapter and level lives in the copy scene manager, not in the view: taps change it
 * there, and a redraw rebuilds everything from it. A tap on a fight button either starts the fight
 * or opens a question, whose answer comes back through dialogDidClick. What the view itself
 * carries over from one redraw to the next is the scroll position of the chapter bar.
 */
#include "ui/battle/LevelListUI.h"

#include <algorithm>
#include <vector>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "data/progress/CopySceneManager.h"
#include "engine/draw/NineSliceSprite.h"
#include "engine/scene/Director.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "framework/widget/ClipMenuEx.h"
#include "net/SendLogicPacket.h"
#include "ui/battle/LevelDetails.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

// Serves as the dialog's tag, by which dialogDidClick tells the questions apart.
enum class Question { RefreshChallenges = 200, BuyActionPoints = 201 };

// Part of the window's width for one tab; the bar is 0.766 wide and so shows three.
constexpr float kChapterWidth = 0.255f;
constexpr RowList::Shape kList{.corner = {0.033f, 0.19f}, .height = 0.53f, .rowHeight = 0.168f, .width = 0.94f};
// Must match the room that addLevelDetails fills below a row.
constexpr std::size_t kDetailRows = 2;

// A level's row is itself a button, so what is drawn on it lies above the list's menu.
constexpr int kOverMenu = 10;

bool hasAllStars(const CopyScene* level) {
    return level->getStar() >= CopyScene::kAllStars;
}

// Newest first.
std::vector<CopyScene*> reachedLevels(const CopySceneGroup& chapter) {
    const CopyScene* furthest = chapter.getMaxEnable();
    std::vector<CopyScene*> levels = chapter.getCopyScenes();
    // Without a furthest level everything is removed, so the caller must be ready for an empty
    // list. With ids 11 to 15 and 13 the furthest, the result is 13, 12, 11.
    std::erase_if(levels, [&](const CopyScene* level) { return !furthest || level->getId() > furthest->getId(); });
    std::ranges::reverse(levels);
    return levels;
}

// The row of the oldest level that still has stars to win; the list's head if that is the newest, or if there is none.
std::size_t unfinishedRow(const std::vector<CopyScene*>& levels) {
    const auto row =
        static_cast<std::size_t>(levels.rend() - std::find_if_not(levels.rbegin(), levels.rend(), hasAllStars));
    // The search runs from the oldest level, at the back. If the third of four levels is the first
    // found lacking stars, the distance to rend is 3, which is its row as the story takes row 0.
    // If all have their stars, the distance is 0.
    return row > 1 ? row : 0;
}

Point centreOfRow(const RowList& list, std::size_t row) {
    return {windowAt(0.46f, 0).x, list.rowPoint(row).y};
}

// The minimum offset shows the list's head, and each row added moves the content up by one row
// height. Row 3 moves it by 0.504 of the window's height.
Point offsetWithTopRow(const RowList& list, std::size_t row) {
    return {0, list.minContainerOffset().y + windowAt(0, kList.rowHeight).y * static_cast<float>(row)};
}

void addStory(Node* rows, const CopySceneGroup& chapter, Point at) {
    addAt(rows, NineSliceSprite::create("level_item.png", Insets{32, 32, 32, 32}), at)
        ->setContentSize(windowPart(0.8f, 0.15f));
    addText(rows, chapter.getInfo(), at,
            {.color = palette::kLime, .box = windowPart(0.72f, 0.12f), .valign = VAlign::Center});
}

void addStars(Node* rows, int stars, Point first) {
    for (int i = 0; i < CopyScene::kAllStars; ++i) {
        Sprite* star = addPicture(rows, i < stars ? "star.png" : "star_null.png", first, {.z = kOverMenu});
        star->setPositionX(first.x + static_cast<float>(i) * star->width());
    }
}

void fight(CopyScene& level) {
    // Setting the choice here also means that the next redraw of the list unfolds the level being
    // fought.
    copySceneManager().chosenLevel = &level;
    SendLogicPacket::Battle(X_GUID(static_cast<std::uint64_t>(level.getMonster())), true, level.getId());
}

}  // namespace

void LevelListUI::CareEvent() {
    showOn(GAME_EVENT_LEVELLIST_SHOW);
    updateOn(GAME_EVENT_LEVELLIST_UPDATA);
    followGuide(GuideForm::Focusing);
}

void LevelListUI::OnCreate() {
    loadLayout<LevelListUIViewLoader>("LevelList.ccbi", "LevelListUIView");
}

void LevelListUIView::bind(Bindings& layout) {
    layout.member("mMainStatus", mMainStatus);
}

void LevelListUIView::onDataUpdate(bool redraw) {
    mMainStatus->onDataUpdate(redraw);
    if (!redraw) return;

    // The result window goes by this kind, so it is set on each redraw, before a fight can be
    // started from here.
    dataPool().m_FightKind = FightKind::Level;
    renew(mContent, this);
    // The old guide goes first; showLevels sets a new one if there is a level to point to.
    removeGuide();
    if (const CopySceneGroup* chapter = copySceneManager().chosenChapter) {
        showChapters();
        showLevels(*chapter);
    }
}

// The activity chapter is taken out before the width is computed, so the bar has no empty space at
// its end.
void LevelListUIView::showChapters() {
    std::vector<CopySceneGroup*> chapters = copySceneManager().getCopySceneGroups();
    std::erase_if(chapters, [](const CopySceneGroup* chapter) { return chapter->getId() == kActivityChapter; });

    const Size content = windowPart(kChapterWidth * static_cast<float>(chapters.size()), 0.085f);
    mChapterBar = mContent->addChild(ScrollViewEx::create({windowAt(0.105f, 0.73f), windowPart(0.766f, 0.085f)},
                                                          content, ScrollView::Direction::Horizontal));
    Menu* menu = mChapterBar->container()->addChild(MenuEx::create());
    float left = 0;
    for (CopySceneGroup* chapter : chapters) {
        addChapter(menu, *chapter, windowAt(left + 0.13f, 0.03f));
        // Applies until an offset is stored: the bar then opens with the chosen tab at its left
        // edge, so the third tab gives -0.51 of the window's width. Later redraws keep the stored
        // offset, and the bar does not jump.
        if (chapter == copySceneManager().chosenChapter && !mChapterBarOffset) mChapterBarOffset = windowAt(-left, 0);
        left += kChapterWidth;
    }
    mChapterBar->setContentOffset(mChapterBar->restingOffset(mChapterBarOffset.value_or(Point{})));
}

void LevelListUIView::addChapter(Menu* menu, CopySceneGroup& chapter, Point at) {
    const bool chosen = &chapter == copySceneManager().chosenChapter;
    MenuItem* tab = addButton(menu, chosen ? "n_button_seledBig.png" : "n_levellist_btn.png", at,
                              [this, handle = Handle(&chapter)] { titleCallBack(handle); });
    tab->setSelectedImage("n_button_seledBig.png");
    tab->setScaleX(widthScale() * 1.05f);
    setAvailable(tab, chapter.enabled);

    Node* bar = mChapterBar->container();
    addText(bar, chapter.getName(), at,
            {.color = chapter.enabled ? palette::kYellow : palette::kDimmed, .z = kOverMenu});
    // Counts the whole chapter, including levels not reached yet, which the list below leaves out.
    if (std::ranges::all_of(chapter.getCopyScenes(), hasAllStars)) {
        addPicture(bar, "allStarClear.png", at + Point{0, 11}, {.z = kOverMenu});
    }
}

void LevelListUIView::showLevels(const CopySceneGroup& chapter) {
    const std::vector<CopyScene*> levels = reachedLevels(chapter);
    if (levels.empty()) return;
    // The chosen level may belong to the chapter that was shown before.
    const auto chosen = std::ranges::find(levels, copySceneManager().chosenLevel.get());
    const bool unfolded = chosen != levels.end();

    const Rect frame{windowAt(kList.corner.x, kList.corner.y), windowPart(kList.width, kList.height)};
    // The count must agree with the row counter below: five levels make 6 rows with the story, or
    // 8 with one unfolded.
    RowList* list = RowList::create(kList, 1 + levels.size() + (unfolded ? kDetailRows : 0), ClipMenuEx::create(frame));
    Node* rows = list->container();
    // The fight buttons have a menu of their own above the rows, because each lies on a row that
    // is a button too.
    Menu* fightButtons = rows->addChild(MenuEx::create(), kOverMenu);

    std::size_t row = 0;
    addStory(rows, chapter, centreOfRow(*list, row++));
    for (CopyScene* level : levels) {
        const Point at = centreOfRow(*list, row++);
        addLevel(*list, *level, at);
        addFightButton(fightButtons, *level, at + windowAt(0.25f, -0.025f));
        if (unfolded && level == *chosen) {
            addLevelDetails(rows, *level, at);
            // Skips the rows the details fill. If the second level is chosen it stands in row 2,
            // its details take 3 and 4, and the next level goes to row 5.
            row += kDetailRows;
        }
    }
    // An unfolded level is moved to the top so that its details are in view below it. Otherwise
    // the list opens at the level that still has stars to win.
    list->setContentOffset(unfolded ? offsetWithTopRow(*list, 1 + static_cast<std::size_t>(chosen - levels.begin()))
                                    : list->restingOffset(offsetWithTopRow(*list, unfinishedRow(levels))));
    mContent->addChild(list);

    // Both calls to front rely on the early return for an empty list. The buttons were added in
    // the order of the levels, so the first belongs to the newest.
    showGuideOn(*fightButtons->children().front(), [this, newest = Handle(levels.front())] { rushCallBack(newest); });
}

void LevelListUIView::addLevel(RowList& list, CopyScene& level, Point at) {
    addButton(list.menu(), "levelFrame.png", at, [handle = Handle(&level)] {
        listCallBack(handle);
    })->setScale(widthScale(), heightScale());

    Node* rows = list.container();
    Sprite* icon = addPicture(rows, level.getIcon(), at + windowAt(-0.26f, 0), {.z = kOverMenu});
    // Brings icons of different sizes to 0.15 of the window's width: 120 wide in a window of 600
    // gives 0.75. The lower bound of 1 avoids a division by zero, and the frame, a child of the
    // icon, scales with it.
    icon->setScale(0.15f * winSize().width / std::max(icon->width(), 1.0f));
    addCentredPicture(icon, "n_pos_white.png");
    addText(rows, level.getName(), at + windowAt(-0.13f, -0.01f),
            {.color = palette::kGold, .anchor = anchor::kLeft, .z = kOverMenu});
    if (level.getStar() > 0) addStars(rows, level.getStar(), at + windowAt(-0.1f, 0.035f));
}

void LevelListUIView::addFightButton(Menu* menu, CopyScene& level, Point at) {
    const auto tapped = [this, handle = Handle(&level)] { rushCallBack(handle); };
    addCaptionedButton(menu, "n_bat_cha_text.png", at, tapped, 0.75f, 0.8f);
}

// A lost chapter, a locked one or the one already shown gives just the click. For a new one the
// bar's offset is stored, so that the rebuilt bar stands where the player left it.
void LevelListUIView::titleCallBack(CopySceneGroup* chapter) {
    if (chapter && chapter->enabled && chapter != copySceneManager().chosenChapter) {
        copySceneManager().chooseChapter(chapter);
        SendLogicPacket::askSceneList(chapter->getId(), true);
        mChapterBarOffset = mChapterBar->contentOffset();
    }
    SoundSystem::playClickEffect();
}

void LevelListUIView::listCallBack(CopyScene* level) {
    Handle<CopyScene>& chosen = copySceneManager().chosenLevel;
    // A tap on the unfolded level folds it again, and a tap on another moves the details there, so
    // at most one is open.
    chosen = level == chosen ? nullptr : level;
    clickTo(GAME_EVENT_LEVELLIST_UPDATA);
}

void LevelListUIView::rushCallBack(CopyScene* level) {
    if (!level) return;
    // Used-up challenges are checked before the action points, so a level lacking both asks about
    // the refresh first. At 5 of 5 the question opens, at 4 of 5 the points decide.
    if (level->getChallengeNum() == level->getMaxChallengeNum()) {
        askQuestion(this, langText(Text::ConfirmStageRefresh, level->getRefreshCost()), this,
                    Question::RefreshChallenges)
            ->setUserData(Handle(level));
    } else if (playerData().actionPoints < level->getActionCost()) {
        askQuestion(this, langText(Text::OfferActionPoints), this, Question::BuyActionPoints);
    } else {
        fight(*level);
    }
    SoundSystem::playClickEffect();
}

void LevelListUIView::dialogDidClick(int, ModalDialogView* dialog) {
    if (Question{dialog->tag()} == Question::BuyActionPoints) {
        pushEvent(GAME_EVENT_USER_INFO_SHOW);
    } else if (CopyScene* level = *dialog->userData<Handle<CopyScene>>()) {
        if (playerData().coin < level->getRefreshCost()) {
            // The offer is placed one above the question, which is still open at this moment.
            offerRecharge(this)->setZOrder(ModalDialogView::kZOrder + 1);
        } else {
            fight(*level);
        }
    }
    // Closed last, because the tag and the level are read from the dialog until here.
    dialog->closeDialogView();
}
