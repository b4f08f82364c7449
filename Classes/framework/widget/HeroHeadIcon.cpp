/*
 * Builds the icon in layers on a background picture that is itself the touch item, so touches are
 * tested against the background's size and not the head's.
 */
#include "framework/widget/HeroHeadIcon.h"

#include <string>
#include <utility>

#include "data/rules/GameHelper.h"
#include "engine/draw/BitmapLabel.h"

using engine::Sprite;

namespace {

constexpr int kLowestQuality = 1;
constexpr int kHighestQuality = 6;

engine::Node* addAtCentre(engine::Node& parent, engine::Node* child) {
    child->setPosition(parent.contentSize().center());
    return parent.addChild(child);
}

}  // namespace

HeroHeadIcon* HeroHeadIcon::createWithFile(std::string_view head, int quality, int level, Behaviour behaviour) {
    // For a quality such as 0 or 7 the head picture becomes the touch item, and the level is not
    // shown.
    if (quality < kLowestQuality || quality > kHighestQuality) {
        return engine::make<HeroHeadIcon>(head, std::move(behaviour));
    }
    auto* icon = engine::make<HeroHeadIcon>("n_pos_back_.png", std::move(behaviour));
    addAtCentre(*icon, Sprite::create(head));
    Node* frame = addAtCentre(*icon, Sprite::create(GameHelper::GetHeroColorById(quality)));
    Node* badge = frame->addChild(Sprite::create("hero_level_icon.png"));
    // On a frame 100 wide, a badge 50 high is placed at (86, 13).
    badge->setPosition(0.86f * frame->width(), 0.26f * badge->height());
    addAtCentre(*badge, engine::BitmapLabel::create(std::to_string(level), "n_heroLv.fnt"));
    return icon;
}
