/*
 * Builds the whole board in the view's constructor, without a layout file: a dimming layer, and
 * above it mContent with the board and a scrolling list. One event both opens and closes it, told
 * apart by whether it has arguments. The close button plays the shrinking animation first and only
 * then sends that event.
 */
#include "ui/town/placardUI.h"

#include "core/SoundSystem.h"
#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "framework/Compose.h"
#include "framework/widget/MenuEx.h"
#include "framework/widget/ScrollViewEx.h"

using namespace engine;
using namespace engine::action;

namespace {

constexpr Opacity kDimming = 200;

}  // namespace

void placardUI::CareEvent() {
    // No arguments means show, any argument means hide; the wording of the argument sent by
    // closeCallFunc does not matter here.
    on(GAME_EVENT_PLACARD_SHOW, [this](const tGameEventData& event) { Show(event.args.empty()); });
}

void placardUI::OnCreate() {
    setView(make<placardUIView>());
}

placardUIView::placardUIView() {
    addChild(ColorLayer::create(palette::kBlack, kDimming));
    // Made before addBoard and addEntries, which hang their nodes on it. The dimming layer stays
    // outside, so it does not grow and shrink with the board.
    mContent = addChild(Layer::create());
    addBoard();
    addEntries();

    mContent->setScale(0.1f);
    mContent->runAction(sequence(scaleTo(0, 0.5f), scaleTo(0.12f, 1.1f), scaleTo(0.16f, 0.9f), scaleTo(0.16f, 1)));
}

void placardUIView::addBoard() {
    Sprite* board = addStretchedPicture(mContent, "n_newsBg.png", windowAt(0.5f, 0.58f));
    addButton(board->addChild(MenuEx::create()), "close.png", board->contentSize().at(1, 0.82f),
              [this] { closeInfoCallBack(); });
}

// The first row lies lowest.
void placardUIView::addEntries() {
    Node* list = Node::create();
    float top = 5;
    for (const Row row : rowsOf(TableId::Placard)) {
        Sprite* entry = addPicture(list, row.text(Placard::Picture), {}, {.anchor = anchor::kTop});
        // Pictures hang down from their top edge, so top grows by the gap and the picture's own
        // height before it is placed. With a gap of 100 and pictures 200 high, the tops lie at 305
        // and 605; the last one becomes the height of the list.
        top += windowAt(0, 0.1f).y + entry->height();
        entry->setPosition(windowAt(0.45f, 0).x, top);
    }
    list->setContentSize({windowAt(0.89f, 0).x, top});

    ScrollViewEx* scroll = mContent->addChild(ScrollViewEx::create());
    scroll->setViewSize(windowPart(0.89f, 0.41f));
    scroll->setPosition(windowAt(0.06f, 0.25f));
    scroll->setContainer(list);
    scroll->scrollToTop();
}

void placardUIView::closeInfoCallBack() {
    // The closing event comes last in the sequence, so the view stays for the 0.44 seconds of the
    // animation.
    mContent->runAction(sequence(scaleTo(0.12f, 1.05f), scaleTo(0.16f, 0.95f), scaleTo(0.16f, 0), call(closeCallFunc)));
}

void placardUIView::closeCallFunc() {
    pushEvent(GAME_EVENT_PLACARD_SHOW, {"close the newsPage"});
    SoundSystem::playClickEffect();
}
