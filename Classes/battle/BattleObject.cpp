/*
 * Keeps a fighter's data for the whole fight apart from its state in the current round.
 */
#include "battle/BattleObject.h"

#include "core/FigurePicture.h"
#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"

void BattleObject::SetData(const cFObjectData& data, bool monster) {
    mData = data;
    // Monsters and heroes have separate tables, so the flag must match the origin of the id.
    mPicture = monster ? findRow(TableId::FightMonster, data.tableId).text(FightMonster::Picture)
                       : findRow(TableId::HeroAttr, data.tableId).text(HeroAttr::Picture);
}

void BattleObject::SetRoundInfo(const cFObjectInfo& state) {
    // Replaces the whole state, with empty lists, so nothing of the last round remains.
    mState = {state.hp, state.maxHp, state.mp, state.maxMp, state.fightDistance, state.attackSpeed, {}, {}, {}};
    for (const cFObjectInfo::Impact& impact : state.impacts) {
        mState.impacts.emplace_back(impact.impactId);
        // Changes of 0 and -5 give two impacts but a single entry here.
        if (impact.hpChange != 0) mState.hpChanges.push_back(impact.hpChange);
        if (impact.mpChange != 0) mState.mpChanges.push_back(impact.mpChange);
    }
}

void BattleObject::CleanUp() {
    mState = {};
    mDead = false;
}

std::string BattleObject::GetSmallIcon() const {
    return markerPicture(mPicture);
}

std::string BattleObject::GetBody() const {
    return bodyPicture(mPicture);
}
