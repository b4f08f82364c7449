// A hero's head on its base and in the frame of its colour. Base and frame are children of the head, so they move,
// hide and dim with it.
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

// The hero's colour, or the plainest for one that the tables lack.
int shownColorOf(const ObjectHero& hero);

engine::Sprite* addHeroHead(engine::Node* parent, const ObjectHero& hero, engine::Point at, float scale = 1);
// For a hero who is known by picture and colour alone.
engine::Sprite* addHeroHead(engine::Node* parent, std::string_view head, int color, engine::Point at, float scale = 1);
// A tap does nothing once the hero is gone.
engine::MenuItem* addHeroButton(engine::Menu* menu, ObjectHero& hero, engine::Point at,
                                std::function<void(ObjectHero&)> onTap, float scale = 1);
