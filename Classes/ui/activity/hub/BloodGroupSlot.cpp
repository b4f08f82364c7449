/*
 * Fills one slot of a floor with a group's award and monsters. bind finds the sprites by the
 * slot's number, and show redraws the slot from the group alone, choosing between an item and a
 * score award. Pictures are added as children of the bound sprites, so each redraw removes the old
 * children first.
 */
#include "ui/activity/hub/BloodGroupSlot.h"

#include <algorithm>

#include "core/FigurePicture.h"
#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/object/ObjectManager.h"
#include "data/rules/GameHelper.h"
#include "framework/Compose.h"

using namespace engine;

namespace {

constexpr int kNoItem = -1;
constexpr int kHidden = 1;
constexpr float kItemScale = 0.82f;
constexpr float kHeadScale = 0.4f;
constexpr int kBadgeZ = 100;

// The points that a group's score award gives, as its mark shows them: a kind without a mark of its own shows one.
int scoreMarkOf(int awardKind) {
    // Kinds 2 and 3 keep their own mark; 0, 1, 4 and any other kind give 1, so the picture's name
    // is always built from 1, 2 or 3.
    constexpr int kOnePoint = 1;
    constexpr int kMostPoints = 3;
    return awardKind > kOnePoint && awardKind <= kMostPoints ? awardKind : kOnePoint;
}

}  // namespace

void BloodGroupSlot::bind(Bindings& layout, int number) {
    layout.member(concat("mBattleAward", number), mBattleAward);
    layout.member(concat("mBattleJifen", number), mBattleJifen);
    layout.member(concat("mBattleEye", number), mBattleEye);
    layout.members(concat("mbattleMonster", number), mBattleMonster);
}

void BloodGroupSlot::show(const StairMonsterGroup& group) {
    mBattleAward->removeAllChildren();
    // The score mark belongs only to a group without an item.
    mBattleJifen->setVisible(group.awardItemId == kNoItem);
    if (group.awardItemId == kNoItem) {
        showScoreAward(group.awardKind);
    } else {
        showItemAward(group.awardItemId);
    }
    showMonsters(group);
    // The eye has something to uncover only while at least one monster is hidden.
    mBattleEye->setEnabled(std::ranges::count(group.monsterMarks, kHidden) > 0);
}

void BloodGroupSlot::showItemAward(int itemId) {
    const std::optional<ItemInfo> item = ObjectManager::getItemInfoById(itemId);
    if (!item) return;
    // The icon is a child of the frame and the badge a child of the icon, so clearing the award's
    // children removes all three together.
    Sprite* icon = addCentredPicture(addCentredPicture(mBattleAward, "equipmentBK.png"), item->icon, kItemScale);
    if (Sprite* badge = GameHelper::getSpriteLevel(item->level)) {
        addAt(icon, badge, icon->contentSize().center(), {.z = kBadgeZ});
    }
}

void BloodGroupSlot::showScoreAward(int awardKind) {
    mBattleAward->setPicture("n_xuezhan_jifen.png");
    mBattleJifen->setPicture(concat("n_xuezhan_", scoreMarkOf(awardKind), ".png"));
}

void BloodGroupSlot::showMonsters(const StairMonsterGroup& group) {
    for (std::size_t index = 0; index < mBattleMonster.size(); ++index) {
        Sprite* place = mBattleMonster[index];
        place->removeAllChildren();
        const int id = group.monsterIds[index];
        // The mark is tested before the id is used, so a hidden monster shows the cross whatever
        // its id. An id of 0 or less, or one without a row in the table, leaves the place empty.
        if (group.monsterMarks[index] == kHidden) {
            addCentredPicture(place, "n_xuezhan_x.png");
        } else if (const Row monster = findRow(TableId::FightMonster, id); id > 0 && monster) {
            addCentredPicture(place, monsterHeadPicture(monster.text(FightMonster::Picture)), kHeadScale);
        }
    }
}
