// The master school, which teaches the levels of a skill that books cannot, for wood and materials.
#pragma once

#include "core/table/Row.h"
#include "ui/base/WorkshopPage.h"

class ObjectHero;
class ObjectSkill;

class HeroMasterSchoolUIViewHandle final : public WorkshopPage {
public:
    using WorkshopPage::WorkshopPage;

    void bind(engine::Bindings& layout) override;
    void MasterSchoolUpdate();

private:
    void showMaterials(Row nextLevel);
    void ShowSelectLayer() override;
    void addRow(RowList& list, std::size_t row, const ObjectHero& hero);
    void itemInfoCallBack(ObjectSkill* skill);
    void onButtonSkillLeveUp();

    engine::RefPtr<engine::SystemLabel> mSkilldesc;
    engine::RefPtr<engine::SystemLabel> mSkillNextdesc;
};
