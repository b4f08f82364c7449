// The client's picture of the game as the server reports it, and what the screens have selected.
//
// A screen may still be ticked or tapped for a frame after a log-off, so the data objects are never null: while the
// pool is released they are merely empty. The shorthands at the end of this file are therefore always safe to use.
#pragma once

#include <memory>
#include <vector>

#include "core/Handle.h"
#include "core/Singleton.h"
#include "data/FightKind.h"

class AchievementData;
class BattleData;
class BloodData;
class ChatData;
class CopySceneManager;
class GuideData;
class HeartBeatData;
class HeroAltarData;
class HuoDongData;
class Item;
class ItemCommon;
class LoginData;
class MailData;
class ObjectHero;
class ObjectManager;
class ObjectPlayer;
class ObjectSelf;
class ObjectSkill;
class PlayerData;
class QuestData;
class QuJingData;
class SelfBagData;
class ShopData;
class SportsData;
class WoodsData;
struct WalkMapData;

// One line of a notice of items received.
struct tipItem {
    int tableId = -1;
    int count = 0;
};

class DataPool : public Singleton<DataPool> {
public:
    DataPool();
    ~DataPool() override;

    // Starts afresh from the tables, with nobody logged in.
    void Initial();
    void Tick(unsigned elapsed);
    // Frees everything but the fight kind; every handle goes null.
    void Release();

    FightKind m_FightKind = FightKind::Level;
    bool m_bHuoDongAsked = false;
    bool m_bInitialised = false;

    std::unique_ptr<ObjectManager> m_pObjectManager;
    std::unique_ptr<LoginData> m_pLoginData;
    std::unique_ptr<SelfBagData> m_pSelfBagData;
    std::unique_ptr<ShopData> m_pShopData;
    std::unique_ptr<HeartBeatData> m_pHeartBeatData;
    std::unique_ptr<BattleData> m_pBattleData;
    std::unique_ptr<ChatData> m_pChatData;
    std::unique_ptr<MailData> m_pMailData;
    std::unique_ptr<SportsData> m_pSportsData;
    std::unique_ptr<HeroAltarData> m_pHeroAltarData;
    std::unique_ptr<WalkMapData> m_pWalkMapData;
    std::unique_ptr<HuoDongData> m_pHuoDongData;
    std::unique_ptr<AchievementData> m_pAchievementData;
    std::unique_ptr<GuideData> m_pGuideData;
    std::unique_ptr<QuestData> m_pQuestData;
    std::unique_ptr<WoodsData> m_pWoodsData;
    std::unique_ptr<QuJingData> m_pQuJingData;
    std::unique_ptr<BloodData> m_pBloodData;
    std::unique_ptr<CopySceneManager> m_pCopySceneManager;

    // What one screen hands to the next.
    Handle<ObjectHero> m_pSelectHero;
    Handle<Item> m_pSelectItem;
    Handle<ObjectSkill> m_pSelectSkill;
    Handle<ObjectPlayer> m_pOtherPlayer;
    // The books chosen for a skill upgrade, one entry per copy.
    std::vector<Handle<ItemCommon>> m_SkillMaterials;

    std::vector<tipItem> m_NewItemTips;
    // A role was asked for and not refused since.
    bool m_bCreateRoleSent = false;
    // The recharge screen was opened by its scrolling show event.
    bool m_bRechargeScroll = false;

private:
    friend ObjectSelf& ownPlayer();

    void emptyDataObjects();
    void createDisplayObjects();

    std::unique_ptr<ObjectSelf> mBlankPlayer;
};

// The game creates the pool at start-up and keeps it for longer than any screen.
DataPool& dataPool();

// The logged-in player and their values. While there is none these give a blank player without heroes;
// objectManager().getSelf() tells the two cases apart.
ObjectSelf& ownPlayer();
PlayerData& playerData();

inline ObjectManager& objectManager() {
    return *dataPool().m_pObjectManager;
}
inline LoginData& loginData() {
    return *dataPool().m_pLoginData;
}
inline SelfBagData& bagData() {
    return *dataPool().m_pSelfBagData;
}
inline ShopData& shopData() {
    return *dataPool().m_pShopData;
}
inline BattleData& battleData() {
    return *dataPool().m_pBattleData;
}
inline ChatData& chatData() {
    return *dataPool().m_pChatData;
}
inline MailData& mailData() {
    return *dataPool().m_pMailData;
}
inline SportsData& sportsData() {
    return *dataPool().m_pSportsData;
}
inline HeroAltarData& heroAltarData() {
    return *dataPool().m_pHeroAltarData;
}
inline HuoDongData& huoDongData() {
    return *dataPool().m_pHuoDongData;
}
inline AchievementData& achievementData() {
    return *dataPool().m_pAchievementData;
}
inline GuideData& guideData() {
    return *dataPool().m_pGuideData;
}
inline QuestData& questData() {
    return *dataPool().m_pQuestData;
}
inline WoodsData& woodsData() {
    return *dataPool().m_pWoodsData;
}
inline QuJingData& quJingData() {
    return *dataPool().m_pQuJingData;
}
inline BloodData& bloodData() {
    return *dataPool().m_pBloodData;
}
inline CopySceneManager& copySceneManager() {
    return *dataPool().m_pCopySceneManager;
}
