/*
 * Turns each update event that carries arguments into a new TipView on the running scene. The
 * first argument is the text; a second equal to kConnecting selects the indicator instead, and the
 * text is then not shown. Nothing keeps track of the tips, so each ends its own life through an
 * action.
 */
#include "ui/town/TipUi.h"

#include "core/EventArguments.h"
#include "engine/action/Actions.h"
#include "framework/Compose.h"
#include "framework/SceneManger.h"

using namespace engine;
using namespace engine::action;

namespace {

constexpr int kZOrder = 99'999;

void popUp(const tGameEventData& event) {
    if (event.args.empty()) return;
    auto* tip = make<TipView>();
    tip->setZOrder(kZOrder);
    SceneManger::GetSingleton()->AddChildToScene(tip, false);
    if (event.text(1) == argument::kConnecting) {
        tip->showConnecting();
    } else {
        tip->showTip(event.text(0));
    }
}

}  // namespace

void TipUi::CareEvent() {
    // Tips come only with their texts, in the update event.
    on(GAME_EVENT_TIP_SHOW, [](const tGameEventData&) {});
    on(GAME_EVENT_TIP_UPDATA, popUp);
}

void TipView::showTip(std::string_view text) {
    Sprite* box = addPicture(this, "tipdlg.png", windowAt(0.5f, 0.5f));
    addText(box, text, box->contentSize().center(), {.size = 30, .color = palette::kGreen});
    // The action runs on the box, but its last step removes the whole view, 1.2 seconds after the
    // start (0.3 + 0.2 + 0.5 + 0.2).
    box->runAction(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.2f, 1), moveTo(0.5f, windowAt(0.5f, 0.65f)), delay(0.2f),
                            call([this] { removeFromParent(); })));
}

void TipView::showConnecting() {
    addPicture(this, "connect_back.png", windowAt(0.5f, 0.5f));
    runAction(sequence(delay(1), removeSelf()));
}
