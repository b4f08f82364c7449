// The marks of a hero's grade and level, as the hero screens show them.
#pragma once

#include <string_view>

namespace engine {
class Node;
}

enum class EM_HERO_QUALITY_TYPE;

// For one of the six grades.
std::string_view gradeLetterPicture(EM_HERO_QUALITY_TYPE quality);
// Puts the number on the badge, in place of any earlier one.
void showLevelOn(engine::Node* badge, int level);
