// The arena's ladder: its leaders, whose heroes can be looked at, and the player among the rivals who can be
// challenged.
#pragma once

#include "engine/draw/BitmapLabel.h"
#include "framework/UI.h"
#include "framework/dialog/ModalDialogDelegate.h"
#include "ui/element/RowList.h"

class Competitor;

class RankListUI final : public UI {
public:
    RankListUI() : UI({.className = "RankListUI"}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

// The view is itself the delegate of the question it asks about a paid challenge. The inheritance
// is private, so just the view's own code can pass it on as one.
class RankListUIView final : public BaseView, private ModalDialogDelegate {
public:
    void onDataUpdate(bool redraw) override;
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void showLadder();
    void addLeader(Competitor& leader, engine::Point at);
    void addRival(Competitor& rival, engine::Point at);
    void createMySelf(engine::Point at);
    void updateTime();

    // Static, since it works from the leader alone and the button's callback need not hold the
    // view.
    static void detailCallBack(const Competitor* leader);
    void itemCallBack(Competitor* rival);

    engine::RefPtr<engine::BitmapLabel> mTiTle;
    engine::RefPtr<engine::BitmapLabel> mInfo;

    // Replaced as a whole by showLadder.
    engine::RefPtr<RowList> mList;
    // Lies inside mList's container and is made anew with it by createMySelf. Null until the first
    // redraw.
    engine::RefPtr<engine::Label> mCountdown;
};

using RankListUIViewLoader = ViewLoader<RankListUIView>;
