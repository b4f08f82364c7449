// The marks of a hero's grade and level, and of a level gained, as the hero screens show them.
#pragma once

#include <string_view>

namespace engine {
class Node;
}

class EffectAnimation;
enum class EM_HERO_QUALITY_TYPE;

// For one of the six grades.
std::string_view gradeLetterPicture(EM_HERO_QUALITY_TYPE quality);
// Puts the number on the badge, in place of any earlier one.
void showLevelOn(engine::Node* badge, int level);

enum class GlowLength { Once, UntilStopped };
// On the mark's parent at its first depth, over the mark and whatever else lies there so far.
EffectAnimation* playLevelUpGlow(const engine::Node& mark, GlowLength length);
