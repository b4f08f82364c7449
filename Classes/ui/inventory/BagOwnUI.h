// The item bag on three pages: experience cards, skill books, and the tools, which are used from here.
#pragma once

#include "framework/UI.h"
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
    // The table type of the items that a page lists.
    enum class Page { ExperienceCards = 2, SkillCards = 3, Tools = 4 };

    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    void turnTo(Page page);
    void markPageButton(engine::MenuItem& button, Page page) const;

    engine::RefPtr<MainStatusView> mMainStatus;
    engine::RefPtr<engine::MenuItem> mExperienceCard;
    engine::RefPtr<engine::MenuItem> mSkillCard;
    engine::RefPtr<engine::MenuItem> mTools;
    engine::RefPtr<engine::Node> mEmptyNote;

    Page mPage = Page::Tools;
    engine::RefPtr<RowList> mList;
};

using BagOwnUIViewLoader = ViewLoader<BagOwnUIView>;
