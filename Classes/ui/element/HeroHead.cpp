/*
 * Builds hero heads from a picture, a base and a coloured frame, for plain sprites and for
 * buttons. The plain variants hang base and frame on the head itself through decorate() and
 * frame(). The page variant spreads the pieces over two parents, the page and the menu, and orders
 * them by depth.
 */
#include "ui/element/HeroHead.h"

#include <limits>
#include <string>

#include "data/object/ObjectHero.h"
#include "data/rules/GameHelper.h"
#include "framework/Compose.h"

using namespace engine;

namespace {

constexpr int kPlainestColor = 1;
constexpr int kBestColor = 6;
// Behind even the pictures of a button.
constexpr int kBaseZ = std::numeric_limits<int>::min();
constexpr std::string_view kBase = "n_pos_back_.png";

// Keeps the number within the frames that exist: 4 stays 4, while 0 or 7 becomes 1.
int shownColor(int color) {
    return color >= kPlainestColor && color <= kBestColor ? color : kPlainestColor;
}

// A template, so that a sprite comes back as a sprite and a button as a button. Cascading passes
// the head's tint and opacity on to its children.
template <class Head>
Head* frame(Head* head, int color) {
    addCentredPicture(head, GameHelper::GetHeroColorById(shownColor(color)));
    head->setCascading(true);
    return head;
}

template <class Head>
Head* decorate(Head* head, int color) {
    addCentredPicture(head, kBase)->setZOrder(kBaseZ);
    return frame(head, color);
}

// The closure holds a handle instead of the reference, because the button can outlive the hero.
MenuItem* addTappableHead(Menu* menu, ObjectHero& hero, Point at, std::function<void(ObjectHero&)> onTap, float scale) {
    const auto tapped = [handle = Handle(&hero), handler = std::move(onTap)] {
        if (handle) handler(*handle);
    };
    return addButton(menu, hero.GetHeadIcon(), at, tapped, {.scale = scale});
}

}  // namespace

int shownColorOf(const ObjectHero& hero) {
    return shownColor(hero.GetColorId());
}

int shownFrameOf(const ObjectHero& hero, FrameBy by) {
    return shownColor(by == FrameBy::Quality ? hero.GetQualityNumber() : hero.GetColorId());
}

Sprite* addHeroHead(Node* parent, const ObjectHero& hero, Point at, float scale) {
    return addHeroHead(parent, hero.GetHeadIcon(), hero.GetColorId(), at, scale);
}

Sprite* addHeroHead(Node* parent, std::string_view head, int color, Point at, float scale) {
    return decorate(addPicture(parent, head, at, {.scale = scale}), color);
}

Sprite* addFramedHead(Node* parent, std::string_view head, int frameColor, Point at, float scale) {
    return frame(addPicture(parent, head, at, {.scale = scale}), frameColor);
}

MenuItem* addHeroButton(Menu* menu, ObjectHero& hero, Point at, std::function<void(ObjectHero&)> onTap, float scale) {
    return decorate(addTappableHead(menu, hero, at, std::move(onTap), scale), hero.GetColorId());
}

// The same point serves the page and the menu, so both must share one coordinate system or the
// base slips from under the head.
MenuItem* addHeroButtonOnPage(Node* page, Menu* menu, ObjectHero& hero, Point at,
                              std::function<void(ObjectHero&)> onTap, FrameDims frameDims, float scale,
                              FrameDepth depth) {
    const std::string framePicture = GameHelper::GetHeroColorById(shownColorOf(hero));
    const bool frameApart = frameDims == FrameDims::Never;
    // Frame and base get the same depth here, so the order of adding decides: the frame goes first
    // and ends up beneath the base.
    if (frameApart && depth == FrameDepth::WithBase) {
        addPicture(page, framePicture, at, {.scale = scale, .z = menu->zOrder() - 1});
    }
    addPicture(page, kBase, at, {.scale = scale, .z = menu->zOrder() - 1});
    MenuItem* head = addTappableHead(menu, hero, at, std::move(onTap), scale);
    if (!frameApart) return frame(head, hero.GetColorId());
    // One step above the menu, so the frame covers the head but is no child of it and keeps its
    // brightness.
    if (depth == FrameDepth::OverMenu) addPicture(page, framePicture, at, {.scale = scale, .z = menu->zOrder() + 1});
    return head;
}
