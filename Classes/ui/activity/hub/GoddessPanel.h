// The goddess who has answered the player's call: her figure, her values, her skills and whether she is in the team.
#pragma once

#include <array>

#include "engine/draw/BitmapLabel.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Bindings.h"
#include "engine/widget/MenuItem.h"
#include "server/Common/GameDefine.h"

class ObjectHero;

class GoddessPanel {
public:
    void bind(engine::Bindings& layout);
    void setVisible(bool visible) { mGoddessInfo->setVisible(visible); }
    // Changes nothing until the server has described her.
    void update();

private:
    void showFigure(const ObjectHero& goddess);
    void showSkills(const ObjectHero& goddess);
    void showStamp();

    engine::RefPtr<engine::Node> mGoddessInfo;
    engine::RefPtr<engine::Sprite> mHeroImagePos;
    engine::RefPtr<engine::Sprite> mHeroColor;
    engine::RefPtr<engine::BitmapLabel> mHeroDesc;
    engine::RefPtr<engine::BitmapLabel> mHeroHP;
    engine::RefPtr<engine::BitmapLabel> mHeroMP;
    std::array<engine::RefPtr<engine::Sprite>, kMaxHeroSkills> mGoddessSkillPos;
    std::array<engine::RefPtr<engine::BitmapLabel>, kMaxHeroSkills> mSkillText;
    std::array<engine::RefPtr<engine::SystemLabel>, kMaxHeroSkills> mGoddessSkill;
    engine::RefPtr<engine::Sprite> mShakeStamp;
    engine::RefPtr<engine::Sprite> mGoddessJoin;
    std::array<engine::RefPtr<engine::MenuItem>, 2> mShakeGoddess;

    // The figure and the skills' icons.
    engine::RefPtr<engine::Node> mPictures;
    engine::RefPtr<engine::BitmapLabel> mStampNumber;
};
