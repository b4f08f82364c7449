// All that the framework knows of the game's own screens. ui/Screens.cpp supplies it.
#pragma once

#include <memory>
#include <vector>

class UI;
enum class BarLoaders;

namespace engine {
class LayoutReader;
}

// Every controller, in the order in which an event reaches them.
std::vector<std::unique_ptr<UI>> createScreens();

// The loaders of the bars that a screen's layout may embed.
void registerBarLoaders(engine::LayoutReader& reader, BarLoaders bars);
