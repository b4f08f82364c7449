// The blood battle, a tower of floors fought one after another, and the events that open its page in the right mode.
#pragma once

#include <array>
#include <optional>

#include "server/Common/Packets/Stair/StairPackets.h"

// One floor.
struct BattleLayer {
    std::array<int, 7> floorInfo = filledWith<7>(-1);
    std::array<StairMonsterGroup, kStairChoices> groups;
    std::array<int, 2> recordInfo = filledWith<2>(-1);

    void CleanUp() { *this = {}; }
};

// The one argument of the blood battle's events.
enum class BloodPage { Enter, Buffers, Floor };

class BloodData {
public:
    struct Prize {
        int firstValue = 0;
        int secondValue = 0;
        int awardItemId = -1;
    };

    void EnterBloodUi() const;
    // Opens the choice of buffers while an offer is waiting, and the next floor otherwise.
    void NextStep();

    void handleStairEnterPacket(const GCStairRetEnterPacket* message);
    // During a fight these two only store; the fight's end takes the next step.
    void handleMonsterPacket(const GCStairMonsterGroupPacket* message);
    void handleStairPlusPacket(const GCStairPlusPacket* message);

    std::array<int, 5> enterInfo{};
    int bufferMode = 0;
    std::array<int, kStairChoices> bufferPrice{};
    std::array<int, kStairChoices> bufferGain{};
    // Buffer offers not yet answered.
    int stairCounter = 0;
    std::optional<BattleLayer> battleLayer;
    Prize prize;
    // Set by NextStep(), and cleared by the page when the player picks a fight.
    bool stepPending = false;

private:
    void stepUnlessFighting();
};
