// The level list: a bar of chapters over the chosen chapter's levels, newest first, each with its fight button. The
// chosen level unfolds its details.
#pragma once

#include <optional>

#include "data/progress/CopySceneGroup.h"
#include "framework/UI.h"
#include "framework/dialog/ModalDialogDelegate.h"
#include "ui/element/MainStatusView.h"
#include "ui/element/RowList.h"

class LevelListUI final : public UI {
public:
    LevelListUI() : UI({.className = "LevelListUI", .name = "copyscene"}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

// The delegate base is private, so outside code cannot use the view as one; the view passes itself
// on, and a dialog's answer comes back through dialogDidClick().
class LevelListUIView final : public BaseView, private ModalDialogDelegate {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void showChapters();
    void addChapter(engine::Menu* menu, CopySceneGroup& chapter, engine::Point at);
    void showLevels(const CopySceneGroup& chapter);
    void addLevel(RowList& list, CopyScene& level, engine::Point at);
    void addFightButton(engine::Menu* menu, CopyScene& level, engine::Point at);

    void titleCallBack(CopySceneGroup* chapter);
    // Static, unlike the two handlers around it: it has no view to work on, so whatever a tap on a
    // level changes must live outside this class.
    static void listCallBack(CopyScene* level);
    void rushCallBack(CopyScene* level);

    engine::RefPtr<MainStatusView> mMainStatus;

    engine::RefPtr<engine::Node> mContent;
    engine::RefPtr<ScrollViewEx> mChapterBar;
    // Optional, so that no offset at all stays distinct from an offset of zero.
    std::optional<engine::Point> mChapterBarOffset;
};

using LevelListUIViewLoader = ViewLoader<LevelListUIView>;
