// The selected piece of equipment in detail: what it adds, what it is made from, what it can become and where it drops.
#pragma once

#include <array>

#include "core/table/Columns.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SystemLabel.h"
#include "framework/UI.h"

class Item;

class EquipmentInspectUI final : public UI {
public:
    EquipmentInspectUI() : UI({.className = "EquipmentInspectUI", .mutexGroup = 2}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

// Takes its subject from dataPool() and not from an argument, so the selection must be set before
// the screen is shown. With a null selection a redraw leaves the labels as they were.
class EquipmentInspectUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    // The length of this list sets the size of mAttributes, and bind asks the layout for each
    // name, so a name added here needs its label in the layout.
    static constexpr std::array kAttributeNames{"mEquipAtta", "mEquipDef", "mEquipMP",    "mEquipAgi", "mEquipInt",
                                                "mEquipHP",   "mEquipStr", "mEquipGuard", "mEquipVal"};

    void bind(engine::Bindings& layout) override;

    void showDropPlace(const Item& item);
    void showPiece(const Item& item);
    void showAttributes(const Item& item);
    void showMaterials(const Item& item);
    void showProducts(const Item& item);

    void onButtonCompose();
    void onButtonGetEquip();

    engine::RefPtr<engine::SystemLabel> mEquipmentName;
    engine::RefPtr<engine::SystemLabel> mEquipmentDesc;
    engine::RefPtr<engine::Sprite> mEquipmentPos;
    // Only their positions are used, to place the material buttons.
    std::array<engine::RefPtr<engine::Sprite>, kRecipeMaterialCount> mPartPos;
    // Filled in order, whatever their names say.
    std::array<engine::RefPtr<engine::SystemLabel>, kAttributeNames.size()> mAttributes;
    engine::RefPtr<engine::Node> mGetEquipNode;

    // Parent of the material buttons and the product grid. Each redraw renews it, so nothing that
    // must last belongs in it.
    engine::RefPtr<engine::Node> mContainer;
};

using EquipmentInspectUIViewLoader = ViewLoader<EquipmentInspectUIView>;
