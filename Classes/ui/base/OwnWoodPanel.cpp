/*
 * Fills the panel of the player's own wood from the shared wood data. A full update draws the
 * defenders, the values and the countdowns; the countdowns can also be refreshed alone, without
 * rebuilding the board. Changes made on the board go straight to the server.
 */
#include "ui/base/OwnWoodPanel.h"

#include "data/DataPool.h"
#include "data/activity/WoodsData.h"
#include "data/object/ObjectHero.h"
#include "net/SendLogicPacket.h"
#include "ui/element/Navigation.h"
#include "ui/element/TimeText.h"

using namespace engine;

namespace {

// The defenders' heads are framed by their quality.
constexpr TeamBoard::Look kDefendersLook{.headScale = 1, .headPriority = 10, .frame = FrameBy::Quality};

// A wood hero, such as a guardian, is not opened for inspection.
void openHero(ObjectHero& hero) {
    if (!hero.isWoodHero()) inspect(hero);
}

// The whole team is sent after a rearrangement, not just the heroes that moved.
void sendDefenders(const std::vector<ObjectHero*>& heroes) {
    SendLogicPacket::SetWoodMatrixHeros(guidsOf(heroes));
}

}  // namespace

void OwnWoodPanel::bind(Bindings& layout, std::function<void()> onEmptyPlace) {
    layout.member("mLayerPVP", mLayerPVP);
    layout.member("mPVPLevel", mPVPLevel.caption);
    layout.member("mPVPHP", mPVPHP.caption);
    layout.member("mPVPDef", mPVPDef.caption);
    layout.member("mPVPCre", mPVPCre.caption);
    layout.member("mPVPTotal", mPVPTotal.caption);
    layout.member("mPVPCd", mPVPCd.caption);
    layout.member("mPVPProtectedCd", mPVPProtectedCd.caption);
    layout.member("mButtonLevelupLabel", mButtonLevelupLabel.caption);
    layout.member("mButtonLevelupSprite", mButtonLevelupSprite);

    // The places are needed only to attach the board, so the panel does not keep them.
    TeamBoard::Places places;
    layout.members("mPos", places);
    mDefenders.attach(
        places, {.emptyPlaceTapped = std::move(onEmptyPlace), .heroTapped = openHero, .rearranged = sendDefenders},
        kDefendersLook);
}

void OwnWoodPanel::UpdateSelfWoodData() {
    mDefenders.show(pointersTo(woodsData().own.defenders));
    updateValues();
    updateCountdowns();
}

void OwnWoodPanel::updateValues() {
    const SelfWoodData& wood = woodsData().own;
    mPVPLevel.heroAdditionalValue(std::to_string(wood.level));
    mPVPCre.heroAdditionalValue(std::to_string(wood.production));
    mPVPTotal.heroAdditionalValue(concat(wood.storedWood, "/", wood.capacity));
    // Without a guardian its health and defence keep their last text; the values above do not
    // depend on it.
    if (!wood.guardian) return;
    mPVPHP.heroAdditionalValue(std::to_string(wood.guardian->GetHP()));
    mPVPDef.heroAdditionalValue(std::to_string(wood.guardian->GetPhysicDefence()));
}

// Runs every second even while the panel is hidden, so it touches only texts and one picture.
void OwnWoodPanel::updateCountdowns() {
    const SelfWoodData& wood = woodsData().own;
    // A time that has run out reads as a plain 0, not as a formatted time. The raid's cooldown is
    // written by minutesText(), the protection by clockText().
    mPVPCd.heroAdditionalValue(wood.robCooldown > 0 ? minutesText(wood.robCooldown) : "0");
    mPVPProtectedCd.heroAdditionalValue(wood.protectionTime > 0 ? clockText(wood.protectionTime) : "0");
    mButtonLevelupSprite->setPicture(wood.upgrading ? "woodleveling.png" : "upgradeText.png");
    // Once the upgrade is over, its time stays as it was last written.
    if (wood.upgrading) mButtonLevelupLabel.heroAdditionalValue(clockText(wood.upgradeCountdown));
}
