// The task list: a row for each task, whose button leads to the task's level or hands the task in.
#pragma once

#include "framework/UI.h"
#include "ui/element/MainStatusView.h"
#include "ui/element/RowList.h"

class Quest;

class taskInfoUI final : public UI {
public:
    taskInfoUI() : UI({.className = "taskInfoUI", .redrawsCovered = true}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class taskInfoUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    void addRow(Quest& task, engine::Point at);
    void addAction(Quest& task, engine::Point at);
    void itemInfoCallBack(const Quest* task);

    engine::RefPtr<MainStatusView> mMainStatus;

    engine::RefPtr<RowList> mList;
};

using taskInfoUIViewLoader = ViewLoader<taskInfoUIView>;
