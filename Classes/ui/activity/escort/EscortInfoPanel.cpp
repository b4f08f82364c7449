/*
 * Writes one escort's details into the labels of the panel and sets whether it can be robbed.
 * open() copies everything it shows, so the texts stay as they were until the next open(). Between
 * calls only the owner is kept, and escort() looks the escort up again by it.
 */
#include "ui/activity/escort/EscortInfoPanel.h"

#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/ConfigKey.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/QuJingData.h"
#include "engine/widget/Menu.h"
#include "framework/Compose.h"
#include "ui/element/TimeText.h"

void EscortInfoPanel::bind(engine::Bindings& layout) {
    layout.member("mNodeshiZheXinxi", mNodeshiZheXinxi);
    mCard.bind(layout);
    layout.member("mShiZheLevel", mShiZheLevel);
    layout.member("mShiZheZhuRen", mShiZheZhuRen);
    layout.member("mShiZheTime", mShiZheTime);
    layout.member("mShiZheJiangLi", mShiZheJiangLi);
    layout.member("mShiZheLJNum", mShiZheLJNum);
    layout.member("mShiZheLJGet", mShiZheLJGet);
    layout.member("mShiZheLJBtn", mShiZheLJBtn);
}

void EscortInfoPanel::open(const QuJingPlayerData& escort, bool isOwn) {
    mOwner = escort.owner;

    mCard.show(QuJingData::getTableDataById(escort.envoyId));
    mShiZheLevel->setText(langText(Text::EscortOwnerLevel, escort.level));
    mShiZheZhuRen->setText(langText(Text::EscortOwner, escort.ownerName));
    mShiZheTime->setText(langText(Text::EscortTimeLeft, clockText(escort.countdown)));
    mShiZheJiangLi->setText(langText(Text::EscortAward, escort.awardWood, escort.awardExp));
    mShiZheLJGet->setText(langText(Text::EscortRobGain, escort.robWood, escort.robExp));
    // The limit comes from the configuration table. Without that row the whole line is left empty,
    // instead of showing a count with no limit.
    const Row limit = findRow(TableId::Config, ConfigKey::EscortRobbedLimit);
    mShiZheLJNum->setText(limit ? langText(Text::EscortTimesRobbed, escort.timesRobbed, limit.integer(Config::Value))
                                : "");
    // The player's own escort cannot be robbed, so its button is greyed.
    setAvailable(mShiZheLJBtn, !isOwn, palette::kGrey);
}

void EscortInfoPanel::cover(bool covered) {
    // Works on the menu that holds the rob button, so other items in that menu are blocked too.
    // The button's own state from open() is not touched.
    if (auto* buttons = dynamic_cast<engine::Menu*>(mShiZheLJBtn->parent())) buttons->setEnabled(!covered);
}

const QuJingPlayerData* EscortInfoPanel::escort() const {
    return quJingData().findPlayerDataByData(mOwner);
}
