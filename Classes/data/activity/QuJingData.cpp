/*
 * Tracks the escorts on the road and the player's own part in the activity. The packets add,
 * change and remove escorts, which live in slots found by their owner's GUID; Tick empties the
 * slot of one whose time is up. A slot is emptied and reused but never erased, so the indexes of
 * the others hold. The team side picks from the player's heroes those whom the server wants and
 * asks the server to set them.
 */
#include "data/activity/QuJingData.h"

#include <algorithm>
#include <span>

#include "core/Tables.h"
#include "core/table/ConfigKey.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSelf.h"
#include "net/SendLogicPacket.h"
#include "server/Common/Packets/QuJing/QuJingPackets.h"

QuJingData::QuJingData() {
    mTeam.fill(X_GUID(0));
}

void QuJingData::Tick(unsigned elapsed) {
    for (std::unique_ptr<QuJingPlayerData>& escort : mEscorts) {
        if (!escort) continue;
        escort->Tick(elapsed);
        // Erasing the element here would shift the later escorts to other slots and upset the
        // loop.
        if (escort->countdown == 0) escort.reset();
    }
}

Row QuJingData::getTableDataById(int envoy) {
    return findRow(TableId::QuJing, envoy);
}

void QuJingData::SetQujingData(const GCOpenQuJingUIPacket* message) {
    if (!message) return;
    for (const QuJingPackData& record : message->escorts) addEscort(record);
}

void QuJingData::upDataQujingData(const GCQuJingHuSongBroadPacket* message) {
    if (!message) return;
    using enum GCQuJingHuSongBroadPacket::Operation;
    switch (message->operation) {
        case Add: addEscort(message->escort); break;
        // An update writes into the existing object, so pointers to it stay good; one for an
        // unknown player is ignored, not added.
        case Update:
            if (QuJingPlayerData* escort = findPlayerDataByData(message->escort.player))
                escort->setData(message->escort);
            break;
        // A removal names its player in a field of its own; the escort record is not read.
        case Remove: RemovePlayerDataByData(message->player); break;
    }
}

QuJingPlayerData* QuJingData::findPlayerDataByData(X_GUID owner) const {
    const int slot = slotOf(owner);
    return slot < 0 ? nullptr : mEscorts[slot].get();
}

int QuJingData::RemovePlayerDataByData(X_GUID owner) {
    const int slot = slotOf(owner);
    if (slot >= 0) mEscorts[slot].reset();
    return slot;
}

int QuJingData::slotOf(X_GUID owner) const {
    // A none GUID matches no escort, so a record without a player takes a further slot each time
    // it is added.
    if (owner.isNone()) return -1;
    const auto found =
        std::ranges::find_if(mEscorts, [&](const auto& escort) { return escort && escort->owner == owner; });
    return found == mEscorts.end() ? -1 : static_cast<int>(found - mEscorts.begin());
}

// Takes the first empty slot: with escorts in 0 and 2 it returns 1, and with 0 to 2 full it
// appends a null and returns 3. The caller must fill the slot, or the next call hands it out
// again.
int QuJingData::getCanUseIndex() {
    const auto slot = std::find(mEscorts.begin(), mEscorts.end(), nullptr) - mEscorts.begin();
    if (slot == std::ssize(mEscorts)) mEscorts.emplace_back();
    return static_cast<int>(slot);
}

// The old escort is removed first, so that a repeated record replaces it in the same slot. The
// object is new, so pointers to the old one end here.
void QuJingData::addEscort(const QuJingPackData& record) {
    int slot = RemovePlayerDataByData(record.player);
    if (slot < 0) slot = getCanUseIndex();
    mEscorts[slot] = std::make_unique<QuJingPlayerData>(record);
}

void QuJingData::SetHeroGuid(const TeamGuids& team) {
    mTeam = team;
    // One filled place is enough to count as set; a wholly empty team leaves autoHeroMatrix free
    // to send one.
    mTeamSet = !std::ranges::all_of(team, &X_GUID::isNoneOrZero);
}

void QuJingData::autoHeroMatrix() {
    if (mTeamSet) return;
    const std::vector<ObjectHero*> heroes = getAvailableHeroes();
    if (heroes.empty()) return;

    TeamGuids team;
    // The cut to kTeamSize keeps the copy inside the fixed array; with fewer heroes the remaining
    // places keep their default GUID. Neither mTeam nor mTeamSet changes here, so further calls
    // send again until SetHeroGuid is called.
    std::ranges::transform(std::span(heroes).first(std::min(heroes.size(), kTeamSize)), team.begin(), &Object::GetGUID);
    SendLogicPacket::QuJingSetMatrixt(team);
}

void QuJingData::HandlerNewHero(const ObjectHero* hero) {
    // Only the flag is cleared; getTeam goes on returning the old team.
    if (hero && isInQuJingHeroTable(hero->GetTableID())) mTeamSet = false;
}

bool QuJingData::isInQuJingHeroTable(int heroId) const {
    // Unfilled entries of mWantedHeroes are 0, so without the test for a positive id a hero id of
    // 0 would count as wanted.
    return heroId > 0 && std::ranges::count(std::span(mWantedHeroes).first(kWantedHeroCount), heroId) > 0;
}

std::vector<ObjectHero*> QuJingData::getAvailableHeroes() const {
    std::vector<ObjectHero*> heroes = ownPlayer().getHeroes();
    std::erase_if(heroes, [this](const ObjectHero* hero) { return !isInQuJingHeroTable(hero->GetTableID()); });
    return heroes;
}

bool QuJingData::IsCanQujing() {
    // Once true it stays true, even if the hero is later gone or the wanted list changes.
    mCanEscort = mCanEscort || isQuJingHeroGet();
    return mCanEscort;
}

QuJingData::LevelGate QuJingData::IsCanQujingForLevel() const {
    const int needed = configValue(ConfigKey::EscortLevel);
    return {.open = objectManager().getSelf() && playerData().GetLevel() >= needed, .levelNeeded = needed};
}
