// What the smith and the master school have in common: something is chosen from a list and shown beside what it will
// become, above the wood and the materials that this takes.
#pragma once

#include <array>
#include <string>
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

    // Shows the page with no wood or materials on it, and no grade marks on the layout's pictures of the subject.
    void showEmptyPage();
    // The layout's pictures of the subject: hidden, or shown as the layout has them, or showing the subject itself.
    void hideSubjects();
    void showLayoutPicture(Stage stage);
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
    // The subject lies over the page's select button, and what it becomes just beneath the subject's depth.
    static constexpr int kSubjectZ = 100;

    virtual void ShowSelectLayer() = 0;
    engine::Sprite& placeOf(Stage stage) const;
    static std::size_t index(Stage stage);

    engine::RefPtr<engine::Layer> mLayer;
    engine::RefPtr<engine::Sprite> mPos;
    engine::RefPtr<engine::Sprite> mPosNext;
    engine::RefPtr<engine::SystemLabel> mWood;
    std::array<engine::RefPtr<engine::Sprite>, kMaterialSlots> mSlots;

    struct Look {
        std::string picture;
        float scale = 1;
    };
    std::array<Look, 2> mLayoutLooks;
    std::array<engine::RefPtr<engine::Sprite>, 2> mGradeMarks;
    engine::RefPtr<engine::Node> mMaterials;
    bool mMaterialsSuffice = true;
};
