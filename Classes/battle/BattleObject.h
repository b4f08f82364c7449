// One fighter of the fight being played back, in the state that the report gives it for the current round.
#pragma once

#include <string>
#include <vector>

#include "battle/Impact.h"
#include "core/Handle.h"
#include "server/Common/Packets/Fight/cFightInfo.h"

enum class BattleSide { Attack, Defence };

class BattleObject : public Tracked {
public:
    BattleObject(BattleSide side, int index) : mSide(side), mIndex(index) {}

    void SetData(const cFObjectData& data, bool monster);
    void SetRoundInfo(const cFObjectInfo& state);
    // Back to how it was before the first round.
    void CleanUp();

    X_GUID GetGUID() const { return mData.guid; }
    BattleSide GetSide() const { return mSide; }
    bool isAttackSide() const { return mSide == BattleSide::Attack; }
    // Its place in its side's list.
    int GetIndex() const { return mIndex; }
    // Its slot on the field, always 0 to 5.
    int GetPosition() const { return mData.position; }
    int GetTableId() const { return mData.tableId; }
    int GetLevel() const { return mData.level; }
    int GetColor() const { return mData.colorId; }
    // Also the skill id of its normal attack.
    int GetProfession() const { return mData.profession; }
    std::string GetSmallIcon() const;
    std::string GetBody() const;

    // Until a round has described the fighter these are 0, and the last two 1.
    int GetHP() const { return mState.hp; }
    int GetMaxHP() const { return mState.maxHp; }
    int GetMP() const { return mState.mp; }
    int GetMaxMP() const { return mState.maxMp; }
    int GetFightDistance() const { return mState.fightDistance; }
    int GetAttackSpeed() const { return mState.attackSpeed; }

    // The two lists of changes leave out the zeros, so they may be shorter than the list of impacts.
    const std::vector<Impact>& GetImpact() const { return mState.impacts; }
    const std::vector<int>& GetImpactHurt() const { return mState.hpChanges; }
    const std::vector<int>& GetMagicDelta() const { return mState.mpChanges; }

    // The battlefield has laid its corpse.
    bool isDead() const { return mDead; }
    void markDead() { mDead = true; }

private:
    struct RoundState {
        int hp = 0;
        int maxHp = 0;
        int mp = 0;
        int maxMp = 0;
        int fightDistance = 1;
        int attackSpeed = 1;
        std::vector<Impact> impacts;
        std::vector<int> hpChanges;
        std::vector<int> mpChanges;
    };

    BattleSide mSide;
    int mIndex;
    cFObjectData mData;
    std::string mPicture;
    RoundState mState;
    bool mDead = false;
};
