// Shares the player's free bear points out among the heroes. Nothing is sent before OK.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Handle.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "framework/UI.h"
#include "ui/element/RowList.h"

class ObjectHero;

class LoadDistributeUI final : public UI {
public:
    LoadDistributeUI() : UI({.className = "LoadDistributeUI", .mutexGroup = 2}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

// Keeps a working copy of the heroes' points in mShares and the points still to be given in
// mPointsLeft, while the list is built row by row through addRow.
class LoadDistributeUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    struct Share {
        Handle<ObjectHero> hero;
        int held = 0;
        int most = 0;
        int added = 0;
        // Worked out once, when the Share is made, from held and most, which must therefore stay
        // declared above it: held 3 with most 5 gives true, held 5 with most 5 gives false. A
        // later change to added does not renew it.
        bool plusEnabled = held != most;
        // Null until its row has been built.
        engine::WeakRef<engine::BitmapLabel> pointLabel = {};
        engine::WeakRef<engine::BitmapLabel> addedLabel = {};
        engine::WeakRef<engine::MenuItem> plus = {};
        engine::WeakRef<engine::MenuItem> minus = {};

        // The hero's total with the unsent points counted in: held 3 and added 2 give 5, and
        // neither field changes.
        int points() const { return held + added; }
    };

    void bind(engine::Bindings& layout) override;

    void addRow(RowList& list, std::size_t row);
    void showShare(const Share& share);
    void showPoints();

    void addCallBack(std::size_t row);
    void subCallBack(std::size_t row);
    void movePoints(Share& share, int points);
    void checkEnablePoint(bool enable);
    void onButtonOK();

    engine::RefPtr<engine::BitmapLabel> mLoadPointLeft;

    int mPointsLeft = 0;
    std::vector<Share> mShares;
    engine::RefPtr<RowList> mList;
};

using LoadDistributeUIViewLoader = ViewLoader<LoadDistributeUIView>;
