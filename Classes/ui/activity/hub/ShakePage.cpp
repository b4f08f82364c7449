/*
 * Leads the player through calling the goddess: introduction, shaking, waiting and the goddess
 * herself. The step is kept in the hub's screen; updateShakeData corrects it against the current
 * data, showStep makes one of the four parts visible, and the page is then presented. While the
 * countdown runs, update refreshes the time and the count. Shaking again resets the time and count
 * and returns to the introduction.
 */
#include "ui/activity/hub/ShakePage.h"

#include <algorithm>

#include "app/Game.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/platform/SdkHandler.h"
#include "core/table/ConfigKey.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/HuoDongData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/PlayerData.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "server/Common/FixedText.h"
#include "ui/activity/cheeseActivityUI.h"
#include "ui/element/TimeText.h"

using namespace engine;

namespace {

// Used for the summary when the configuration gives no value.
constexpr int kUsualShakeSeconds = 60;
constexpr std::size_t kLongestShareText = 10'239;

}  // namespace

void ShakePage::bind(Bindings& layout) {
    layout.member("mNodePosShake", mNodePosShake);
    layout.member("mShakeTitle", mShakeTitle);
    layout.member("mShakeIntroduce", mShakeIntroduce);
    layout.member("mShakeSprite", mShakeSprite);
    layout.member("mShakeTime", mShakeTime);
    layout.member("mShakeCount", mShakeCount);
    layout.member("mShakePopu", mShakePopu);
    layout.member("mShakeMidLabel", mShakeMidLabel);
    mGoddess.bind(layout);
    layout.menu("onButtonGotoShake", [this] { onButtonGotoShake(); });
    layout.menu("onButtonShakeShowResult", [] { SendLogicPacket::RockHer(huoDongData().getShakeNum()); });
    layout.menu("onButtonGoddess1", SendLogicPacket::SetGoddessMatrix);
    layout.menu("onButtonGoddess2", [this] { onButtonGoddess2(); });
    layout.menu("onButtonShare", onButtonShare);
}

void ShakePage::show() {
    const std::vector<HuoDong*> shakes = huoDongData().getHuoDongs(EM_HUODONG_TYPE::Shake);
    // A single shake in the Unknown state holds the page back, as does an empty list; the page is
    // then neither changed nor presented.
    if (shakes.empty() || std::ranges::count(shakes, HuoDongState::Unknown, &HuoDong::getState) > 0) return;
    updateShakeData();
}

void ShakePage::update() {
    if (huoDongData().shakeCountdownRunning) updateShakeLayer();
}

void ShakePage::updateShakeData() {
    if (!hub().screen()) return;
    // A reference, so a corrected step is stored in the screen and holds for the next show.
    ShakeStep& step = hub().screen()->shakeState;
    // The goddess step needs a goddess, so without one it falls back to the introduction. This is
    // tested first, and the second branch can't undo it in the same call. Otherwise a player who
    // can't shake is sent to the goddess, whatever step was asked for.
    if (step == ShakeStep::Goddess && playerData().goddessHero.isNone()) {
        step = ShakeStep::Introduction;
    } else if (!huoDongData().canShake()) {
        step = ShakeStep::Goddess;
    }
    showStep(step);
    hub().present(*mNodePosShake);
}

void ShakePage::showStep(ShakeStep step) {
    // Relies on Introduction being the first step and Goddess the last. A new step has to lie
    // between them, or it would be dropped here.
    if (step < ShakeStep::Introduction || step > ShakeStep::Goddess) return;
    mShakeIntroduce->setVisible(step == ShakeStep::Introduction);
    mShakeSprite->setVisible(step == ShakeStep::Shaking);
    mShakePopu->setVisible(step == ShakeStep::Waiting);
    mGoddess.setVisible(step == ShakeStep::Goddess);

    switch (step) {
        case ShakeStep::Introduction: break;
        case ShakeStep::Shaking:
            // Shaking turns readiness on and the goddess step turns it off; the other two steps
            // leave it as it is.
            huoDongData().ShakeReady(true);
            mShakeTitle->setPicture("shake_GoddessShake.png");
            updateShakeLayer();
            break;
        case ShakeStep::Waiting: updateWaitLayer(); break;
        case ShakeStep::Goddess:
            huoDongData().ShakeReady(false);
            mShakeTitle->setPicture("shake_GoddessInfoText.png");
            mGoddess.update();
            break;
    }
}

void ShakePage::updateShakeLayer() {
    mShakeTime->setText(minutesText(huoDongData().getShakeTime()));
    mShakeCount->setText(std::to_string(huoDongData().getShakeNum()));
}

void ShakePage::updateWaitLayer() {
    const int seconds = configValue(ConfigKey::ShakeSeconds, kUsualShakeSeconds);
    mShakeMidLabel->setText(langText(Text::ShakeSummary, seconds, huoDongData().getShakeNum()));
}

void ShakePage::onButtonGotoShake() {
    // Only a request: updateShakeData may still replace this step if the player can't shake.
    if (hub().screen()) hub().screen()->shakeState = ShakeStep::Shaking;
    updateShakeData();
}

void ShakePage::onButtonGoddess2() {
    logInfo("Goddess button2");
    // Passing this page brings the answer to dialogDidClick.
    askQuestion(&hub(), langText(Text::ConfirmShakeAgain), this);
}

void ShakePage::dialogDidClick(int, ModalDialogView* dialog) {
    if (hub().screen()) {
        hub().screen()->shakeState = ShakeStep::Introduction;
        // The time and count are reset before updateShakeData, which picks the step from this data
        // and would otherwise judge by the old shake.
        huoDongData().resetShakeTime();
        huoDongData().setShakeNum(0, true);
        updateShakeData();
    }
    // The dialog closes even when there is no screen to reset.
    dialog->closeDialogView();
}

void ShakePage::onButtonShare() {
    const ObjectHero* goddess = objectManager().find<ObjectHero>(playerData().goddessHero);
    // Without a goddess there is nothing to name in the text, so nothing is shared.
    if (!goddess) return;
    const std::string text = langText(Text::ShareGoddess, goddess->GetName(), Game::sm_SelectServer,
                                      Game::getSelectServerName(), playerData().getName(), langText(Text::ShareLink));
    // The text must be stored first, because shareWeiBo is given no argument.
    SdkHandler::shareInfo = utf8Prefix(text, kLongestShareText);
    SdkHandler::shareWeiBo();
}
