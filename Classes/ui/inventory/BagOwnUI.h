// The item bag on three pages: experience cards, skill books, and the tools, which are used from here.
#pragma once

#include "framework/UI.h"
#include "server/Common/ItemData.h"
#include "ui/element/MainStatusView.h"
#include "ui/element/RowList.h"

class BagOwnUI final : public UI {
public:
    BagOwnUI() : UI({.className = "BagOwnUI"}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class BagOwnUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    void turnTo(ItemType page);
    void markPageButton(engine::MenuItem& button, ItemType page) const;

    engine::RefPtr<MainStatusView> mMainStatus;
    engine::RefPtr<engine::MenuItem> mExperienceCard;
    engine::RefPtr<engine::MenuItem> mSkillCard;
    engine::RefPtr<engine::MenuItem> mTools;

    ItemType mPage = ItemType::Tool;
    engine::RefPtr<RowList> mList;
};

using BagOwnUIViewLoader = ViewLoader<BagOwnUIView>;
