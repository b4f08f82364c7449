// The smith, who raises a piece of equipment to its next grade for wood and materials.
#pragma once

#include <array>

#include "core/table/Row.h"
#include "ui/base/WorkshopPage.h"

class Item;

class HeroIronsmithUIViewHandle final : public WorkshopPage {
public:
    using WorkshopPage::WorkshopPage;

    void bind(engine::Bindings& layout) override;
    void IronsmithUpdate();

private:
    using AttributeLabels = std::array<engine::RefPtr<engine::SystemLabel>, 9>;

    void showEquip(Stage stage, const Item* item);
    void showMaterials(Row recipe);
    void ShowSelectLayer() override;
    void addRow(RowList& list, std::size_t row, Item& item);
    void itemInfoCallBack(Item* item);
    void onButtonEquipLeveUp();

    AttributeLabels mEquipDesc;
    AttributeLabels mEquipNextDesc;
};
