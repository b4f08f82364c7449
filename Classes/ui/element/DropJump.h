// The way from an item or a task to the level or the altar where it is won.
#pragma once

#include "data/item/Item.h"

namespace engine {
class Node;
}

// Asks for the levels of the place's chapter, without which GetEquip() cannot tell whether the player may go there.
void prepareDropJump(DropInfo place);
// Opens the altar or the level list, or says over the view that the level is still locked. It plays no sound.
void GetEquip(DropInfo place, engine::Node* view);
