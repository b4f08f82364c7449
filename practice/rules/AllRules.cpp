/*
 * Creates one object of each rule set and hands them all to the caller, who then owns them. The
 * objects are held through their common base, so the caller can treat them alike. Their order in
 * the vector is part of the result and should not be rearranged for looks.
 */
#include "practice/rules/AchievementRules.h"
#include "practice/rules/ActivityRules.h"
#include "practice/rules/AltarRules.h"
#include "practice/rules/ArenaRules.h"
#include "practice/rules/BagRules.h"
#include "practice/rules/BloodBattleRules.h"
#include "practice/rules/ChatRules.h"
#include "practice/rules/DetailRules.h"
#include "practice/rules/EscortRules.h"
#include "practice/rules/GoddessRules.h"
#include "practice/rules/GroveRules.h"
#include "practice/rules/HeroRules.h"
#include "practice/rules/LevelRules.h"
#include "practice/rules/MailRules.h"
#include "practice/rules/PurchaseRules.h"
#include "practice/rules/RecruitRules.h"
#include "practice/rules/ShopRules.h"
#include "practice/rules/SkillRules.h"
#include "practice/rules/TaskRules.h"

namespace practice {

// The bags come before the heroes, who name the items that they wear.
std::vector<std::unique_ptr<Rules>> allRules() {
    // Each object is moved in by its own push_back, because a braced initializer list would have
    // to copy the unique_ptrs, which cannot be copied.
    std::vector<std::unique_ptr<Rules>> rules;
    rules.push_back(std::make_unique<DetailRules>());
    // BagRules reports new items to the client, so it has to stay ahead of HeroRules for a caller
    // that goes through the vector from front to back.
    rules.push_back(std::make_unique<BagRules>());
    rules.push_back(std::make_unique<HeroRules>());
    rules.push_back(std::make_unique<RecruitRules>());
    rules.push_back(std::make_unique<SkillRules>());
    rules.push_back(std::make_unique<ShopRules>());
    rules.push_back(std::make_unique<PurchaseRules>());
    rules.push_back(std::make_unique<LevelRules>());
    rules.push_back(std::make_unique<ActivityRules>());
    rules.push_back(std::make_unique<AltarRules>());
    rules.push_back(std::make_unique<GoddessRules>());
    rules.push_back(std::make_unique<GroveRules>());
    rules.push_back(std::make_unique<ChatRules>());
    rules.push_back(std::make_unique<MailRules>());
    rules.push_back(std::make_unique<ArenaRules>());
    rules.push_back(std::make_unique<BloodBattleRules>());
    rules.push_back(std::make_unique<EscortRules>());
    rules.push_back(std::make_unique<AchievementRules>());
    rules.push_back(std::make_unique<TaskRules>());
    return rules;
}

}  // namespace practice
