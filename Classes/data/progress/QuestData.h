// The tasks that the server reports, bound to Mission.tab and sorted for the task screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Handle.h"
#include "core/table/Row.h"
#include "server/Common/Packets/Mission/MissionPackets.h"

class Quest : public Tracked {
public:
    struct DropItems {
        std::vector<int> ids;
        std::vector<int> counts;
    };

    // Whether the table has such a task.
    bool setServerData(const MissionData* record);

    int getId() const { return mRecord.id; }
    MissionState getState() const { return mRecord.state; }
    // The progress, which ends at getNum().
    int getDoneNum() const { return mRecord.doneCount; }
    int getNum() const;

    // The level that the task points to.
    int getCopySceneId() const;
    std::string getDesc() const;
    std::string getIcon() const;
    // -1 for none.
    int getAwardgold() const;
    int getAwardAction() const;
    DropItems GetDropItems() const;

private:
    MissionData mRecord;
    Row mRow;
};

class QuestData {
public:
    // Forgets the tasks, but not that a list was received.
    void Release();
    // Adds or updates a task. One that the table lacks is left out.
    void setServerData(const MissionData* record);
    // Completed tasks first, then those in progress, then the claimed ones.
    void sortData();

    std::vector<Quest*> getQuests() const { return pointersTo(mQuests); }
    // Adds an empty task when there is none of that id.
    Quest* getQuestbyId(int id);

    bool listReceived = false;
    // A new task has come; the main page shows a badge.
    bool accepted = false;

private:
    static bool __dataSort1(const Quest& a, const Quest& b);

    std::vector<std::unique_ptr<Quest>> mQuests;
};
