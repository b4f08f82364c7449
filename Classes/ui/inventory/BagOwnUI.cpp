/*
 * Shows one page of the player's item bag at a time and sends the request to use a tool. mPage
 * decides both which items are listed and which page button is marked, and the page buttons change
 * it through turnTo. A redraw collects the items afresh with itemsOn and builds a new list from
 * them; using a tool changes nothing here by itself, so the list waits for the next update.
 */
#include "ui/inventory/BagOwnUI.h"

#include <algorithm>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/item/SelfBagData.h"
#include "engine/base/Log.h"
#include "framework/Compose.h"
#include "net/SendLogicPacket.h"
#include "ui/element/ItemIcon.h"

using namespace engine;

namespace {

constexpr RowList::Shape kList{.corner = {0.05f, 0.182f}, .height = 0.52f, .rowHeight = 0.175f};
constexpr float kButtonScale = 0.65f;
constexpr float kFrameOverhang = 0.2f;

bool itemCanUse(const Item* item) {
    return item->Rule(RULE::CanUse);
}

// Keeps the items of one type and moves the usable ones to the front, with the order otherwise
// unchanged: of a, b, c, d with b and d usable, the result is b, d, a, c. Handles are returned
// because rows and buttons may outlast the items.
std::vector<Handle<Item>> itemsOn(ItemType page) {
    std::vector<Item*> items = bagData().getItems(EM_ITEM_CONTAINER_TYPE::ItemBag);
    std::erase_if(items, [page](const Item* item) { return item->GetTableType() != page; });
    std::stable_partition(items.begin(), items.end(), itemCanUse);
    return handlesTo(items);
}

void useCallBack(const Item* tool) {
    // The tool may be gone since the row was drawn; then nothing is sent, but the click is still
    // heard.
    if (tool) SendLogicPacket::UseItem(tool);
    SoundSystem::playClickEffect();
}

void addRow(RowList& list, std::size_t row, Item& item) {
    const Point point = list.addRowFrame(row);
    Node* rows = list.container();
    Sprite* icon = addItemIcon(rows, item, point + windowAt(-0.28f, 0));
    Sprite* frame = addCentredPicture(icon, "equipmentBK.png");
    // The frame is a child of the icon and is fitted to its width, then made larger by a fixed
    // addition to the scale. An icon 80 wide and a frame 100 wide give 0.8 + 0.2 = 1, so the frame
    // stands 10 out on either side.
    frame->setScale(icon->width() / frame->width() + kFrameOverhang);

    addText(rows, item.GetName(), point + windowAt(-0.18f, 0.045f), {.color = palette::kLime, .anchor = anchor::kLeft});
    addText(rows, item.GetInfo(), point + windowAt(-0.18f, -0.02f),
            {.size = 20, .anchor = anchor::kLeft, .box = windowPart(0.53f, 0.08f)});
    addText(rows, concat(langText(Text::Count), ": ", item.GetCount()), point + windowAt(-0.18f, -0.05f),
            {.color = palette::kGold, .anchor = anchor::kLeft});

    // Both tests are needed: a card or a book may be marked usable too, yet it gets no button
    // here.
    if (item.GetTableType() != ItemType::Tool || !itemCanUse(&item)) return;
    addCaptionedButton(
        list.menu(), "n_use_text.png", point + windowAt(0.28f, -0.04f), [tool = Handle(&item)] { useCallBack(tool); },
        kButtonScale);
}

}  // namespace

void BagOwnUI::CareEvent() {
    showOn(GAME_EVENT_BAGOWN_SHOW);
    updateOn(GAME_EVENT_BAGOWN_UPDATA);
}

void BagOwnUI::OnCreate() {
    loadLayout<BagOwnUIViewLoader>("BagOwn.ccbi", "BagOwnUIView");
}

void BagOwnUIView::bind(Bindings& layout) {
    layout.member("mMainStatus", mMainStatus);
    layout.member("mExperienceCard", mExperienceCard);
    layout.member("mSkillCard", mSkillCard);
    layout.member("mTools", mTools);
    layout.menu("onButtonExperienceCard", [this] { turnTo(ItemType::ExperienceCard); });
    layout.menu("onButtonSkillCard", [this] { turnTo(ItemType::SkillBook); });
    layout.menu("onButtonTools", [this] { turnTo(ItemType::Tool); });
}

void BagOwnUIView::onDataUpdate(bool redraw) {
    // Comes before the test, so the status bar also receives updates that do not redraw the list.
    mMainStatus->onDataUpdate(redraw);
    if (!redraw) return;
    markPageButton(*mExperienceCard, ItemType::ExperienceCard);
    markPageButton(*mSkillCard, ItemType::SkillBook);
    markPageButton(*mTools, ItemType::Tool);

    const auto items = itemsOn(mPage);
    discard(mList);
    // The row builder holds its own copy of the handles, since the local list is gone once this
    // method returns. An item that no longer exists leaves its row blank.
    mList = addChild(RowList::create(kList, items.size(), [items](RowList& list, std::size_t row) {
        if (Item* item = items[row]) addRow(list, row, *item);
    }));
}

void BagOwnUIView::turnTo(ItemType page) {
    if (page != mPage) pushEvent(GAME_EVENT_BAGOWN_UPDATA);
    // Must be set before onDataUpdate, which reads it for the list and for the marked button. A
    // tap on the page already shown sends no event but still redraws.
    mPage = page;
    SoundSystem::playClickEffect();
    onDataUpdate(true);
}

void BagOwnUIView::markPageButton(MenuItem& button, ItemType page) const {
    button.setNormalImage(page == mPage ? "n_button_seledBig.png" : "n_home_button.png");
}
