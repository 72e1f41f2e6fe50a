// The arena's weekly board in the game started as the program starts it, with its shipped
// settings and a leaderboard begun on the shipped board of ten.
//
// Bots: BotSimulation::UpdateContext of the board at an hour where every bot is due (each one's
// checkpoint just passed), beside evaluating the same curves for the same bots in a plain loop
// (the player's tier and each bot's target), as a ratio; the goal is under 50 µs.
//
// Board: GetSortedLeaderboardData of the ten entries beside a std::stable_sort of ten floats.
//
// Status: GetStatus, asked at every activator refresh and main-menu routine, beside reading the
// stored record's flag; it allocates nothing, and the program fails when it does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/meta/leaderboardbot/BotSimulation.h"
#include "game/persistentdata/PersistentDataHandler.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"

namespace {

using ZuvodoRazidav::LeaderboardBot::BotLeaderboardConfig;
using ZuvodoRazidav::LeaderboardBot::BotLeaderboardContext;
using ZuvodoRazidav::LeaderboardBot::BotSimulation;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsEvent;
using ZuvodoRazidav::Meta::EliteRounds::EliteRoundsState;

constexpr float Hour = 30;

struct ArenaBench {
    GameBench game{"arena-bench"};
    const BotLeaderboardConfig* bots = nullptr;
    BotLeaderboardContext dueBoard;

    ArenaBench() {
        game.SettleStartUpDownloads();
        bots = EliteRoundsEvent::Config().BotLeaderboardConfig_.get();
        if (!bots) throw std::runtime_error("the shipped arena has no bot settings");
        const auto& order = Game::PersistentDataHandler()->ActiveLevelOrder.Value();
        Game::PersistentDataHandler()->CurrentLevel.SetValue(order ? static_cast<int>(order->size()) : 0);
        Game::PersistentDataHandler()->EliteRoundsState.Edit([](EliteRoundsState& state) {
            state.IsActive = true;
            state.OnboardingComplete = true;
            state.TryStartNewLeaderboard(EliteRoundsEvent::Config());
        });
        dueBoard = Game::PersistentDataHandler()->EliteRoundsState.Value().LeaderboardContext;
        if (dueBoard.Bots.size() != 9) throw std::runtime_error("the shipped board is not ten players");
        for (auto& bot : dueBoard.Bots) {
            bot.LastUpdateHours = Hour - 1;
            bot.Checkpoints = {Hour - 0.5f, Hour + 0.5f};
        }
        dueBoard.PlayerPoints = 150;
    }

    static ArenaBench& Get() {
        static ArenaBench bench;
        return bench;
    }
};

void BM_UpdateContextAllDue(benchmark::State& state) {
    ArenaBench& bench = ArenaBench::Get();
    MeasureWithAllocations(state, [&] {
        benchmark::DoNotOptimize(BotSimulation::UpdateContext(bench.dueBoard, *bench.bots, 3, Hour));
    });
}

// The same curves for the same bots: the tier, then each bot's target and gain, on a copy.
void BM_PlainCurveLoop(benchmark::State& state) {
    ArenaBench& bench = ArenaBench::Get();
    const BotLeaderboardConfig& config = *bench.bots;
    MeasureWithAllocations(state, [&] {
        BotLeaderboardContext ctx = bench.dueBoard;
        const float points = ctx.PlayerPoints + 3;
        const float fraction = Hour / static_cast<float>(config.MaxDurationHours_);
        const int tier = config.GetPlayerTier(points, fraction);
        for (auto& bot : ctx.Bots) {
            const auto& curves = config.BotConfigs().GetItemByIndex(bot.ConfigIndex).PlayerRelativePointsOverTime;
            const float ratio = tier < static_cast<int>(curves.size()) && curves[static_cast<std::size_t>(tier)]
                                    ? curves[static_cast<std::size_t>(tier)]->Evaluate(Hour / ctx.TotalHours)
                                    : 0;
            bot.Points = std::max(bot.Points, points * ratio);
            bot.LastUpdateHours = Hour;
        }
        benchmark::DoNotOptimize(ctx);
    });
}

void BM_GetSortedLeaderboardData(benchmark::State& state) {
    ArenaBench::Get();
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(EliteRoundsEvent::GetSortedLeaderboardData()); });
}

void BM_StableSortTenFloats(benchmark::State& state) {
    const std::array<float, 10> points = {12.5f, 3, 40, 12.2f, 7, 7, 19, 0, 33, 12};
    MeasureWithAllocations(state, [&] {
        std::array<float, 10> sorted = points;
        std::stable_sort(sorted.begin(), sorted.end(), [](float a, float b) { return a > b; });
        benchmark::DoNotOptimize(sorted);
    });
}

double statusAllocations = 0;

void BM_GetStatus(benchmark::State& state) {
    ArenaBench::Get();
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(EliteRoundsEvent::GetStatus()); });
    statusAllocations = state.counters["allocs_per_iter"].value / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_ReadStoredFlag(benchmark::State& state) {
    ArenaBench::Get();
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(EliteRoundsEvent::IsActive()); });
}

}  // namespace

BENCHMARK(BM_UpdateContextAllDue);
BENCHMARK(BM_PlainCurveLoop);
BENCHMARK(BM_GetSortedLeaderboardData);
BENCHMARK(BM_StableSortTenFloats);
BENCHMARK(BM_GetStatus);
BENCHMARK(BM_ReadStoredFlag);

int main(int argc, char** argv) {
    const int result = RatioReporter::Main(argc, argv,
                                           {{"BM_UpdateContextAllDue", "BM_PlainCurveLoop"},
                                            {"BM_GetSortedLeaderboardData", "BM_StableSortTenFloats"},
                                            {"BM_GetStatus", "BM_ReadStoredFlag"}});
    if (statusAllocations > 0) {
        std::fprintf(stderr, "FAILED: GetStatus allocates %.2f times per call\n", statusAllocations);
        return 1;
    }
    return result;
}
