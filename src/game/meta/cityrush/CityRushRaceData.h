#pragma once
// What the race screen shows of one stage: the player's points before and now, the goal, the
// stage's time left, one row per rival and whether the stage is running, won or lost.

#include <cstdint>
#include <string>
#include <vector>

namespace ZuvodoRazidav::Meta::CityRush {

enum class CityRushResultState { Racing = 0, Won = 1, Lost = 2 };

struct CityRushRacerData {
    std::string Name;
    int ProfilePictureIndex = 0;
    int Progress = 0;
    int PreviousProgress = 0;
    bool IsPlayer = false;
    int VespaColorIndex = 0;
};

class CityRushRaceData {
public:
    int CurrentStageIndex = 0;
    int PlayerProgress = 0;
    int PreviousPlayerProgress = 0;
    int StageGoal = 0;
    std::int64_t TimeLeft = 0;
    // The rivals; the player is not among them.
    std::vector<CityRushRacerData> Racers;
    CityRushResultState ResultState = CityRushResultState::Racing;
};

}  // namespace ZuvodoRazidav::Meta::CityRush
