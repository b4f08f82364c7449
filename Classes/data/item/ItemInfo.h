// What it takes to show an item that is known only by its table id, such as a reward or a drop.
#pragma once

#include <string>

struct ItemInfo {
    std::string name;
    std::string color;
    std::string icon;
    // The grade of equipment; 0 for other items.
    int level = 0;
};
