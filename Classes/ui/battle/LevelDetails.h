// What unfolds below the chosen row of the level list: the level's story, its price, its rewards and what it may drop.
#pragma once

#include "engine/base/Geometry.h"

class CopyScene;

namespace engine {
class Node;
}

// Fills the two rows below the one whose centre is given.
void addLevelDetails(engine::Node* rows, const CopyScene& level, engine::Point row);
