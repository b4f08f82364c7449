// Turns single layout elements into nodes.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class LayoutElement;
class Node;

// The node of the element's kind, with a button's caption but no other children. Null for an unknown kind.
Node* createLayoutNode(const LayoutElement& element, Size parentSize);

// Applies the attributes that every kind has: size, position, anchor, scale, order, tint and so on.
void placeLayoutNode(Node& node, const LayoutElement& element, Size parentSize);

}  // namespace engine
