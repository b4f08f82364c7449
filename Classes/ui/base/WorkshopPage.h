// What the smith and the master school have in common: something is chosen from a list and shown beside what it will
// become, above the wood and the materials that this takes.
#pragma once

#include <array>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "ui/base/HeroBaseActivityUIViewHandle.h"
#include "ui/element/RowList.h"

class WorkshopPage : public HeroBaseActivityUIViewHandle {
public:
    using HeroBaseActivityUIViewHandle::HeroBaseActivityUIViewHandle;

    void SetLayerDisable() final;

protected:
    static constexpr std::size_t kMaterialSlots = 5;
    static constexpr float kIconScale = 0.8f;

    enum class Stage { Present, Next };

    // The members are named after the subject: "Equip" gives mLayerEquip, mEquipPos, mEquipButton1 and so on.
    void bindWorkshop(engine::Bindings& layout, std::string_view subject, std::string_view selectPicture);

    // Shows the page without materials or wood.
    void showEmptyPage();
    // Takes the pictures of the subject and of what it becomes off the page.
    void clearSubjects();
    void showSubject(Stage stage, std::string_view icon, int grade = 0);
    void showWoodCost(int wood);
    // Grey when the bags hold too few; null for an item that no table has.
    engine::Sprite* showMaterial(std::size_t slot, int itemId, int needed);
    // Whether every material on the page suffices; if not, a tip says so.
    bool checkMaterials() const;

    // The list to choose from.
    RowList& openList(std::size_t rows);
    static engine::Point rowPoint(const RowList& list, std::size_t row);

private:
    virtual void ShowSelectLayer() = 0;

    engine::RefPtr<engine::Layer> mLayer;
    engine::RefPtr<engine::Sprite> mPos;
    engine::RefPtr<engine::Sprite> mPosNext;
    engine::RefPtr<engine::SystemLabel> mWood;
    std::array<engine::RefPtr<engine::Sprite>, kMaterialSlots> mSlots;

    engine::RefPtr<engine::Node> mSubjects;
    engine::RefPtr<engine::Node> mMaterials;
    bool mMaterialsSuffice = true;
};
