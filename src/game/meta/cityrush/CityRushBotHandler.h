#pragma once
// The race's simulated rivals: the field of a stage generated once, deterministically from the
// race instance, the stage and the stored try count, and stored in the race's record; a rival's
// progress, the leader and whether any rival has finished follow from the clock whenever they are
// read. Main thread.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "game/meta/cityrush/CityRushBot.h"
#include "game/meta/cityrush/CityRushEventState.h"
#include "game/meta/cityrush/CityRushRaceData.h"
#include "game/meta/cityrush/CityRushRandom.h"
#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::Meta::CityRush {

class CityRushEventConfig;

class CityRushBotHandler {
public:
    CityRushBotHandler() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // Generates and stores the stage's rivals; a stage without rival settings clears them.
    static void InitializeBotsForStage(int stageIndex);
    static void ClearBots();
    // The gate of the highest bracket reached by the current level that has a time for the stage.
    static std::int64_t GetGateTimeSeconds(int stageIndex);
    static std::int64_t GetGateTimeSeconds(const CityRushEventConfig& config, int stageIndex, int level);

    // The field of a stage of a configured stage with rival settings, as InitializeBotsForStage
    // stores it; logs the truncation and the missing names.
    static void GenerateBots(const CityRushEventConfig& config, int stageIndex, std::int64_t gate, std::int32_t seed,
                             int pictureCount, std::vector<CityRushBot>& bots);

    static bool AnyBotFinished(const CityRushEventState& state);
    // The earliest finisher, the lowest index among equal times; bots must not be empty.
    static std::pair<int, const CityRushBot*> FindLeader(std::span<const CityRushBot> bots);
    static int GetBotProgress(const CityRushBot& bot, std::int64_t stageStartTimestamp, int stageGoal);
    static int GetCappedBotProgress(const CityRushBot& bot, bool isLeader, const CityRushBot& leader,
                                    std::int64_t stageStartTimestamp, int stageGoal);
    static std::vector<CityRushRacerData> BuildBotRacerData(const CityRushEventState& state, int stageGoal,
                                                            bool playerWon);
    static void MarkBotsRendered(const std::vector<CityRushRacerData>& racers);

    template <typename T>
    static void Shuffle(std::span<T> items, CityRushRandom& random) {
        for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i) {
            const int k = random.Next(0, i + 1);
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(k)]);
        }
    }

private:
    // The share of the elapsed time, clamped to [0, finish], of the goal (single precision).
    static int ProportionalProgress(std::int64_t elapsed, std::int64_t finishTime, int stageGoal);
};

}  // namespace ZuvodoRazidav::Meta::CityRush
