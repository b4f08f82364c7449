// Every piece of equipment of one kind, in a grid: those that the player owns with their number, the others darkened.
#pragma once

#include "data/item/ItemEquip.h"
#include "framework/UI.h"
#include "ui/element/PagedGrid.h"

class EquipmentAllUI final : public UI {
public:
    EquipmentAllUI() : UI({.className = "EquipmentAllUI"}) {}

    EquipSubClass kind = EquipSubClass::Normal;
    int rememberedPage = 0;

private:
    void CareEvent() override;
    void OnCreate() override;
};

class EquipmentAllUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    void chooseKind(EquipSubClass kind);

    engine::RefPtr<PagedGrid> mGrid;
};

using EquipmentAllUIViewLoader = ViewLoader<EquipmentAllUIView>;
