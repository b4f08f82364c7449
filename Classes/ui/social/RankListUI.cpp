/*
 * Shows the arena's ladder as one scrolling list: the leaders first, then the rivals with the
 * player's own row set among them by rank. A redraw sets the two headings and has showLadder build
 * the list anew, while a timer refreshes the countdown in the own row. A tap on a leader asks for
 * details. A tap on a rival either sends the challenge at once or, with no free challenges left,
 * goes through a question whose answer arrives in dialogDidClick.
 */
#include "ui/social/RankListUI.h"

#include <algorithm>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "data/object/PlayerData.h"
#include "data/social/SportsData.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/element/HeroHead.h"
#include "ui/element/TimeText.h"

using namespace engine;

namespace {

constexpr RowList::Shape kList{.corner = {0.045f, 0.225f}, .height = 0.6f, .rowHeight = 0.17f, .rowMiddle = 0.455f};
constexpr int kChallengePrice = 20;
constexpr float kButtonScale = 0.7f;
constexpr float kHeadScale = 0.5f;
// The heads and their frames lie above the rows' buttons, their bases beneath.
constexpr int kHeadZ = 10;

std::string rankText(Text label, int rank) {
    // kNoRank marks a player without a place and must not be printed as a number.
    return rank == SportsData::kNoRank ? langText(Text::Unranked) : concat(langText(label), rank);
}

void addHeadline(Node* rows, int rank, int level, std::string_view name, Point at, Color levelColor, Color nameColor) {
    addText(rows, rankText(Text::RankLabel, rank), at + windowAt(-0.36f, 0.05f),
            {.color = palette::kGold, .anchor = anchor::kLeft});
    addText(rows, concat(langText(Text::LevelMark), level), at + windowAt(-0.13f, 0.05f),
            {.color = levelColor, .anchor = anchor::kLeft});
    addText(rows, name, at + windowAt(0.07f, 0.05f), {.color = nameColor, .anchor = anchor::kLeft});
}

void addCompetitor(Node* rows, const Competitor& player, Point at) {
    addStretchedPicture(rows, "levelFrame.png", at);
    addHeadline(rows, player.getRank(), player.getLevel(), player.getName(), at, palette::kWhite, palette::kLime);

    Point place = at + windowAt(-0.31f, -0.015f);
    for (const CompetitorHero& hero : player.getHeroes()) {
        const std::string head = ObjectHero::getIconById(hero.tableId);
        if (pictureExists(head)) {
            addPicture(rows, "n_pos_back_.png", place, {.scale = kHeadScale});
            addFramedHead(rows, head, hero.colorId, place, kHeadScale)->setZOrder(kHeadZ);
        }
        // The place moves on even when a head has no picture, which leaves a gap and keeps the
        // other heroes in their columns. The third stands at -0.31 + 2 * 0.106 = -0.098 of the
        // window's width from the row's middle.
        place += windowAt(0.106f, 0);
    }
}

}  // namespace

void RankListUI::CareEvent() {
    showOn(GAME_EVENT_RANKLIST_SHOW);
    updateOn(GAME_EVENT_RANKLIST_UPDATA);
}

void RankListUI::OnCreate() {
    loadLayout<RankListUIViewLoader>("RankList.ccbi", "RankListUIView", BarLoaders::Navigation);
}

void RankListUIView::bind(Bindings& layout) {
    layout.member("mTiTle", mTiTle);
    layout.member("mInfo", mInfo);
}

void RankListUIView::onEnter() {
    BaseView::onEnter();
    // The timer may tick before a first redraw has made the countdown's label; updateTime allows
    // for that.
    schedule("updateTime", 0.2f, [this] { updateTime(); });
}

void RankListUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    // Written to the shared data pool at each redraw, and not set back by this view when it
    // closes.
    dataPool().m_FightKind = FightKind::Arena;
    mTiTle->setText(rankText(Text::OwnRankLabel, sportsData().rank));
    mInfo->setText(concat(langText(Text::ChallengesLeftLabel), sportsData().freeChallenges));
    showLadder();
}

void RankListUIView::showLadder() {
    const std::vector<Competitor*> leaders = sportsData().getLeaders();
    const std::vector<Competitor*> rivals = sportsData().getRivals();
    // Finds where the own row goes, which relies on the rivals being sorted by rising rank. With
    // an own rank of 50 and rivals at 40, 45 and 55, it points to 55, and the own row comes
    // between 45 and 55.
    const auto below =
        std::ranges::find_if(rivals, [](const Competitor* rival) { return rival->getRank() >= sportsData().rank; });

    discard(mList);
    // The list must be in mList before any row is added, since the functions below draw into its
    // container. The extra row is the player's own.
    mList = addChild(RowList::create(kList, leaders.size() + rivals.size() + 1));
    std::size_t row = 0;
    for (Competitor* leader : leaders) addLeader(*leader, mList->rowPoint(row++));
    for (auto rival = rivals.begin(); rival != below; ++rival) addRival(**rival, mList->rowPoint(row++));
    const Point own = mList->rowPoint(row++);
    createMySelf(own);
    for (auto rival = below; rival != rivals.end(); ++rival) addRival(**rival, mList->rowPoint(row++));

    const float ownRowAboveFoot = 1.5f * Sprite::create("levelFrame.png")->height();
    // Brings the own row to one and a half frame heights above the foot, so that the rival below
    // it can be seen too. With a frame 100 high and the row at 400, the offset asked for is 150 -
    // 400 = -250. If no rival comes after the player, 0 is asked for instead.
    mList->setContentOffset(mList->restingOffset({0, below == rivals.end() ? 0 : ownRowAboveFoot - own.y}));
}

void RankListUIView::addLeader(Competitor& leader, Point at) {
    addCompetitor(mList->container(), leader, at);
    // The player may be among the leaders and gets no details button there.
    if (leader.getGuid() == ownPlayer().GetGUID()) return;
    const auto tapped = [handle = Handle(&leader)] { detailCallBack(handle); };
    addCaptionedButton(mList->menu(), "HeroInfoText.png", at + windowAt(0.265f, -0.015f), tapped, kButtonScale, 0.5f);
}

void RankListUIView::addRival(Competitor& rival, Point at) {
    addCompetitor(mList->container(), rival, at);
    // The button keeps a handle, as the data may drop the rival while the row is still on screen.
    const auto tapped = [this, handle = Handle(&rival)] { itemCallBack(handle); };
    addCaptionedButton(mList->menu(), "challengeText.png", at + windowAt(0.265f, 0), tapped, kButtonScale);
}

void RankListUIView::createMySelf(Point at) {
    Node* rows = mList->container();
    const bool wide = widthScale() > 1;
    addPicture(rows, "level_list.png", at)
        ->setScale(wide ? widthScale() - 0.04f : 0.96f, wide ? heightScale() + 0.05f : 1.05f);
    addHeadline(rows, sportsData().rank, playerData().GetLevel(), playerData().getName(), at, palette::kGold,
                palette::kGold);

    addPicture(rows, "info_frame.png", at + windowAt(0.005f, 0))->setScaleX(1.1f);
    addText(rows, sportsData().GetAwards(), at + windowAt(0.005f, 0), {.color = palette::kGreen});
    mCountdown = addText(rows, "", at + windowAt(-0.01f, -0.05f), {.color = palette::kGold});
    // Fills the label at once; otherwise it would stay blank until the timer's next tick, up to
    // 0.2 seconds later.
    updateTime();
}

void RankListUIView::updateTime() {
    if (!mCountdown) return;
    mCountdown->setText(concat(langText(Text::NextAwardLabel), clockText(sportsData().awardCountdown)));
}

void RankListUIView::detailCallBack(const Competitor* leader) {
    if (leader) SendLogicPacket::AskArenaDetail(leader->getGuid());
}

void RankListUIView::itemCallBack(Competitor* rival) {
    if (sportsData().freeChallenges <= 0) {
        // The question carries the rival with it, so that the answer applies to the row that was
        // tapped. A handle already empty is caught when the answer comes.
        askQuestion(this, langText(Text::ConfirmPaidChallenge), this)->setUserData(Handle(rival));
    } else if (rival) {
        SendLogicPacket::ChallengeArena(rival->getGuid());
    }
    SoundSystem::playClickEffect();
}

void RankListUIView::dialogDidClick(int, ModalDialogView* dialog) {
    if (playerData().coin <= kChallengePrice) {
        // The question is still open at this moment, so the offer is put one step above it.
        offerRecharge(this)->setZOrder(ModalDialogView::kZOrder + 1);
    } else if (const Competitor* rival = *dialog->userData<Handle<Competitor>>()) {
        SendLogicPacket::ChallengeArena(rival->getGuid());
    }
    // Comes last, because the rival's handle is read from the dialog.
    dialog->closeDialogView();
}
