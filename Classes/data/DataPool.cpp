/*
 * Owns the data objects and swaps them for new, empty ones instead of ever leaving a null.
 * Initial() empties the pool and then fills from the tables those objects that need it, Tick()
 * passes the elapsed time to the ones that follow the clock, and Release() empties everything
 * again. The free functions at the end reach the pool through its singleton and put a blank player
 * in place of a missing one.
 */
#include "data/DataPool.h"

#include <cassert>

#include "battle/BattleData.h"
#include "core/Tables.h"
#include "core/table/TableId.h"
#include "data/activity/BloodData.h"
#include "data/activity/HeroAltarData.h"
#include "data/activity/HuoDongData.h"
#include "data/activity/QuJingData.h"
#include "data/activity/WalkMapData.h"
#include "data/activity/WoodsData.h"
#include "data/item/SelfBagData.h"
#include "data/item/ShopData.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSelf.h"
#include "data/progress/AchievementData.h"
#include "data/progress/CopySceneManager.h"
#include "data/progress/GuideData.h"
#include "data/progress/QuestData.h"
#include "data/rules/EquipMaker.h"
#include "data/rules/HeroUpgrade.h"
#include "data/session/HeartBeatData.h"
#include "data/session/LoginData.h"
#include "data/social/ChatData.h"
#include "data/social/MailData.h"
#include "data/social/SportsData.h"

namespace {

constexpr int kLastDisplayHeroId = 999;

// Replaces the objects from left to right. Each new one is built before the old one is destroyed,
// so no pointer is null in between.
template <class... T>
void renew(std::unique_ptr<T>&... objects) {
    ((objects = std::make_unique<T>()), ...);
}

}  // namespace

DataPool::DataPool() {
    // Fills the pointers at once, so the shorthands work even before Initial().
    emptyDataObjects();
}

// Defined here because the header only declares the data types, and unique_ptr needs them complete
// to delete them.
DataPool::~DataPool() = default;

void DataPool::Initial() {
    // Makes a repeated Initial() start from empty objects as the first one does.
    Release();

    m_pObjectManager->Initial();
    m_pLoginData->Initial();
    m_pShopData->Initial();
    m_pCopySceneManager->Initial();
    m_pHeroAltarData->Initial();
    m_pHuoDongData->Initial();
    m_pAchievementData->Initial();
    m_pGuideData->Initial();
    // Comes after the object manager's own Initial(), since the display objects are created in
    // that manager.
    createDisplayObjects();

    // Set last, as Tick() does nothing until it is true.
    m_bInitialised = true;
}

void DataPool::Tick(unsigned elapsed) {
    if (!m_bInitialised) return;
    m_pObjectManager->Tick(elapsed);
    m_pHeartBeatData->Tick(elapsed);
    m_pSportsData->Tick(elapsed);
    m_pWoodsData->Tick(elapsed);
    m_pQuJingData->Tick(elapsed);
    m_pHuoDongData->Tick(elapsed);
}

void DataPool::Release() {
    m_bInitialised = false;

    EquipMaker::Release();
    HeroUpgrade::Release();
    // The selections go null with their objects.
    emptyDataObjects();

    m_bHuoDongAsked = false;
    m_bCreateRoleSent = false;
    m_NewItemTips.clear();
    m_SkillMaterials.clear();
}

void DataPool::emptyDataObjects() {
    renew(m_pBloodData, m_pQuJingData, m_pWoodsData, m_pQuestData, m_pHeartBeatData, m_pGuideData, m_pAchievementData,
          m_pHuoDongData, m_pWalkMapData, m_pHeroAltarData, m_pSportsData, m_pMailData, m_pCopySceneManager,
          m_pChatData, m_pBattleData, m_pShopData, m_pSelfBagData, m_pLoginData, m_pObjectManager);
    // Renewed with the rest, so that anything written to the blank player while nobody was logged
    // in is gone.
    mBlankPlayer = std::make_unique<ObjectSelf>(kNoGuid);
}

void DataPool::createDisplayObjects() {
    for (const Row hero : rowsOf(TableId::HeroAttr)) {
        // Only heroes with keys up to 999 get a display object; equipment has no such limit.
        if (hero.key() <= kLastDisplayHeroId) m_pObjectManager->CreateFakeHero(hero.key());
    }
    for (const Row equip : rowsOf(TableId::Equip)) m_pObjectManager->CreateFakeItem(equip.key());
}

DataPool& dataPool() {
    DataPool* pool = DataPool::GetSingleton();
    assert(pool);
    return *pool;
}

ObjectSelf& ownPlayer() {
    ObjectSelf* self = objectManager().getSelf();
    // Asked for on each call, so the answer changes as soon as a player logs in or off. Don't keep
    // the reference across a Release(), which destroys the blank player too.
    return self ? *self : *dataPool().mBlankPlayer;
}

PlayerData& playerData() {
    return ownPlayer().GetPlayerData();
}
