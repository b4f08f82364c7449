// One skill of one hero, bound to its row of Skill.tab.
#pragma once

#include <string>

#include "core/table/Row.h"
#include "data/object/ObjectFactory.h"

class ObjectHero;

class ObjectSkill final : public Object {
public:
    static constexpr OBJECT_TYPE kType = OBJECT_TYPE::Skill;
    using Factory = ObjectFactoryOf<ObjectSkill>;

    static constexpr int kTopBookLevel = 4;
    static constexpr int kTopLevel = 7;

    explicit ObjectSkill(X_GUID guid) : Object(kType, guid) {}

    // Whether the table has such a skill.
    bool SetTableId(int skillId);
    int GetTableId() const { return mTableId; }
    Row GetTableData() const { return mRow; }
    // The row of this skill one level higher; missing when there is none.
    Row GetNextLevelData() const;

    unsigned GetSkillIndex() const { return mIndex; }
    void SetSkillIndex(unsigned index) { mIndex = index; }
    ObjectHero* GetOwner() const { return mOwner; }
    void SetOwner(ObjectHero* hero);

    int GetLevel() const { return mLevel; }
    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetIcon() const;
    // As high as skill books can take it; the master school teaches the rest.
    bool IsTop() const;
    int getSucessRate() const { return 100; }

private:
    int mTableId = -1;
    int mLevel = 1;
    Row mRow;
    unsigned mIndex = ~0u;
    Handle<ObjectHero> mOwner;
};
