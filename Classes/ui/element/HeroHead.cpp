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

int shownColor(int color) {
    return color >= kPlainestColor && color <= kBestColor ? color : kPlainestColor;
}

template <class Head>
Head* decorate(Head* head, int color) {
    addCentredPicture(head, "n_pos_back_.png")->setZOrder(kBaseZ);
    addCentredPicture(head, GameHelper::GetHeroColorById(shownColor(color)));
    head->setCascading(true);
    return head;
}

}  // namespace

int shownColorOf(const ObjectHero& hero) {
    return shownColor(hero.GetColorId());
}

Sprite* addHeroHead(Node* parent, const ObjectHero& hero, Point at, float scale) {
    return addHeroHead(parent, hero.GetHeadIcon(), hero.GetColorId(), at, scale);
}

Sprite* addHeroHead(Node* parent, std::string_view head, int color, Point at, float scale) {
    return decorate(addPicture(parent, head, at, {.scale = scale}), color);
}

MenuItem* addHeroButton(Menu* menu, ObjectHero& hero, Point at, std::function<void(ObjectHero&)> onTap, float scale) {
    const auto tapped = [handle = Handle(&hero), handler = std::move(onTap)] {
        if (handle) handler(*handle);
    };
    return decorate(addButton(menu, hero.GetHeadIcon(), at, tapped, {.scale = scale}), hero.GetColorId());
}
