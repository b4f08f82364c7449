/*
 * Builds the client's requests and queues them through the free function sendPacket. Templates at
 * the top cover messages with no field or one field to set; longer methods fill in lists or first
 * check the player's data. True means that the message was queued, not that the server agreed.
 * False covers a refused argument, a missing connection, a repeated fight request and cases where
 * the data is already here. Some methods also note local state, such as the level being fought,
 * that must match what was sent.
 */
#include "net/SendLogicPacket.h"

#include <optional>
#include <type_traits>

#include "core/EventSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/HuoDong.h"
#include "data/item/Item.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSelf.h"
#include "data/progress/CopySceneManager.h"
#include "data/progress/QuestData.h"
#include "data/rules/EquipMaker.h"
#include "data/session/LoginData.h"
#include "net/NetworkSystem.h"
#include "server/Common/Packets/AllPackets.h"
#include "server/Common/XStdio.h"

namespace {

template <class PacketType>
bool sendEmpty() {
    return sendPacket(PacketType());
}

// Sends the message to which the field belongs, with that one field set.
template <class PacketType, class Field>
bool sendWith(Field PacketType::*field, const std::type_identity_t<Field>& value) {
    // Fields that are not set keep the values the message is constructed with. The field's type is
    // deduced from the member pointer alone, so the value may be anything that converts to it.
    PacketType packet;
    packet.*field = value;
    return sendPacket(packet);
}

// Enter and Start carry no number and leave the value at 0; the other requests use it for a group
// or a choice.
bool sendStairRequest(StairRequest request, int value = 0) {
    CGStairAskPacket packet;
    packet.request = request;
    packet.value = value;
    return sendPacket(packet);
}

// 0 where the list of numbers is shorter than the list it goes with.
int numberAt(const std::vector<int>& numbers, std::size_t index) {
    return index < numbers.size() ? numbers[index] : 0;
}

X_GUID guidOf(const ObjectHero* hero) {
    return hero ? hero->GetGUID() : kNoGuid;
}

// The message names one bag for all its items: that of the last.
template <class PacketType>
void addPortion(PacketType& packet, const Item& item, int number) {
    // When the list is full the item is left out without notice, and the bag then stays that of
    // the last item that fitted.
    if (packet.entries.push_back({item.GetItemVectorPos(), item.GetGUID(), number})) {
        packet.container = item.GetItemVectorType();
    }
}

const ObjectHero* findGoddess() {
    const X_GUID guid = playerData().goddessHero;
    // Null both when no goddess is chosen and when her object is not among the loaded ones.
    return guid.isNone() ? nullptr : objectManager().find<ObjectHero>(guid);
}

bool lacksMaterialFor(Row recipe) {
    for (int index = 0; index < kRecipeMaterialCount; ++index) {
        const int material = recipe.integer(columnAt(EquipManufacture::Material1, index * kRecipeMaterialStride));
        // A material of -1 marks an unused place in the recipe. One piece in the bag is enough to
        // pass; the test does not compare quantities.
        if (material != -1 && bagData().getItemNumByTableId(material) <= 0) return true;
    }
    return false;
}

// Always false, so that a caller can show the tip and refuse in one statement.
bool refuseWithTip(Text text) {
    showTip(text);
    return false;
}

}  // namespace

bool SendLogicPacket::HeartBeat() {
    return sendEmpty<CGHeartBeatPacket>();
}

bool SendLogicPacket::CreateRole(int choice) {
    if (!dataPool().m_bInitialised) return false;
    CGCreateRolePacket packet;
    // Cut exactly as in the role-list request, or the server would take it for another account.
    XStdio::Strcpy_s(packet.userId.bytes.data(), loginData().getUserId().c_str(), UserId::kWidth);
    packet.reserved = 0;
    packet.name = loginData().getLoginName();
    packet.choice = choice;
    return sendPacket(packet);
}

bool SendLogicPacket::askHumanDetail() {
    const ObjectSelf* self = objectManager().getSelf();
    // Before the player's own object exists there is no id to ask with, and nothing is sent.
    return self && sendWith(&CGAskHumanDetailAttrPacket::player, self->GetGUID());
}

bool SendLogicPacket::BuyActionPoint() {
    return sendEmpty<CGBuyActionPointPacket>();
}

bool SendLogicPacket::ExChange(int exchangeId) {
    return sendWith(&CGExchangeStonePacket::exchangeId, exchangeId);
}

bool SendLogicPacket::Charge(int chargeId) {
    return sendWith(&CGAskChargePacket::chargeId, chargeId);
}

bool SendLogicPacket::GetGiftPackCard(int value, std::string_view code) {
    if (code.empty()) return false;
    CGGetGiftpackCardPacket packet;
    packet.value = value;
    packet.code = utf8Prefix(code, packet.code.kWidth - 1);  // This field keeps its terminator.
    const bool queued = sendPacket(packet);
    packet.CleanUp();
    return queued;
}

bool SendLogicPacket::ClickGuideTip(int guideGroup) {
    return sendWith(&CGFreshGuidePacket::guideGroup, guideGroup);
}

bool SendLogicPacket::askHeros(EM_HERO_CONTAINER_TYPE container) {
    // Containers that come after RecruitOffers in the enum are refused before a message is built.
    return container <= EM_HERO_CONTAINER_TYPE::RecruitOffers && sendWith(&CGAskHeroListPacket::container, container);
}

bool SendLogicPacket::RecruitHero(EM_RECRUIT_HERO_TYPE operation, const ObjectHero* hero) {
    CGRecruitHeroPacket packet;
    packet.operation = operation;
    // Without a hero the message carries slot -1 and the empty id, so operations that concern no
    // particular hero can use the same call.
    packet.slot = hero ? hero->GetPos() : -1;
    packet.hero = guidOf(hero);
    return sendPacket(packet);
}

bool SendLogicPacket::ImproveHero(const ObjectHero* hero) {
    if (!hero) return false;
    CGImproveHeroPacket packet;
    packet.slot = hero->GetPos();
    packet.hero = hero->GetGUID();
    return sendPacket(packet);
}

bool SendLogicPacket::DistribHeroBearpoint(const std::vector<ObjectHero*>& heroes, const std::vector<int>& points) {
    if (heroes.empty()) return false;
    CGDistribHeroBearpointPacket packet;
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        const ObjectHero* hero = heroes[index];
        const int share = numberAt(points, index);
        // Heroes without a share are left out: heroes A, B, C with points 3, 0 send A with 3 and
        // nothing else, as C has no number and counts as 0.
        if (hero && share != 0) packet.entries.push_back({hero->GetPos(), hero->GetGUID(), share});
    }
    return sendPacket(packet);
}

bool SendLogicPacket::SkillUpgrade(const ObjectHero* hero, int skill, const std::vector<Item*>& items,
                                   const std::vector<int>& copies) {
    if (!hero) return false;
    CGAskSkillLevelUpPacket packet;
    packet.hero = hero->GetGUID();
    packet.skill = skill;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (!items[index]) continue;
        // Every copy takes an entry of its own: items X and Y with copies 2 and 1 give X, X, Y.
        // Once the list is full the remaining copies are dropped.
        for (int left = numberAt(copies, index); left > 0 && !packet.materials.full(); --left) {
            packet.materials.push_back(items[index]->GetGUID());
        }
    }
    return sendPacket(packet);
}

bool SendLogicPacket::SetMatrixHeros(const std::vector<ObjectHero*>& heroes) {
    CGSetMatrixObjectPacket packet;
    std::optional<int> firstEmptySlot;
    const ObjectHero* goddess = findGoddess();
    // The position in the list is the slot, so a null entry leaves a gap and does not move the
    // others up. Heroes beyond the team size are ignored. The goddess fills the first gap: with A,
    // null the message puts A in slot 0 and her in slot 1. If she is already placed, or no slot is
    // free, nothing is added.
    for (std::size_t index = 0; index < kTeamSize; ++index) {
        const int slot = static_cast<int>(index);
        if (const ObjectHero* hero = index < heroes.size() ? heroes[index] : nullptr) {
            packet.entries.push_back({slot, hero->GetGUID()});
            if (hero == goddess) goddess = nullptr;  // She cannot stand in two places.
        } else if (!firstEmptySlot) {
            firstEmptySlot = slot;
        }
    }
    if (goddess && firstEmptySlot) packet.entries.push_back({*firstEmptySlot, goddess->GetGUID()});
    return sendPacket(packet);
}

bool SendLogicPacket::SetGoddessMatrix() {
    // Sends the current team again; SetMatrixHeros then adds the goddess where there is room.
    return findGoddess() && SetMatrixHeros(playerData().GetFightHero());
}

bool SendLogicPacket::askPacket(EM_ITEM_CONTAINER_TYPE container) {
    return container <= EM_ITEM_CONTAINER_TYPE::EquipBag && sendWith(&CGAskItemListPacket::container, container);
}

bool SendLogicPacket::UseItem(const Item* item, const ObjectHero* hero) {
    if (!item) return false;
    CGUseItemPacket packet;
    addPortion(packet, *item, 1);
    packet.targetHero = guidOf(hero);
    return sendPacket(packet);
}

bool SendLogicPacket::UseItem(const std::vector<Item*>& items, const std::vector<int>& numbers,
                              const ObjectHero* hero) {
    // An empty item list is a request to strip a hero, so it makes no sense without one.
    if (items.empty() && !hero) return false;
    CGUseItemPacket packet;
    // With no items this tells the server to take all the hero's equipment off.
    packet.container = EM_ITEM_CONTAINER_TYPE::EquipBag;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Each item added replaces the bag set above, so EquipBag remains as the default for an
        // empty list. An item without a number is sent with 0.
        if (items[index]) addPortion(packet, *items[index], numberAt(numbers, index));
    }
    packet.targetHero = guidOf(hero);
    return sendPacket(packet);
}

bool SendLogicPacket::BuyItem(EM_SHOP_IDTYPE shop, const Item* item, int number) {
    if (!item || number <= 0) return false;
    CGBuyShopItemPacket packet;
    packet.shop = shop;
    packet.tableId = item->GetTableId();
    packet.number = number;
    return sendPacket(packet);
}

bool SendLogicPacket::SaleEquip(const std::vector<Item*>& items) {
    if (items.empty()) return false;
    CGSellItemPacket packet;
    packet.container = EM_ITEM_CONTAINER_TYPE::EquipBag;
    for (const Item* item : items) {
        // Items that may not be sold are skipped silently. The message goes out even if none is
        // left in it.
        if (item && item->Rule(RULE::CanSell)) addPortion(packet, *item, 1);
    }
    return sendPacket(packet);
}

bool SendLogicPacket::EquipMaker(const Item* wanted) {
    // The leading colons are needed: inside this class the plain name means this method, not the
    // EquipMaker that knows the recipes.
    return wanted && sendWith(&CGEquipManufacturePacket::recipeId, ::EquipMaker::FindEquipWithId(wanted->GetTableId()));
}

bool SendLogicPacket::EquipMakerFrom(const Item* material) {
    if (!material) return false;
    const Row recipe =
        findRow(TableId::EquipManufacture, ::EquipMaker::__FindEquipWithMaterialId(material->GetTableId()));
    if (!recipe) return false;

    const int woodCost = recipe.integer(EquipManufacture::WoodCost);
    // Wood is checked before materials, so a player short of both sees the wood tip. With a cost
    // of 500, 499 wood is refused and 500 passes; a cost of 0 or less skips the check.
    if (woodCost > 0 && playerData().wood < woodCost) return refuseWithTip(Text::NotEnoughWood);
    if (lacksMaterialFor(recipe)) return refuseWithTip(Text::NotEnoughMaterials);
    return sendWith(&CGEquipManufacturePacket::recipeId, recipe.key());
}

bool SendLogicPacket::askSceneList(int chapter, bool select) {
    CopySceneManager& levels = copySceneManager();
    // Set on both paths, so the wish to follow is already recorded whether the list is here or has
    // yet to arrive.
    levels.follow = select;
    CopySceneGroup* known = levels.getCopySceneGroupById(chapter);
    // The server is asked only while the chapter's list is missing. Otherwise the screen is
    // refreshed by the event below, and the false at the end means that nothing was sent, not that
    // the call failed.
    if (!known || !known->listReceived) return sendWith(&CGAskCopySceneListPacket::chapter, chapter);

    if (select) levels.chooseChapter(known);
    pushEvent(GAME_EVENT_LEVELLIST_UPDATA);
    return false;
}

bool SendLogicPacket::Battle(X_GUID opponent, bool flag, int copyScene) {
    CGAskFightPacket packet;
    packet.copyScene = copyScene;
    packet.mode = flag ? 0 : 1;
    packet.opponent = opponent;
    // The level is noted only after the message is queued. A double tap refused by NetworkSystem
    // therefore cannot overwrite the level of the fight already asked for.
    if (!sendPacket(packet)) return false;
    copySceneManager().fightLevelId = copyScene;
    return true;
}

bool SendLogicPacket::EnterArena() {
    return sendEmpty<CGArenaAskEnterPacket>();
}

bool SendLogicPacket::ChallengeArena(X_GUID opponent) {
    if (!sendWith(&CGArenaChallengePacket::opponent, opponent)) return false;
    // An arena fight belongs to no level, so the number left by an earlier Battle must not remain.
    copySceneManager().fightLevelId = -1;
    return true;
}

bool SendLogicPacket::AskArenaDetail(X_GUID player) {
    return sendWith(&CGArenaAskDetailPacket::player, player);
}

bool SendLogicPacket::Chat(ENUM_CHAT_TYPE type, std::string_view text, X_GUID receiver) {
    if (text.empty()) return refuseWithTip(Text::EmptyChat);
    // Cut before filtering, so the filter works on just the part of the text that can be sent.
    std::string content(utf8Prefix(text, CGChatPacket::kMaxContentSize));
    UtilTools::FilterText(content);

    CGChatPacket packet;
    packet.type = type;
    packet.SetContent(content);
    packet.receiver = receiver;
    return sendPacket(packet);
}

bool SendLogicPacket::OpenMailBox() {
    return sendEmpty<CGMailAskOpenPacket>();
}

bool SendLogicPacket::ReadMailByIndex(int index) {
    return sendWith(&CGMailReadPacket::index, index);
}

bool SendLogicPacket::DeleteMailByIndex(int index) {
    return sendWith(&CGMailDelPacket::index, index);
}

bool SendLogicPacket::WriteMail(X_GUID receiver, std::string_view title, std::string_view text) {
    CGMailWritePacket packet;
    packet.receiver = receiver;
    packet.title = title;
    packet.text = text;
    return sendPacket(packet);
}

bool SendLogicPacket::OpenMailAll(EM_TYPE_MAIL_CONTENT kind) {
    return sendWith(&CGMailReadAllPacket::kind, kind);
}

bool SendLogicPacket::DelMailAll(EM_TYPE_MAIL_CONTENT kind) {
    return sendWith(&CGMailDelAllPacket::kind, kind);
}

bool SendLogicPacket::AskHuoDong() {
    // One request is enough while the flag is set; later calls answer false and send nothing.
    if (dataPool().m_bHuoDongAsked) return false;
    dataPool().m_bHuoDongAsked = true;
    return sendEmpty<CGAskHuoDongListPacket>();
}

bool SendLogicPacket::EnjoyHuoDong(const HuoDong* activity) {
    if (!activity) return false;
    // A meal returns here and leaves the chosen level alone. An activity that is neither a meal
    // nor a level is refused on the next line.
    if (activity->isMeal()) return sendWith(&CGEatCheesePacket::activityId, activity->getId());
    if (!activity->isLevel() || !sendWith(&CGRefreshCopyScenePacket::activityId, activity->getId())) return false;

    CopySceneManager& levels = copySceneManager();
    // Reached only when the request was queued. If the activity chapter has not been loaded,
    // chosenLevel keeps its value and just the number is noted.
    levels.fightLevelId = activity->getCopySceneId();
    if (const CopySceneGroup* chapter = levels.getCopySceneGroupById(kActivityChapter)) {
        levels.chosenLevel = chapter->getCopySceneById(levels.fightLevelId);
    }
    return true;
}

bool SendLogicPacket::SarificeOper(EM_SACRIFICE_OPER_TYPE operation, int altarId) {
    CGSacrificePacket packet;
    packet.operation = operation;
    packet.altarId = altarId;
    return sendPacket(packet);
}

bool SendLogicPacket::BuyBearPoint(int tier) {
    return sendWith(&CGBuyBearPointPacket::tier, tier);
}

bool SendLogicPacket::RockHer(int shakeCount) {
    // The message has one byte for the count, so callers must stay within 0 to 255; 300 would go
    // out as 44.
    return sendWith(&CGRockHeroPacket::shakeCount, static_cast<std::uint8_t>(shakeCount));
}

bool SendLogicPacket::AskAchievement() {
    return sendEmpty<CGAskAchievementPacket>();
}

bool SendLogicPacket::RequestAchievement(int achievementId) {
    return sendWith(&CGGetAchievementAwardPacket::achievementId, achievementId);
}

bool SendLogicPacket::AskQuest() {
    // False once the mission list has arrived, since there is nothing left to ask for.
    return !questData().listReceived && sendEmpty<CGAskMissionListPacket>();
}

bool SendLogicPacket::SubmitQuest(int missionId) {
    return sendWith(&CGSubmitMissionPacket::missionId, missionId);
}

bool SendLogicPacket::AskRobWood(WoodRequest request) {
    return sendWith(&CGWoodAskPacket::request, request);
}

bool SendLogicPacket::AskMessageRevengeWood(int mailIndex) {
    CGWoodAskPacket packet;
    // This request names the mail that reported the robbery; AskRobWood leaves the mail index at
    // its initial value.
    packet.request = WoodRequest::FindRevengeTarget;
    packet.mailIndex = mailIndex;
    return sendPacket(packet);
}

bool SendLogicPacket::SetWoodMatrixHeros(const TeamGuids& heroes) {
    return sendWith(&CGWoodSetMatrixPacket::heroes, heroes);
}

bool SendLogicPacket::StairEnterPacket() {
    return sendStairRequest(StairRequest::Enter);
}

bool SendLogicPacket::StairStartPacket() {
    return sendStairRequest(StairRequest::Start);
}

bool SendLogicPacket::StairMonsterPacket(int group) {
    return sendStairRequest(StairRequest::FightGroup, group);
}

bool SendLogicPacket::StairAddBufferPacket(int choice) {
    return sendStairRequest(StairRequest::TakeBuffer, choice);
}

bool SendLogicPacket::StairShowMonsterPacket(int group) {
    // Takes the same group number as StairMonsterPacket, and the request kind alone separates
    // looking at a group from fighting it.
    return sendStairRequest(StairRequest::ShowGroup, group);
}

bool SendLogicPacket::AskQuJingData() {
    return sendEmpty<CGAskQuJingDataPacket>();
}

bool SendLogicPacket::OpenQuJingUi() {
    return sendEmpty<CGOpenQuJingUIPacket>();
}

bool SendLogicPacket::QuJingSetMatrixt(const TeamGuids& heroes) {
    return sendWith(&CGQuJingSetMatrixPacket::heroes, heroes);
}

bool SendLogicPacket::QuJingHuSong() {
    return sendEmpty<CGQuJingHuSongPacket>();
}

bool SendLogicPacket::QuJingRob(X_GUID escort) {
    dataPool().m_FightKind = FightKind::Escort;
    return sendWith(&CGQuJingRobPacket::escort, escort);
}

bool SendLogicPacket::QuJingSpeedUp(X_GUID, int value) {
    // The id passed in is not sent; the message holds just the value, which must fit in one byte.
    return sendWith(&CGQuJingSpeedUpPacket::value, static_cast<std::uint8_t>(value));
}

bool SendLogicPacket::QuJingRefreshShiZhe(bool jumpToBest) {
    // The flag is not a field but picks between two different messages, both sent with their
    // default contents.
    return jumpToBest ? sendEmpty<CGRefreshQuJingTangSengPacket>() : sendEmpty<CGRefreshQuJingShiZhePacket>();
}
