#include "ui/element/HeroHead.h"

#include <limits>

#include "data/object/ObjectHero.h"
#include "data/rules/GameHelper.h"
#include "framework/Compose.h"

using namespace engine;

namespace {

constexpr int kPlainestColor = 1;
constexpr int kBestColor = 6;
// Behind even the pictures of a button.
constexpr int kBaseZ = std::numeric_limits<int>::min();

template <class Head>
Head* decorate(Head* head, const ObjectHero& hero) {
    addCentredPicture(head, "n_pos_back_.png")->setZOrder(kBaseZ);
    addCentredPicture(head, GameHelper::GetHeroColorById(shownColorOf(hero)));
    head->setCascading(true);
    return head;
}

}  // namespace

int shownColorOf(const ObjectHero& hero) {
    const int color = hero.GetColorId();
    return color >= kPlainestColor && color <= kBestColor ? color : kPlainestColor;
}

Sprite* addHeroHead(Node* parent, const ObjectHero& hero, Point at, float scale) {
    return decorate(addPicture(parent, hero.GetHeadIcon(), at, {.scale = scale}), hero);
}

MenuItem* addHeroButton(Menu* menu, ObjectHero& hero, Point at, std::function<void(ObjectHero&)> onTap, float scale) {
    const auto tapped = [handle = Handle(&hero), handler = std::move(onTap)] {
        if (handle) handler(*handle);
    };
    return decorate(addButton(menu, hero.GetHeadIcon(), at, tapped, {.scale = scale}), hero);
}
