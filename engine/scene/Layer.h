// A node the size of the window, placed by its corner and scaled about its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
    static Layer* create();
};

}  // namespace engine
