// Makes the view that a layout file names as the class of its root.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class BaseView;

template <class View>
struct ViewLoader {
    static engine::Node* create() { return engine::make<View>(); }
};

// Which of the bars a screen's layout may embed.
enum class BarLoaders { None, Navigation, Both };

// Reads a screen's layout, which may embed the bars it names. Null when the layout cannot be read.
BaseView* readViewLayout(std::string_view file, std::string_view viewClass, engine::Node* (*create)(),
                         BarLoaders bars = BarLoaders::Both);
