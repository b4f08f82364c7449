// A hero's head on its base and in the frame of its colour. Base and frame are children of the head, so they move,
// hide and dim with it, except on a page, where the base lies beneath the menu of the heads.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Geometry.h"

class ObjectHero;

namespace engine {
class Menu;
class MenuItem;
class Node;
class Sprite;
}  // namespace engine

// Which of the hero's marks picks the frame around its head.
enum class FrameBy { Color, Quality };

// The hero's colour, or the plainest for one that the tables lack.
int shownColorOf(const ObjectHero& hero);
// The colour or the quality, whichever the frame shows, or the plainest for one out of range.
int shownFrameOf(const ObjectHero& hero, FrameBy by);

engine::Sprite* addHeroHead(engine::Node* parent, const ObjectHero& hero, engine::Point at, float scale = 1);
// For a hero who is known by picture and colour alone.
engine::Sprite* addHeroHead(engine::Node* parent, std::string_view head, int color, engine::Point at, float scale = 1);
// The head in its frame, without a base.
engine::Sprite* addFramedHead(engine::Node* parent, std::string_view head, int frame, engine::Point at,
                              float scale = 1);
// A tap does nothing once the hero is gone.
engine::MenuItem* addHeroButton(engine::Menu* menu, ObjectHero& hero, engine::Point at,
                                std::function<void(ObjectHero&)> onTap, float scale = 1);

// Whether a tint on a hero button darkens its frame too.
enum class FrameDims { WithHead, Never };

// Where a frame that never dims lies on the page: above the menu, or beneath it, laid before the base.
enum class FrameDepth { OverMenu, WithBase };

// A hero button in a menu that lies over a page. Its base lies on the page, so a tint on the button leaves the base
// bright; so does a frame that never dims, which lies on the page at the depth given.
engine::MenuItem* addHeroButtonOnPage(engine::Node* page, engine::Menu* menu, ObjectHero& hero, engine::Point at,
                                      std::function<void(ObjectHero&)> onTap, FrameDims frame, float scale = 1,
                                      FrameDepth depth = FrameDepth::OverMenu);
