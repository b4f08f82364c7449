/*
 * Binds a skill to its table row, from which the texts and the top-level test are then read.
 */
#include "data/object/ObjectSkill.h"

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/object/ObjectHero.h"

bool ObjectSkill::SetTableId(int skillId) {
    mTableId = skillId;
    mRow = findRow(TableId::Skill, skillId);
    // On failure the new id and the missing row stay, while the level keeps its former value.
    if (!mRow) return false;
    mLevel = mRow.integer(SkillColumn::Level);
    return true;
}

Row ObjectSkill::GetNextLevelData() const {
    // The next level is the next id: skill 101 looks up row 102. Unbound, the id of -1 would
    // otherwise lead to row 0.
    return mRow ? findRow(TableId::Skill, mTableId + 1) : Row();
}

void ObjectSkill::SetOwner(ObjectHero* hero) {
    mOwner = hero;
}

std::string ObjectSkill::GetName() const {
    return mRow.text(SkillColumn::Name);
}

std::string ObjectSkill::GetDesc() const {
    return mRow.text(SkillColumn::Description);
}

std::string ObjectSkill::GetIcon() const {
    return mRow.text(SkillColumn::Icon);
}

bool ObjectSkill::IsTop() const {
    return mRow.integer(SkillColumn::Level) == kTopBookLevel;
}
