// The tavern, where three heroes at a time offer to join, and the player may send for three others.
#pragma once

#include <array>
#include <optional>

#include "framework/UI.h"
#include "framework/dialog/ModalDialogDelegate.h"
#include "ui/element/MainStatusView.h"
#include "ui/hero/RecruitCard.h"

class HeroRecruitUI final : public UI {
public:
    HeroRecruitUI() : UI({.className = "HeroRecruitUI", .name = "recruit"}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class HeroRecruitUIView final : public BaseView, private ModalDialogDelegate {
public:
    void onDataUpdate(bool redraw) override;
    void onEnter() override;

private:
    static constexpr int kCards = 3;

    void bind(engine::Bindings& layout) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void onButtonFresh();
    void onButtonRecruit(int card);
    void sendRecruitHero(int card);

    // Returns the first card that offers a hero whom the player does not have yet.
    std::optional<int> showOffers();
    void updateFreshTime();
    void pointOutGuideStep(std::optional<int> card);
    void revealCards();

    engine::RefPtr<MainStatusView> mMainStatus;
    engine::RefPtr<engine::SystemLabel> mFreshInfo;
    engine::RefPtr<engine::Sprite> mRecruitTip;
    engine::RefPtr<engine::Sprite> mNewFresh;
    std::array<RecruitCard, kCards> mCards;

    // The redraw that answers a recruit shows the same heroes, so the cards stay face up.
    bool mRecruitPressed = false;
};

using HeroRecruitUIViewLoader = ViewLoader<HeroRecruitUIView>;
