// The five altars. The player chooses one and fills it with offerings, for the gifts that the server names.
#pragma once

#include <array>
#include <optional>

#include "data/activity/HeroAltarData.h"
#include "engine/draw/Sprite.h"
#include "engine/widget/MenuItem.h"
#include "ui/activity/hub/ActivityPage.h"

// Ties the altar buttons, the large icon and the offering together through one selected index. The
// page is drawn again from the player's data at each show(), while the selection stays in the page
// when it is hidden.
class AltarPage final : public ActivityPage {
public:
    using ActivityPage::ActivityPage;

    void bind(engine::Bindings& layout) override;
    void show() override;
    void hide() override { mNodePosAltar->setVisible(false); }
    void dialogDidClick(int button, ModalDialogView* dialog) override;

private:
    void initAltarData();
    // Needs an index whose altar exists.
    void select(std::size_t index);
    void updateAltarTextData(const HeroAltar& altar);
    void showDamage(int damage, int limit);
    void showAwards();

    void onButtonAltar(const engine::Node* sender);
    void onButtonAltarAwd();

    engine::RefPtr<engine::Node> mNodePosAltar;
    // A button's position is also the index its altar is looked up by.
    std::array<engine::RefPtr<engine::MenuItem>, kAltars> mHeroAltar;
    engine::RefPtr<engine::MenuItem> mAltarBigIcon;
    engine::RefPtr<engine::Sprite> mProgressPos;
    engine::RefPtr<engine::SystemLabel> mUseStoneNum;
    engine::RefPtr<engine::SystemLabel> mCurStoneNum;
    // Names of the gifts, in the order of the player's award slots.
    std::array<engine::RefPtr<engine::SystemLabel>, 4> mAltarEquip;

    // Empty until the first selection; offerings are ignored while it is.
    std::optional<std::size_t> mSelectedAltar;
};
