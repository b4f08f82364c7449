/*
 * Checks how a fight report becomes a battle that can be played round by round. PrepareData takes
 * the report over, and each tickRound makes the next round's attacks, hit points and impacts
 * readable until it returns false. Rewind plays the same fight again, and DestroyBattleData drops
 * it. The tests adjust the fixture's report before they prepare it.
 */
#include "battle/BattleData.h"
#include "battle/Skill.h"
#include "tests/data/PoolFixture.h"

namespace {

constexpr X_GUID kHero(1);
constexpr X_GUID kMonster(2);

// A hero and a monster over two rounds, of which the second describes only the monster.
class BattleDataTest : public PoolFixture {
protected:
    BattleDataTest() {
        report.attackers = {{.guid = kHero, .tableId = 5}};
        report.defenders = {{.guid = kMonster, .tableId = 5}};
        cFightRoundInfo& first = report.rounds.emplace_back();
        // An impact is given as its id, the change of hit points and the change of magic. A change
        // of 0 does not appear in the lists read back, so the hurt list has two entries and the
        // magic list one.
        describe(first.attackers, kHero, 100).impacts = {{7, 0, 3}, {8, -50, 0}, {9, -20, 0}};
        first.attacks.emplace_back().damage = 30;
        cFightRoundInfo& second = report.rounds.emplace_back();
        describe(second.defenders, kMonster, 40);
        // The hero is an attacker, so this entry on the defenders' side must be ignored and its
        // single hit point never shown.
        describe(second.defenders, kHero, 1);
    }

    static cFObjectInfo& describe(BoundedList<cFObjectInfo, kTeamSize>& side, X_GUID fighter, int hp) {
        cFObjectInfo& state = side.emplace_back();
        state.guid = fighter;
        state.hp = hp;
        return state;
    }

    cFightInfo report;
    BattleData battle;
};

TEST_F(BattleDataTest, RoundsPlayFromACopyAndDescribeOnlyFightersOfTheRightSide) {
    battle.PrepareData(&report);
    // The battle has its own copy: the damage is still 30 and both rounds still play after the
    // report is changed. Before the first tickRound there are no attacks to read.
    report.rounds[0].attacks[0].damage = 0;
    report.rounds.clear();
    const BattleObject* hero = battle.FindFighterByGUID(kHero);
    EXPECT_THAT(battle.getRoundAttackData(), IsEmpty());

    ASSERT_TRUE(battle.tickRound());
    EXPECT_THAT(each(battle.getRoundAttackData(), &cAttackInfo::damage), ElementsAre(30));
    EXPECT_THAT(each(hero->GetImpact(), &Impact::GetId), ElementsAre(7, 8, 9));
    EXPECT_THAT(hero->GetImpactHurt(), ElementsAre(-50, -20));
    EXPECT_THAT(hero->GetMagicDelta(), ElementsAre(3));

    ASSERT_TRUE(battle.tickRound());
    // The hero keeps the 100 of the first round, as the second does not describe it on its own
    // side.
    EXPECT_THAT(each(battle.getFighters(), &BattleObject::GetHP), ElementsAre(100, 40));
    EXPECT_FALSE(battle.tickRound());
    EXPECT_EQ(battle.GetcurRound(), 2);
}

TEST_F(BattleDataTest, AReplayStartsCleanAndTheEndOfTheFightLeavesNothing) {
    battle.PrepareData(&report);
    while (battle.tickRound()) continue;
    // A handle reads as empty once its object is destroyed, which the check at the end relies on;
    // a plain pointer would dangle there.
    const Handle<BattleObject> monster = battle.FindFighterByGUID(kMonster);
    monster->markDead();

    battle.Rewind();
    ASSERT_TRUE(battle.tickRound());
    EXPECT_FALSE(monster->isDead());
    // The monster is the same object as before but reset: no longer dead, and back at 0 because
    // its 40 arrive only with the second round.
    EXPECT_THAT(each(battle.getFighters(), &BattleObject::GetHP), ElementsAre(100, 0));

    battle.DestroyBattleData();
    EXPECT_FALSE(monster || battle.tickRound());
    EXPECT_THAT(battle.getRoundAttackData(), IsEmpty());
}

TEST_F(BattleDataTest, PositionsHitCountsAndTheDistanceAreBroughtIntoRange) {
    report.attackers.clear();
    // Positions run from 0 to 5. The valid 0, 5 and 1 are kept, even against fighters listed
    // earlier, and the others take the free places in order: 6 becomes 2, -1 becomes 3 and the
    // huge one 4.
    for (const int position : {6, 0, -1, 5, 1, 1 << 30}) report.attackers.emplace_back().position = position;
    auto& impacts = report.rounds[0].attacks[0].skillAttacks.emplace_back().impacts;
    for (const int extraHits : {-1, 2, 99}) impacts.emplace_back().extraHits = extraHits;
    battle.PrepareData(&report);
    battle.tickRound();

    EXPECT_THAT(each(battle.getFighters(BattleSide::Attack), &BattleObject::GetPosition),
                ElementsAre(2, 0, 3, 5, 1, 4));
    // Only the upper end is limited: 99 becomes 3, while -1 passes through.
    EXPECT_THAT(each(battle.getRoundAttackData()[0].skillAttacks[0].impacts, &cImpactInfo::extraHits),
                ElementsAre(-1, 2, 3));
    EXPECT_EQ(battle.GetTotalDistance(), 1);
}

TEST_F(BattleDataTest, DefendersTakeTheirPicturesFromTheTableOfTheirKind) {
    // Id 5 exists in both tables, so the picture shows which one was used. The .jpg in the row
    // still leads to a .png name.
    table(TableId::HeroAttr, {{5, {{HeroAttr::Picture, "ada.jpg"}}}});
    table(TableId::FightMonster, {{5, {{FightMonster::Picture, "wolf.png"}}}});
    report.defenders.push_back({.guid = X_GUID(3), .tableId = 404});
    battle.PrepareData(&report);
    EXPECT_THAT(each(battle.getFighters(), &BattleObject::GetBody), ElementsAre("zhp_ada.png", "zhp_wolf.png", ""));

    report.defendersAreHeroes = true;
    // Preparing again replaces the fighters, so there are still three, and the defender with id 5
    // now takes the hero's picture. Id 404 has no row and gets an empty name.
    battle.PrepareData(&report);
    EXPECT_THAT(each(battle.getFighters(), &BattleObject::GetSmallIcon), ElementsAre("zht_ada.png", "zht_ada.png", ""));
}

TEST_F(BattleDataTest, SkillsAndImpactsWithoutARowShowNothing) {
    using enum SkillColumn;
    // The text "-1" names nothing, so skill 1 has no visuals although its row exists.
    table(TableId::Skill, {{1, {{LogicType, 3}, {HitEffect, "-1"}}},
                           {2, {{LogicType, 3}, {HitEffect, "burst"}, {HitEffectScale, 2.0}, {HitEffectY, 0.5}}}});
    EXPECT_FALSE(Skill::hasVisuals(1));
    EXPECT_TRUE(Skill::hasVisuals(2));
    // A column that is not filled in, here the middle one, reads as 0.
    EXPECT_THAT(Skill::GetHitEffectParam(2), testing::FieldsAre(2.0f, 0.0f, 0.5f));
    EXPECT_FALSE(namesSomething(Skill::GetEffect(404)) || namesSomething(Impact(404).GetHitEffect()));
}

}  // namespace
