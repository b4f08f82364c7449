// The choice of what the selected hero wears, and a second pane with what it is advised to wear.
#pragma once

#include <array>
#include <tuple>

#include "data/rules/HeroUpgrade.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "framework/UI.h"
#include "framework/dialog/ModalDialogDelegate.h"
#include "ui/element/PagedGrid.h"
#include "ui/hero/EquipChoice.h"

class HeroEquipUI final : public UI {
public:
    HeroEquipUI() : UI({.className = "HeroEquipUI", .name = "selectequip", .mutexGroup = 2}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

// Joins the grid of pieces, the recommendations and the questions about them. It is the delegate
// of its own dialogs, and keeps that base private because it hands itself over from within.
class HeroEquipUIView final : public BaseView, private ModalDialogDelegate {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    // Must have run before the methods that use mGrid, which it creates.
    void startAfresh();
    void addPiece(const PagedGrid::Cell& cell);
    void updateEquipInfo();
    void loadRecommendEquip();
    void showRecommendations(bool show);
    void pointOutGuideStep();

    // Takes null for a piece that has gone, and then does no more than play the click.
    void itemInfoCallBack(ItemEquip* piece);
    void tryToCheck(ItemEquip& piece);
    void offerMoreBearPoints();
    void changeCheck(ItemEquip& piece);
    void onButtonOK();
    void onButtonChange();

    engine::RefPtr<engine::BitmapLabel> mHeroName;
    engine::RefPtr<engine::BitmapLabel> mEquiNum;
    engine::RefPtr<engine::BitmapLabel> mEquiBear;
    engine::RefPtr<engine::Node> mSelEquipNode;
    engine::RefPtr<engine::Node> mRecmdEquipNode;
    engine::RefPtr<engine::Sprite> mChangeText;
    // One place for each recommendation, with the same index; the size follows the type, so the
    // two can't drift apart.
    std::array<engine::RefPtr<engine::MenuItem>, std::tuple_size_v<HeroUpgrade::Recommendation>> mRecmt;

    Handle<ObjectHero> mHero;
    // The ticks live here and not in the grid, which can therefore be redrawn freely.
    EquipChoice mChoice;
    // Parent of the grid; it is renewed whenever the choice starts afresh.
    engine::RefPtr<engine::Node> mContent;
    engine::RefPtr<PagedGrid> mGrid;
    // Null until that pane is first shown.
    engine::RefPtr<engine::Node> mRecommendedIcons;
};

using HeroEquipUIViewLoader = ViewLoader<HeroEquipUIView>;
