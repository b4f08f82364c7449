// The one place where the client builds its requests: one function for each thing the player can do. Each is true when
// its request was queued, and false when there was nothing to send or the network refused it.
#pragma once

#include <string_view>
#include <vector>

#include "server/Common/GameDefine.h"
#include "server/Common/X_GUID.h"

class HuoDong;
class Item;
class ObjectHero;

class SendLogicPacket {
public:
    SendLogicPacket() = delete;

    static bool HeartBeat();
    static bool CreateRole(int choice);
    static bool askHumanDetail();
    static bool BuyActionPoint();
    static bool ExChange(int exchangeId);
    static bool Charge(int chargeId);
    static bool GetGiftPackCard(int value, std::string_view code);
    static bool ClickGuideTip(int guideGroup);

    static bool askHeros(EM_HERO_CONTAINER_TYPE container);
    static bool RecruitHero(EM_RECRUIT_HERO_TYPE operation, const ObjectHero* hero = nullptr);
    static bool ImproveHero(const ObjectHero* hero);
    static bool DistribHeroBearpoint(const std::vector<ObjectHero*>& heroes, const std::vector<int>& points);
    static bool SkillUpgrade(const ObjectHero* hero, int skill, const std::vector<Item*>& items,
                             const std::vector<int>& copies);
    // The heroes by team slot, null for an empty one. The goddess, if the player has her, takes the first empty slot.
    static bool SetMatrixHeros(const std::vector<ObjectHero*>& heroes);
    static bool SetGoddessMatrix();

    static bool askPacket(EM_ITEM_CONTAINER_TYPE container);
    static bool UseItem(const Item* item, const ObjectHero* hero = nullptr);
    static bool UseItem(const std::vector<Item*>& items, const std::vector<int>& numbers, const ObjectHero* hero);
    static bool BuyItem(EM_SHOP_IDTYPE shop, const Item* item, int number);
    // Leaves out what may not be sold.
    static bool SaleEquip(const std::vector<Item*>& items);
    static bool EquipMaker(const Item* wanted);
    // Shows a tip instead when wood or a material is lacking.
    static bool EquipMakerFrom(const Item* material);

    // A chapter whose list is already here is not asked for again: the level list is told to redraw at once.
    static bool askSceneList(int chapter, bool select);
    static bool Battle(X_GUID opponent, bool flag, int copyScene);
    static bool EnterArena();
    static bool ChallengeArena(X_GUID opponent);
    static bool AskArenaDetail(X_GUID player);

    // Shows a tip instead when the text is empty.
    static bool Chat(ENUM_CHAT_TYPE type, std::string_view text, X_GUID receiver = kNoGuid);
    static bool OpenMailBox();
    static bool ReadMailByIndex(int index);
    static bool DeleteMailByIndex(int index);
    static bool WriteMail(X_GUID receiver, std::string_view title, std::string_view text);
    static bool OpenMailAll(EM_TYPE_MAIL_CONTENT kind);
    static bool DelMailAll(EM_TYPE_MAIL_CONTENT kind);

    // Asks only once in the life of the data pool.
    static bool AskHuoDong();
    static bool EnjoyHuoDong(const HuoDong* activity);
    static bool SarificeOper(EM_SACRIFICE_OPER_TYPE operation, int altarId);
    static bool BuyBearPoint(int tier);
    static bool RockHer(int shakeCount);
    static bool AskAchievement();
    static bool RequestAchievement(int achievementId);
    // Asks only while the mission list has not arrived.
    static bool AskQuest();
    static bool SubmitQuest(int missionId);

    static bool AskRobWood(WoodRequest request);
    static bool AskMessageRevengeWood(int mailIndex);
    static bool SetWoodMatrixHeros(const TeamGuids& heroes);

    static bool StairEnterPacket();
    static bool StairStartPacket();
    static bool StairMonsterPacket(int group);
    static bool StairAddBufferPacket(int choice);
    static bool StairShowMonsterPacket(int group);

    static bool AskQuJingData();
    static bool OpenQuJingUi();
    static bool QuJingSetMatrixt(const TeamGuids& heroes);
    static bool QuJingHuSong();
    static bool QuJingRob(X_GUID escort);
    // Only the value's low byte travels: the server knows whose escort it is.
    static bool QuJingSpeedUp(X_GUID escort, int value);
    static bool QuJingRefreshShiZhe(bool jumpToBest);
};
