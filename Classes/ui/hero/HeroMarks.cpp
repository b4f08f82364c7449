#include "ui/hero/HeroMarks.h"

#include <array>

#include "data/object/ObjectHero.h"
#include "framework/Compose.h"

std::string_view gradeLetterPicture(EM_HERO_QUALITY_TYPE quality) {
    static constexpr std::array kLetters{"F.png", "E.png", "D.png", "C.png", "B.png", "A.png"};
    return kLetters.at(static_cast<std::size_t>(quality) - 1);
}

void showLevelOn(engine::Node* badge, int level) {
    badge->removeAllChildren();
    addBitmapText(badge, std::to_string(level), "n_heroLv.fnt", badge->contentSize().center());
}
