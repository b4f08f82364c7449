/*
 * Lays out the unfolded part of a level from the centre of its row, with offsets in parts of the
 * window that run downwards. The backdrop is added first, then the story, three lines of captions
 * with their values, and the drops. Nothing is kept, so the caller must leave room below the row
 * and discard it all with the rows node.
 */
#include "ui/battle/LevelDetails.h"

#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/object/ObjectManager.h"
#include "data/progress/CopyScene.h"
#include "engine/base/Log.h"
#include "framework/Compose.h"
#include "ui/element/ItemIcon.h"

using namespace engine;

namespace {

constexpr float kDropFrameWidth = 78;

void addDrops(Node* rows, const CopyScene& level, Point at) {
    for (const int tableId : level.GetDropItems()) {
        if (const std::optional<ItemInfo> item = ObjectManager::getItemInfoById(tableId)) {
            addItemIcon(rows, *item, at, {.scale = 0.85f, .frameScale = 1});
        }
        // The step is taken even when the item is unknown, so a gap stays and the third drop is
        // always 156 to the right of the first.
        at.x += kDropFrameWidth;
    }
}

}  // namespace

void addLevelDetails(Node* rows, const CopyScene& level, Point row) {
    addStretchedPicture(rows, "level_item.png", row + windowAt(0, -0.25f))->setScaleY(heightScale() * 1.1f);
    addText(rows, level.getInfo(), row + windowAt(0, -0.18f),
            {.color = palette::kGold, .box = windowPart(0.72f, 0.12f), .valign = VAlign::Center});

    // Returns the label, which lets caption place its text in the same way and then only recolour
    // it.
    const auto value = [&](std::string_view text, float across, float up) {
        return addText(rows, text, row + windowAt(across, up), {.size = 22, .anchor = anchor::kLeft});
    };
    const auto caption = [&](Text text, float across, float up) {
        value(langText(text), across, up)->setColor(palette::kLime);
    };
    caption(Text::StageActionCost, -0.36f, -0.25f);
    value(std::to_string(level.getActionCost()), -0.21f, -0.25f);
    caption(Text::StageChallenges, -0.16f, -0.25f);
    value(concat(level.getChallengeNum(), "/", level.getMaxChallengeNum()), 0.08f, -0.25f);
    caption(Text::StageLevel, 0.18f, -0.25f);
    value(std::to_string(level.getRecommendLevel()), 0.34f, -0.25f);

    caption(Text::StageRewards, -0.36f, -0.28f);
    value(concat(langText(Text::ExpLabel), level.getEXP()), -0.21f, -0.28f);
    value(concat(langText(Text::CoinUnit), level.getRewardMoney()), -0.001f, -0.28f);

    caption(Text::StageDrops, -0.36f, -0.32f);
    addDrops(rows, level, row + windowAt(-0.14f, -0.34f));
}
