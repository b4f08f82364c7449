// The player's heroes, nine to a page, with a tick on those who are to form a team. The battle team and the grove's
// defenders are both chosen this way, and a hero can serve in only one of the two.
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <vector>

#include "core/GameEventId.h"
#include "core/Handle.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "framework/BaseView.h"
#include "ui/element/HeroHead.h"
#include "ui/element/PagedGrid.h"

class ObjectHero;

class TeamChoiceView : public BaseView {
protected:
    struct Team {
        GAME_EVENT_ID closeEvent;
        // How many the player may choose, and how many the counter says.
        std::size_t places;
        int shownPlaces;
        // Where the heads' frames lie on the pages.
        FrameDepth frameDepth = FrameDepth::OverMenu;
    };

    explicit TeamChoiceView(const Team& team) : mTeam(team) {}

    virtual bool isMember(const ObjectHero& hero) const = 0;
    // Such a hero can leave this team but not join it.
    virtual bool servesElsewhere(const ObjectHero& hero) const = 0;
    // A member who is not listed, cannot leave, and comes last.
    virtual ObjectHero* fixedMember() const { return nullptr; }
    virtual void sendTeam(const std::vector<ObjectHero*>& members) = 0;

    // Starts afresh from the team as the server knows it.
    void listHeroes();
    bool hasList() const { return mGrid != nullptr; }
    // Lays the tutorial's overlay with its spot on a listed hero, if there are that many.
    void showGuideOnHero(std::size_t index, std::function<void()> onPress = {});

    void heroItemCallBack(std::size_t index);
    void onButtonOK();

private:
    void bind(engine::Bindings& layout) override;

    void addHero(const PagedGrid::Cell& cell);
    std::vector<ObjectHero*> members() const;
    void showCount(std::size_t count);

    engine::RefPtr<engine::MenuItem> mButtonOK;
    engine::RefPtr<engine::Sprite> mButtonOKText;
    engine::RefPtr<engine::BitmapLabel> mFightNum;

    Team mTeam;
    std::vector<Handle<ObjectHero>> mHeroes;
    std::set<std::size_t> mTicked;
    bool mFull = false;
    engine::RefPtr<PagedGrid> mGrid;
};
