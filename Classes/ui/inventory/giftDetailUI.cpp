/*
 * Shows what a gift has brought or a notice of failure, in a view that is built in code without a
 * layout. The same event opens and closes the screen: one that asks to close hides it, while
 * another may bring the gift id as its first argument. The controller stores the id, and on a
 * redraw the view reads it and looks up the gift's row in a table.
 */
#include "ui/inventory/giftDetailUI.h"

#include "core/SoundSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "data/object/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/draw/ColorLayer.h"
#include "framework/Compose.h"
#include "ui/element/ItemIcon.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

constexpr Opacity kDimming = 175;

void onButtonOK() {
    askToClose(GAME_EVENT_GIFTDETAIL_SHOW);
    SoundSystem::playClickEffect();
}

}  // namespace

void giftDetailUI::CareEvent() {
    on(GAME_EVENT_GIFTDETAIL_SHOW, [this](const tGameEventData& event) {
        if (asksToClose(event)) return Show(false);
        // Stored before Show, so that the view finds the new id. An event without arguments leaves
        // the previous id in place, which is kNoGift as long as none has come.
        if (!event.args.empty()) mGiftId = event.integer(0);
        Show(true);
    });
}

void giftDetailUI::OnCreate() {
    setView(make<giftDetailUIView>());
}

void giftDetailUIView::onDataUpdate(bool redraw) {
    const auto* screen = controller<giftDetailUI>();
    if (!redraw || !screen) return;

    // Everything in the view is added below, so it can be cleared as a whole. The dimming layer is
    // added first, to lie beneath the rest.
    removeAllChildren();
    addChild(ColorLayer::create(palette::kBlack, kDimming));
    if (screen->giftId() == giftDetailUI::kNoGift) {
        updataFailed();
    } else {
        showGift(findRow(TableId::GiftPack, screen->giftId()));
    }
    addCaptionedButton(addChild(Menu::create()), "n_dailog_ok.png", windowAt(0.5f, 0.31f), onButtonOK);
}

void giftDetailUIView::updataFailed() {
    addBoard("gift_failed.png", Text::GiftFailed, 0.5f);
}

void giftDetailUIView::showGift(Row gift) {
    addBoard("gidt_ok.png", Text::GiftReceived, 0.64f);
    // An id without a row in the table still gets the board and its message, but no amounts.
    if (!gift) return;
    addResource("goldCoin.png", Text::Coins, gift.integer(GiftPack::Coins), windowAt(0.17f, 0.55f));
    addResource("cheese.png", Text::ActionPoints, gift.integer(GiftPack::ActionPoints), windowAt(0.57f, 0.55f));
    addResource("wood.png", Text::Wood, gift.integer(GiftPack::Wood), windowAt(0.17f, 0.49f));
    addItems(gift);
}

void giftDetailUIView::addBoard(std::string_view title, Text message, float messageHeight) {
    Sprite* board = addStretchedPicture(this, "qj_yybzk.png", windowAt(0.5f, 0.5f));
    // The picture is stretched further in height, in step with the window, before the title is
    // placed by the board's measures.
    board->setScaleY(1.2f * heightScale());
    addPicture(this, title, board->position() + Point{0, board->height() / 2});
    addStretchedPicture(this, "com_text_back.png", windowAt(0.5f, 0.48f));
    addText(this, langText(message), windowAt(0.5f, messageHeight), {.color = palette::kBrown});
}

void giftDetailUIView::addResource(std::string_view picture, Text name, int amount, Point at) {
    addPicture(this, picture, at);
    addText(this, concat(langText(name), " : ", amount), at + windowAt(0.04f, 0),
            {.color = palette::kBrown, .anchor = anchor::kLeft});
}

void giftDetailUIView::addItems(Row gift) {
    const std::vector<int> ids = UtilTools::ConvertStringToIntVector(gift.text(GiftPack::Items));
    const std::vector<int> counts = UtilTools::ConvertStringToIntVector(gift.text(GiftPack::ItemCounts));
    // The two lists run in parallel, and the counts may be shorter. With ids {11, 12, 13} and
    // counts {5, 0}, the first icon is marked 5 and the other two get no number.
    for (std::size_t place = 0; place < ids.size(); ++place) {
        const std::optional<ItemInfo> item = ObjectManager::getItemInfoById(ids[place]);
        // An unknown id leaves a gap in the line, because the position follows from place and not
        // from the number of icons drawn.
        if (!item) continue;
        // Place 0 lies at 0.21 of the window width and place 2 at 0.21 + 0.29 = 0.5.
        const Point at = windowAt(0.21f + 0.145f * static_cast<float>(place), 0.42f);
        const Size size = addItemIcon(this, *item, at, {.scale = 0.8f, .frameScale = 1})->contentSize();
        if (place >= counts.size() || counts[place] <= 0) continue;
        addBitmapText(this, std::to_string(counts[place]), "n_largeWhite.fnt", at + size.at(0.4f, -0.4f),
                      {.anchor = anchor::kTopRight});
    }
}
