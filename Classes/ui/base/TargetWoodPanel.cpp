/*
 * Shows another player's wood, for a raid or for revenge: its defenders, its wood and its
 * guardian's strength. Both uses share this code and differ only in the names bound from the
 * layout. The target comes from the shared wood data, so that must be filled before an update.
 */
#include "ui/base/TargetWoodPanel.h"

#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/WoodsData.h"
#include "data/object/ObjectHero.h"
#include "framework/Compose.h"
#include "framework/widget/HeroHeadIcon.h"
#include "ui/element/HeroHead.h"

using namespace engine;

namespace {

// The guardian is known by its table id and takes its picture, frame and level from its own
// object. Other defenders have just an id, a quality and a level to draw from.
HeroHeadIcon* headOf(const cRobWoodData::Defender& defender) {
    const ObjectHero* guardian = woodsData().targetGuardian;
    if (guardian && guardian->GetTableID() == defender.tableId) {
        return HeroHeadIcon::createWithFile(guardian->GetHeadIcon(), shownFrameOf(*guardian, FrameBy::Quality),
                                            guardian->GetLevel(), {});
    }
    return HeroHeadIcon::createWithFile(ObjectHero::getIconById(defender.tableId), defender.quality, defender.level,
                                        {});
}

}  // namespace

// The purpose is part of each name: Rob gives mLayerRob, mRobLevel and mRobPos.
void TargetWoodPanel::bind(Bindings& layout, std::string_view purpose) {
    layout.member(concat("mLayer", purpose), mLayer);
    layout.member(concat("m", purpose, "Level"), mLevel);
    layout.member(concat("m", purpose, "HP"), mHP.caption);
    layout.member(concat("m", purpose, "Def"), mDef.caption);
    layout.member(concat("m", purpose, "Wood"), mWood.caption);
    layout.members(concat("m", purpose, "Pos"), mPlaces);
}

void TargetWoodPanel::UpdateOtherDefWoodData() {
    updateDefenders();
    mWood.heroAdditionalValue(std::to_string(woodsData().target.wood));
    const ObjectHero* guardian = woodsData().targetGuardian;
    // The wood has been written by now; level, health and defence keep their old text without a
    // guardian.
    if (!guardian) return;
    mLevel->setText(langText(Text::TargetWoodLevel, woodsData().target.level));
    mHP.heroAdditionalValue(std::to_string(guardian->GetHP()));
    mDef.heroAdditionalValue(std::to_string(guardian->GetPhysicDefence()));
}

void TargetWoodPanel::updateDefenders() {
    // The first place stands for all: the heads share its parent and lie one step above it.
    renew(mHeads, mPlaces.front()->parent(), mPlaces.front()->zOrder() + 1);
    for (std::size_t place = 0; place < mPlaces.size(); ++place) {
        // Defenders and places match by index, so the target needs an entry for each place.
        const cRobWoodData::Defender& defender = woodsData().target.defenders[place];
        // A negative table id marks an empty place, while 0 still counts as a defender. The heads
        // are for looking at only, so touch is turned off.
        if (defender.tableId >= 0) addAt(mHeads, headOf(defender), mPlaces[place]->position())->setTouchable(false);
    }
}
