// The six places of a team with the heads of its heroes, which the player drags from place to place.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/Handle.h"
#include "engine/draw/Sprite.h"
#include "server/Common/GameDefine.h"
#include "ui/element/HeroHead.h"

class LogicTouchItem;
class ObjectHero;

class TeamBoard {
public:
    // The sprites that mark the places in a layout; the heads become their siblings.
    using Places = std::array<engine::RefPtr<engine::Sprite>, kTeamSize>;

    struct Handlers {
        std::function<void()> emptyPlaceTapped = {};
        std::function<void(ObjectHero&)> heroTapped = {};
        // The team as it stands after a drag, with null for an empty place.
        std::function<void(const std::vector<ObjectHero*>&)> rearranged;
    };

    struct Look {
        float headScale;
        int headPriority;
        FrameBy frame = FrameBy::Color;
    };
    static constexpr Look kTownLook{.headScale = 1, .headPriority = 10, .frame = FrameBy::Color};

    // Lays the markers of the empty places, which stay, if a tap on one has a handler.
    void attach(const Places& places, Handlers handlers, Look look = kTownLook);
    // Replaces the heads, but for one under the finger, whose drag goes on. A hero whom the server has not described
    // yet leaves the place empty.
    void show(const std::vector<ObjectHero*>& team);

    ObjectHero* heroAt(std::size_t place) const { return mHeads.at(place).hero; }
    // As if the player had tapped the head.
    void tapHead(std::size_t place);

private:
    struct Head {
        engine::WeakRef<LogicTouchItem> icon;
        Handle<ObjectHero> hero;
    };

    void addHead(std::size_t place, ObjectHero& hero);
    void heroItemTouchBeginHook(engine::Node* icon);
    void heroItemTouchEndHook(engine::Node* icon);
    void drop(std::size_t from, engine::Point where);
    void settleHeads();

    Places mPlaces;
    Handlers mHandlers;
    Look mLook = kTownLook;
    // By the place where each stands now.
    std::array<Head, kTeamSize> mHeads;
    engine::Point mTouchStart;
};
