// The keys of HuoDong.tab. Each kind of activity takes a run of keys, from its first up to the next kind's.
#pragma once

inline constexpr int kFirstMealActivity = 1;
inline constexpr int kFirstTowerActivity = 4;
inline constexpr int kFirstCreepActivity = 7;
inline constexpr int kShakeActivity = 10;
// The towers and creeps are levels, and so is any key up to this one.
inline constexpr int kLastLevelActivity = 13;
