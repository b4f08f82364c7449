/*
 * Shows the mail box by tabs and opens single letters in a panel. Changing the tab, opening a
 * letter or opening all of them ends in onDataUpdate(true), which filters the mail by mTab and
 * replaces the whole list. Row buttons hold handles to their letters rather than plain pointers,
 * and their callbacks check for a letter that is gone. The panel's visibility doubles as the state
 * of the view: while it shows, everything wrapped in listAction is silent.
 */
#include "ui/social/MessageUI.h"

#include <algorithm>
#include <optional>

#include "core/EventArguments.h"
#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/social/MailData.h"
#include "engine/action/Actions.h"
#include "framework/Compose.h"
#include "net/SendLogicPacket.h"
#include "server/Common/FixedText.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

using Tab = MessageUIView::EM_MESSAGE_TYPE;

// A row is laid out from the middle of its icon.
constexpr RowList::Shape kList{
    .corner = {0.02f, 0.1f}, .height = 0.8f, .rowHeight = 0.16f, .width = 0.96f, .rowMiddle = 0.1f};
constexpr float kLetterFontSize = 45;
// Above the row's menu.
constexpr int kCaptionDepth = 10;
constexpr Opacity kDimming = 128;

// Players' own letters are on no tab.
std::optional<Tab> tabOf(const Message& mail) {
    // The subtype counts for System mail alone. A SystemAward goes to the All tab even if its
    // subtype is among the fight values.
    const bool aboutFight = std::ranges::count(kFightMailValues, mail.getSysyemSubType()) > 0;
    switch (mail.getType()) {
        case MailType::RaidReport: return Tab::Friends;
        case MailType::System: return aboutFight ? Tab::Fight : Tab::All;
        case MailType::SystemAward: return Tab::All;
        default: return std::nullopt;
    }
}

// To the minute: the hour's seconds are its last three characters.
std::string timeOf(const Message& mail) {
    std::string hour = mail.getDateHour();
    // "12:34:56" becomes "12:34". The minimum keeps the subtraction from going below zero, so a
    // text of three characters or fewer becomes empty.
    hour.resize(hour.size() - std::min<std::size_t>(hour.size(), 3));
    return concat(mail.getDate(), " ", hour);
}

}  // namespace

void MessageUI::CareEvent() {
    on(GAME_EVENT_MESSAGE_SHOW, [this](const tGameEventData& event) { Show(!asksToClose(event)); });
    updateOn(GAME_EVENT_MESSAGE_UPDATA);
}

void MessageUI::OnCreate() {
    loadLayout<MessageUIViewLoader>("Message.ccbi", "MessageUIView", BarLoaders::None);
}

void MessageUIView::bind(Bindings& layout) {
    layout.member("nMessageAll", nMessageAll);
    layout.member("nMessageBat", nMessageBat);
    layout.member("nMessageFriend", nMessageFriend);
    layout.member("mNodeMsgCntNode", mNodeMsgCntNode);
    layout.member("mMsgSender", mMsgSender);
    layout.member("mMsgTitle", mMsgTitle);
    layout.member("mMsgTime", mMsgTime);
    layout.member("mMsgContent", mMsgContent);
    layout.member("mGrayLayer", mGrayLayer);
    layout.menu("onButtonAll", listAction([this] { turnTo(Tab::All); }));
    layout.menu("onButtonFight", listAction([this] { turnTo(Tab::Fight); }));
    layout.menu("onButtonFriends", listAction([this] { turnTo(Tab::Friends); }));
    layout.menu("onButtonOpenAll", listAction([this] { onButtonOpenAll(); }));
    layout.menu("onButtonDelAll", listAction([this] { SendLogicPacket::DelMailAll(mTab); }));
    layout.menu("onButtonClose", listAction(onButtonClose));
    // This one is not wrapped in listAction, as it has to answer just when the panel is visible.
    layout.menu("onButtonMsgClose", &MessageUIView::onButtonMsgClose);
}

TapHandler MessageUIView::listAction(std::function<void()> action) const {
    return [this, act = std::move(action)] {
        // The mode is looked up at the tap, not when the button is made, so one handler serves for
        // as long as the button exists.
        if (inListMode()) act();
    };
}

void MessageUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    __onSelectMessage();

    const std::vector<Message*> letters = mailOnTab();
    discard(mList);
    // The handles move into the callback, which therefore does not depend on the local vector of
    // letters.
    const auto buildRow = [this, handles = handlesTo(letters)](RowList& list, std::size_t row) {
        // The row count is fixed by the letters found above, so a letter gone by now leaves its
        // row blank and the others keep their places.
        if (!handles[row]) return;
        const Point at = list.rowPoint(row);
        addRow(list.container(), *handles[row], at);
        addRowButtons(list.container(), list.menu(), *handles[row], at);
    };
    mList = addChild(RowList::create(kList, letters.size(), buildRow));
}

void MessageUIView::__onSelectMessage() {
    // The button of the current tab is disabled, so it shows which tab is open and cannot be
    // tapped again.
    nMessageAll->setEnabled(mTab != Tab::All);
    nMessageBat->setEnabled(mTab != Tab::Fight);
    nMessageFriend->setEnabled(mTab != Tab::Friends);
}

std::vector<Message*> MessageUIView::mailOnTab() const {
    std::vector<Message*> letters = mailData().getMessages();
    // An empty result from tabOf equals no tab, which drops such mail everywhere. The erasing
    // works on a local vector of pointers and leaves the letters themselves alone.
    std::erase_if(letters, [this](const Message* mail) { return tabOf(*mail) != mTab; });
    return letters;
}

void MessageUIView::addRow(Node* rows, const Message& mail, Point at) const {
    addPicture(rows, "AchieveBack.png", at, {.scale = 0.6f * widthScale()});
    Sprite* icon = addPicture(rows, mail.getIcon(), at);
    // The mark is a child of the icon, so its place is measured in the icon's own size and not in
    // the window's.
    if (mail.isOpened()) addPicture(icon, "mail_read_flag.png", icon->contentSize().at(0.5f, 0.8f));

    const float size = 24 * widthScale();
    addText(rows, mail.getTitle(), at + windowAt(0.15f, 0.05f),
            {.size = 30 * widthScale(), .color = palette::kGold, .anchor = anchor::kLeft});
    addText(rows, mail.getContex(), at + windowAt(0.15f, -0.005f),
            {.size = size,
             .color = palette::kLime,
             .anchor = anchor::kLeft,
             .box = windowPart(0.48f, 0.05f),
             .valign = VAlign::Center});
    addText(rows, timeOf(mail), at + windowAt(0.15f, -0.05f),
            {.size = size, .color = palette::kLime, .anchor = anchor::kLeft});
    addStretchedPicture(rows, "mail_space_line.png", at + windowAt(0, -0.078f), {0.1f, 0.5f});
    if (mTab == Tab::Friends) {
        addText(rows, langText(mail.CanRevenge() ? Text::RevengeOpen : Text::RevengeDone), at + windowAt(0.55f, -0.05f),
                {.size = size, .color = palette::kGreen});
    }
}

void MessageUIView::addRowButtons(Node* rows, Menu* menu, Message& mail, Point at) {
    const Handle<Message> handle = &mail;
    // The caption lies on the row, over the menu that holds its button.
    const auto addLabelledButton = [&](Text caption, float up, std::function<void()> action) {
        const Point place = at + windowAt(0.75f, up);
        addButton(menu, "mail_del.png", place, listAction(std::move(action)));
        addText(rows, langText(caption), place, {.size = 24 * widthScale(), .z = kCaptionDepth});
    };
    const bool raids = mTab == Tab::Friends;
    // On the Friends tab the delete button moves up by 0.05 of the window's height to leave room
    // for the revenge button beneath it. Elsewhere it stands level with the icon.
    addLabelledButton(Text::Delete, raids ? 0.05f : 0, [handle] { onButtonMsgDelete(handle); });
    if (raids && mail.CanRevenge()) addLabelledButton(Text::Revenge, -0.015f, [handle] { onButtonMsgRevenge(handle); });

    // It reaches under the buttons, which come first for having been added first.
    addButton(menu, "n_op_0.png", at, listAction([this, handle] { __openMessage(handle); }), {.anchor = anchor::kLeft})
        ->setContentSize({windowAt(0.7f, 0).x, windowAt(0.16f, 0).x});
}

void MessageUIView::turnTo(Tab tab) {
    // The tab must be set first, as both the tab buttons and the filter read it during the redraw.
    mTab = tab;
    onDataUpdate(true);
}

void MessageUIView::onButtonOpenAll() {
    SendLogicPacket::OpenMailAll(mTab);
    // The letters are marked before the redraw, which asks isOpened for each row it builds.
    for (Message* mail : mailOnTab()) mail->Read(false);
    onDataUpdate(true);
}

void MessageUIView::onButtonClose() {
    SoundSystem::playClickEffect();
    askToClose(GAME_EVENT_MESSAGE_SHOW);
}

void MessageUIView::onButtonMsgDelete(const Message* mail) {
    // The letter may have gone between the building of the row and the tap. The click sounds in
    // either case.
    if (mail) mail->Delete();
    SoundSystem::playClickEffect();
}

void MessageUIView::onButtonMsgRevenge(const Message* mail) {
    // Asked again at the tap, since the button was built from the state the letter had at the last
    // redraw.
    if (!mail || !mail->CanRevenge()) return showTip(Text::RevengeUnavailable);
    SendLogicPacket::AskMessageRevengeWood(mail->getIndex());
    pushEvent(GAME_EVENT_BASE_ACTIVITY_SHOW, {concat(HeroBasePage::WoodRaid), argument::kRevenge});
}

void MessageUIView::__openMessage(Message* mail) {
    SoundSystem::playClickEffect();
    if (!mail) return;

    // The texts are all set before Read and the redraw, so the panel is complete whatever these do
    // to the mail.
    mMsgSender->setText(mail->getSenderName());
    mMsgTitle->setText(mail->getTitle());
    mMsgTime->setText(timeOf(*mail));
    mMsgContent->setText(mail->getContex());
    mMsgContent->setFontSize(kLetterFontSize * heightScale());

    mGrayLayer->setVisible(false);
    // From here on inListMode is false, so the list's buttons are already dead while the panel is
    // still growing.
    mNodeMsgCntNode->setVisible(true);
    mNodeMsgCntNode->setScale(0.5f);
    // A panel closed within its first quarter of a second still has its sequence pending. Without
    // this stop, opening another letter would let the old call bring up the grey layer too early.
    mNodeMsgCntNode->stopAllActions();
    using namespace action;
    mNodeMsgCntNode->runAction(sequence(scaleTo(0.2f, 1), delay(0.05f), call([this] { openMailCallBack(); })));

    mail->Read(true);
    // Comes after Read, so that the rebuilt row carries the opened mark.
    onDataUpdate(true);
}

void MessageUIView::openMailCallBack() {
    // Runs 0.25 seconds after the opening, once the panel has reached full size. Opacity starts
    // from 0 because an earlier opening left it at kDimming.
    mGrayLayer->setVisible(true);
    mGrayLayer->setOpacity(0);
    mGrayLayer->runAction(action::fadeTo(0.1f, kDimming));
}

void MessageUIView::onButtonMsgClose() {
    // Hiding the panel is also what puts the list's buttons back to work.
    mNodeMsgCntNode->setVisible(false);
    SoundSystem::playClickEffect();
}
