/*
 * Covers what the player works through: quests, achievements, the tutorial and the chapters with
 * their levels. Server records are fed straight into the data classes, and the tests then look at
 * order, lookups and the current choice. Records or list entries that name a missing table row are
 * mixed in and must vanish without disturbing their neighbours. The tutorial tests also follow the
 * events shown to the player and the report sent to the server.
 */
#include "data/progress/AchievementData.h"
#include "data/progress/CopySceneManager.h"
#include "data/progress/GuideData.h"
#include "data/progress/QuestData.h"
#include "server/Common/Packets/Activity/ActivityPackets.h"
#include "tests/data/PoolFixture.h"

namespace {

using ProgressTest = PoolFixture;

TEST_F(ProgressTest, QuestsAreUpdatedInPlaceAndSortedByWhatIsLeftToDo) {
    table(TableId::Mission, {{1}, {2}, {3}, {5}, {9}});
    logIn();
    using enum MissionState;
    // Quest 5 arrives twice, and the later record turns the same entry from in progress to
    // completed. Quest 404 has no row and is dropped. Completed quests lead the sorted list, then
    // those in progress, then the claimed one, with state 3 at the end.
    for (const MissionData& record : std::vector<MissionData>{{1, MissionState{3}},
                                                              {2, Claimed},
                                                              {3, InProgress},
                                                              {5, InProgress},
                                                              {9, Completed},
                                                              {404, Completed},
                                                              {5, Completed}}) {
        questData().setServerData(&record);
    }
    questData().sortData();
    EXPECT_THAT(each(questData().getQuests(), &Quest::getId), ElementsAre(9, 5, 3, 2, 1));
}

TEST_F(ProgressTest, AchievementsJoinTheirGroupsAndAnEmptyListPutsOutTheBadge) {
    using enum AchieveColumn;
    table(TableId::AchieveGroup, {{5, {{AchieveGroup::Kinds, "1|2"}}}, {0, {{AchieveGroup::Kinds, "2"}}}});
    table(TableId::Achieve, {{1, {{Kind, 1}, {Rule, 2}, {Target1, 30}}},
                             {2, {{Kind, 2}, {Rule, 7}, {Target1, 30}, {Target2, 4}}},
                             {3, {{Kind, 1}, {Rule, 3}, {Target1, 30}}}});
    logIn();
    AchievementData& data = achievementData();
    for (const AchieveData& record : std::vector<AchieveData>{{2}, {3}, {1}, {404, AchievementState::Claimable}}) {
        data.AddData(&record);
    }
    // Record 404 is claimable but has no row, so it must not light the badge.
    EXPECT_FALSE(data.HasAchievementDone());

    const AchieveData finished{3, AchievementState::Claimable, 30};
    data.AddData(&finished);
    EXPECT_TRUE(data.HasAchievementDone());
    // The claimable achievement moves to the front; 1 and 2 follow, although 2 arrived before 1.
    EXPECT_THAT(each(data.getAchievesWithGroup(5), &Achieve::getId), ElementsAre(3, 1, 2));
    // The rule decides where the target is read. Rule 3 takes 30 from Target1, rule 7 takes 4 from
    // Target2, and rule 2 needs a single time even though its Target1 says 30.
    EXPECT_THAT(each(data.getAchievesWithGroup(5), &Achieve::getAllTimes), ElementsAre(30, 1, 4));
    // Group 0 takes in kind 2 alone, so the finished achievement of kind 1 does not count here.
    EXPECT_EQ(data.getAchievesGroupDoneNum(0), 0);
    EXPECT_TRUE(data.getAchievesGroupisNull(77));

    data.Reset();
    EXPECT_FALSE(data.HasAchievementDone());
    // The groups come from the table and outlast the reset. They are listed by id, although the
    // table has 5 before 0.
    EXPECT_THAT(data.getAchievesGroupIds(), ElementsAre(0, 5));
}

TEST_F(ProgressTest, TheTutorialGuidesOnlyANewPlayerAndReportsTheStepsThatAskForIt) {
    table(TableId::Guide, {{1, {{Guide::Group, 1}, {Guide::Screen, "main"}}},
                           {2, {{Guide::Group, 1}, {Guide::Screen, "levels"}, {Guide::Report, 1}}}});
    pool.Initial();
    // No player exists yet, so the tutorial has to stay silent here; below it does the same for a
    // player who is already at level 2.
    guideData().SetTipGroup(0);
    EXPECT_THAT(events(), IsEmpty());
    logIn().GetPlayerData().SetLevel(2);
    guideData().SetTipGroup(0);
    EXPECT_THAT(events(), IsEmpty());

    // Logging in again brings back a new player, without the level set above.
    logIn();
    connect();
    guideData().SetTipGroup(0);
    EXPECT_EQ(guideData().currentStep(), GuideStep::OpenLevels);
    guideData().HandleTip();
    guideData().HandleTip();
    EXPECT_THAT(events(),
                ElementsAre(Event{GAME_EVNET_GUIDE_SHOW, {"main"}}, Event{GAME_EVNET_GUIDE_SHOW, {"levels"}}));
    EXPECT_EQ(guideData().currentStep(), GuideStep::None);
    CGFreshGuidePacket report;
    // Row 2 asks for a report and row 1 does not, so the two steps lead to a single message.
    report.guideGroup = 1;
    expectSent(report);
}

TEST_F(ProgressTest, TheTutorialPassesOverTheStepsThatReopenAHero) {
    std::vector<TableRow> steps;
    // Each step forms a group of its own, so moving on must cross from one group to the next.
    for (int step = 13; step <= 20; ++step) steps.push_back({step, {{Guide::Group, step}}});
    table(TableId::Guide, steps);
    logIn();
    const auto afterCurrent = [](int step) {
        // The tutorial starts with the group after the one given, so step - 1 makes the step
        // itself current.
        guideData().SetTipGroup(step - 1);
        guideData().HandleTip();
        return static_cast<int>(guideData().currentStep());
    };
    const auto afterNamed = [](int step) {
        guideData().HandleTip(static_cast<GuideStep>(step));
        return static_cast<int>(guideData().currentStep());
    };
    EXPECT_THAT(each(std::array{13, 14, 18}, afterCurrent), ElementsAre(15, 15, 20));
    // Moving on from the current step passes over 14 and 19. Naming the finished step instead
    // leads from 13 to 14 and from 14 to 16, so the two ways skip different steps and must not be
    // merged.
    EXPECT_THAT(each(std::array{13, 14, 18}, afterNamed), ElementsAre(14, 16, 20));
}

TEST_F(ProgressTest, ChoosingTheFurthestChapterPointsAtItsLastReachableLevel) {
    using enum CopySceneGroupColumn;
    // Chapter 1 has no levels. In chapter 2, 404 has no row and is left out, while the others keep
    // their order.
    table(TableId::CopySceneGroup, {{1, {{Scenes, "-1"}}}, {2, {{Scenes, "21|404|22|23"}}}});
    table(TableId::CopyScene, {{21}, {22}, {23}});
    logIn();
    CopySceneManager& levels = copySceneManager();
    CopySceneGroup* chapter = levels.findCopySceneByID(23).chapter;
    ASSERT_THAT(each(chapter->getCopyScenes(), &CopyScene::getId), ElementsAre(21, 22, 23));
    EXPECT_EQ(chapter->getMaxEnable(), nullptr);
    levels.SetCopyScene(chapter, 21, LevelStatus::Reached, 3, 0);
    CopyScene* second = levels.SetCopyScene(chapter, 22, LevelStatus::JustFought, 1, 0);
    // Level 23 belongs to chapter 2, so setting it through chapter 1 is refused.
    EXPECT_EQ(levels.SetCopyScene(levels.getCopySceneGroupById(1), 23, LevelStatus::Reached, 0, 0), nullptr);

    // The chapter is not yet the furthest one, so choosing it picks no level. Once it is, level 22
    // is chosen, the last with a status, and not 23, which has none.
    levels.chooseChapter(chapter);
    EXPECT_FALSE(levels.chosenLevel);
    levels.setPlayerEnableMaxGroup(2);
    levels.chooseChapter(chapter);
    EXPECT_EQ(levels.chosenLevel.get(), second);
}

TEST_F(ProgressTest, ALevelKnowsWhatItDropsAndWhatItLastGave) {
    table(TableId::CopySceneGroup, {{1, {{CopySceneGroupColumn::Scenes, "11"}}}});
    table(TableId::CopyScene, {{11, {{CopySceneColumn::Monster, 5}}}});
    table(TableId::Monster, {{5, {{Monster::DropBox, 6}}}});
    table(TableId::DropBox, {{6, {{DropBox::Items, "7|8"}}}});
    table(TableId::Gem, {{11'000'001, {{Gem::Name, "Ruby"}}}});
    logIn();
    CopyScene* level = copySceneManager().findCopySceneByID(11).level;
    // The drops are found through three tables: level 11 names monster 5, the monster names drop
    // box 6, and the box lists 7 and 8.
    EXPECT_THAT(level->GetDropItems(), ElementsAre(7, 8));

    // The entry with id -1 is dropped, so the ruby moves up to index 0 and index 1 is empty.
    level->setRewards(0, 0, {{-1, 9}, {11'000'001, 2}});
    EXPECT_EQ(level->GetAwardItem(0).value().name, "Ruby");
    EXPECT_EQ(level->GetAwardItem(0).value().count, 2);
    EXPECT_FALSE(level->GetAwardItem(1));
}

}  // namespace
