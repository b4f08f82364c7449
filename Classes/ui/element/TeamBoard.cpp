/*
 * Keeps the heads of a team on their places and turns touches into taps or swaps. mHeads and
 * mPlaces share their indices, so attach() has to come before show(). A touch lifts the head, and
 * its end decides by distance between tapHead and drop; both then settle the heads on their
 * places. A swap changes mHeads first and reports the new order afterwards.
 */
#include "ui/element/TeamBoard.h"

#include <algorithm>

#include "core/SoundSystem.h"
#include "data/object/ObjectHero.h"
#include "framework/Compose.h"
#include "framework/widget/HeroHeadIcon.h"

using namespace engine;

namespace {

constexpr int kEmptyPlacePriority = 20;
constexpr int kLiftedBy = 10;
constexpr float kShortestDrag = 10;

}  // namespace

void TeamBoard::attach(const Places& places, Handlers handlers, Look look) {
    mPlaces = places;
    mHandlers = std::move(handlers);
    mLook = look;
    if (!mHandlers.emptyPlaceTapped) return;
    for (const auto& place : mPlaces) {
        auto* marker = LogicTouchItem::createWithFile(
            "n_pos_gray.png", {.ended = mHandlers.emptyPlaceTapped, .priority = kEmptyPlacePriority});
        addAt(place->parent(), marker, place->position());
    }
}

void TeamBoard::show(const std::vector<ObjectHero*>& team) {
    Head held;
    for (Head& head : mHeads) {
        // Moves the head under the finger out of the array, leaving an empty entry for the discard
        // below to work on.
        if (head.icon && head.icon->isHeld()) std::swap(held, head);
        discard(head.icon);
        head.hero = nullptr;
    }
    // Places beyond the end of a shorter team stay empty, and heroes beyond the last place are
    // ignored.
    for (std::size_t place = 0; place < std::min(mHeads.size(), team.size()); ++place) {
        if (!team[place] || !team[place]->hasServerData()) continue;
        if (team[place] == held.hero) {
            // The held head may get a new place here while its icon stays under the finger; the
            // next settling brings it there.
            std::swap(held, mHeads[place]);
        } else {
            addHead(place, *team[place]);
        }
    }
    // Still filled only if the held hero has no place in the new team; its drag ends with the
    // icon.
    discard(held.icon);
}

void TeamBoard::addHead(std::size_t place, ObjectHero& hero) {
    auto* icon = HeroHeadIcon::createWithFile(hero.GetHeadIcon(), shownFrameOf(hero, mLook.frame), hero.GetLevel(),
                                              {.began = [this](Node* head) { heroItemTouchBeginHook(head); },
                                               .ended = [this](Node* head) { heroItemTouchEndHook(head); },
                                               .movable = true,
                                               .priority = mLook.headPriority});
    const Sprite& mark = *mPlaces[place];
    // One above the place's mark, so that the head covers it. settleHeads restores the same order
    // after a drag.
    mHeads[place] = {addAt(mark.parent(), icon, mark.position(), {.scale = mLook.headScale, .z = mark.zOrder() + 1}),
                     &hero};
}

void TeamBoard::tapHead(std::size_t place) {
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
    // Comes before the handler, because even a tap has lifted the head and may have shifted it a
    // little.
    settleHeads();
    if (ObjectHero* hero = heroAt(place); hero && mHandlers.heroTapped) mHandlers.heroTapped(*hero);
}

void TeamBoard::heroItemTouchBeginHook(Node* icon) {
    // Raises the head over its neighbours while it is dragged.
    icon->setZOrder(icon->zOrder() + kLiftedBy);
    mTouchStart = icon->position();
}

void TeamBoard::heroItemTouchEndHook(Node* icon) {
    // Searched by icon, since swaps and show() can move a head to another place after its hooks
    // were made.
    const auto head = std::ranges::find_if(mHeads, [icon](const Head& each) { return each.icon.get() == icon; });
    if (head == mHeads.end()) return;
    const auto from = static_cast<std::size_t>(head - mHeads.begin());

    // A move by (6, 7) is about 9.2 long and counts as a tap; one by (6, 8) is exactly 10 and
    // counts as a drag.
    if ((icon->position() - mTouchStart).length() < kShortestDrag) return tapHead(from);
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
    drop(from, icon->position());
}

void TeamBoard::drop(std::size_t from, Point where) {
    for (std::size_t to = 0; to < mPlaces.size(); ++to) {
        if (to == from || !mPlaces[to]->boundingBox().contains(where)) continue;
        // An empty place can be the target as well: the head moves there and leaves an empty entry
        // behind.
        std::swap(mHeads[from], mHeads[to]);
        std::vector<ObjectHero*> team;
        for (const Head& head : mHeads) team.push_back(head.hero);
        // Called without a test, so rearranged must be set. The heads are settled after it, which
        // also covers heads the handler has replaced.
        mHandlers.rearranged(team);
        break;
    }
    // Outside any other place nothing was swapped, so this sends the head back where it came from.
    settleHeads();
}

void TeamBoard::settleHeads() {
    for (std::size_t place = 0; place < mHeads.size(); ++place) {
        if (Node* icon = mHeads[place].icon) {
            icon->setPosition(mPlaces[place]->position());
            icon->setZOrder(mPlaces[place]->zOrder() + 1);
        }
    }
}
