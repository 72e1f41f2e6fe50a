// The race's rivals and status in the game started as the program starts it.
//
// Field: CityRushBotHandler::GenerateBots of a five-rival stage (seeding the subtractive
// generator, the name and template shuffles, the jitter and picture draws, the colour shuffle,
// the sort, the spread by the least gap and the final shuffle) against seeding std::mt19937 and
// std::shuffle of the same arrays with the same sort and spread, as a ratio.
//
// Status: GetStatus with GetPlayerRank of a racing stage against five rivals, as every activator
// refresh asks them, against a plain loop over the five finish times computing the same
// proportions, as a ratio. Neither may allocate: the program fails when the status does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/cityrush/CityRushBotHandler.h"
#include "game/meta/cityrush/CityRushEvent.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/meta/cityrush/CityRushRandom.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/tools/timetools/TimeProvider.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"

namespace {

using Kivo::Core::Tools::TimeTools::TimeProvider;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using namespace ZuvodoRazidav::Meta::CityRush;

// Also the length that the templates, colours and finish times below must match. With 6,
// templates[5] in BM_Mt19937Shuffles would read past the five templates.
constexpr int Rivals = 5;

// A stage of five rivals, as the shipped third stage.
CityRushEventConfig FiveRivalConfig() {
    CityRushEventConfig config;
    // Twice as many names as rivals, so the shuffle also decides which names appear, not just
    // their order.
    config.BotNames_ = {"Mira", "Tobi", "Ayla", "Kerem", "Lena", "Jonas", "Selin", "Noah", "Defne", "Ilya"};
    auto bots = std::make_shared<CityRushBotConfig>();
    // Each pair is a multiplier of the base time and the largest jitter in seconds. With a base of
    // 5400, the first gives 4860 give or take 180, so 4680 to 5040.
    bots->BotTemplates_ = {{0.9f, 180}, {1.0f, 240}, {1.15f, 240}, {1.35f, 300}, {1.6f, 300}};
    bots->MinBotGapSeconds_ = 120;
    CityRushStageConfig stage;
    stage.GoalDistance = 8;
    stage.BotCount = Rivals;
    stage.BotConfig = bots;
    config.Stages_ = {stage};
    return config;
}

void BM_GenerateBots(benchmark::State& state) {
    const CityRushEventConfig config = FiveRivalConfig();
    // Lives outside the measured body, so storage the vector has gained can serve later
    // iterations.
    std::vector<CityRushBot> bots;
    int seed = 0;
    MeasureWithAllocations(state, [&] {
        // The seed changes with each iteration, so the time averages over many different draws
        // instead of repeating one.
        CityRushBotHandler::GenerateBots(config, 0, 5400, CityRushRandom::SeedFor(1, 0, ++seed), 8, bots);
        benchmark::DoNotOptimize(bots.data());
    });
}

void BM_Mt19937Shuffles(benchmark::State& state) {
    const CityRushEventConfig config = FiveRivalConfig();
    // A reference into the config's shared bot settings, valid as long as config stays alive and
    // unchanged.
    const CityRushBotConfig& botConfig = *config.Stages_[0].BotConfig;
    std::vector<CityRushBot> bots;
    std::uint32_t seed = 0;
    MeasureWithAllocations(state, [&] {
        // Seeding fills the generator's whole state, and it is done inside the body because the
        // other case is given a new seed per call too.
        std::mt19937 random(++seed);
        // Shuffling works in place and the config is const, so names and templates are copied
        // first; those copies count towards this case's allocations.
        std::vector<std::string> names = config.BotNames_;
        std::shuffle(names.begin(), names.end(), random);
        std::vector<CityRushBotTemplate> templates = botConfig.BotTemplates_;
        std::shuffle(templates.begin(), templates.end(), random);
        bots.clear();
        for (int i = 0; i < Rivals; ++i) {
            const CityRushBotTemplate& t = templates[static_cast<std::size_t>(i)];
            CityRushBot bot;
            bot.Name = names[static_cast<std::size_t>(i)];
            // Both ends are included, and the distribution requires the lower bound not to exceed
            // the upper, so JitterSeconds must not be negative.
            const int jitter = std::uniform_int_distribution<int>(-t.JitterSeconds, t.JitterSeconds)(random);
            bot.ProfilePictureIndex = std::uniform_int_distribution<int>(0, 7)(random);
            // The product is cut to whole seconds before the jitter is added. The floor of 1 keeps
            // a large negative jitter from giving a time of zero or less.
            bot.FinishTimeSeconds = std::max<std::int64_t>(static_cast<std::int64_t>(5400.0f * t.GateMultiplier) + jitter, 1);
            bots.push_back(std::move(bot));
        }
        // A permutation, so no two rivals share a colour.
        std::array<int, Rivals> colours{1, 2, 3, 4, 5};
        std::shuffle(colours.begin(), colours.end(), random);
        for (int i = 0; i < Rivals; ++i) bots[static_cast<std::size_t>(i)].VespaColorIndex = colours[static_cast<std::size_t>(i)];
        // Must come before the spread, which compares only neighbours. Being stable, it keeps
        // rivals with equal times in the order they were drawn.
        std::stable_sort(bots.begin(), bots.end(),
                         [](const CityRushBot& a, const CityRushBot& b) { return a.FinishTimeSeconds < b.FinishTimeSeconds; });
        // Runs left to right and measures from the neighbour already moved, so pushes add up: with
        // a gap of 120, times 5000, 5050, 5100 become 5000, 5120, 5240.
        for (std::size_t i = 1; i < bots.size(); ++i)
            if (bots[i].FinishTimeSeconds - bots[i - 1].FinishTimeSeconds < botConfig.MinBotGapSeconds_)
                bots[i].FinishTimeSeconds = bots[i - 1].FinishTimeSeconds + botConfig.MinBotGapSeconds_;
        // Comes last, so a rival's place in the vector no longer tells its finishing order.
        std::shuffle(bots.begin(), bots.end(), random);
        benchmark::DoNotOptimize(bots.data());
    });
}

// The game at its main menu, the race switched on and racing its third stage against five rivals
// half-way through.
struct RaceBench {
    // Being a member, the game is constructed before the constructor's body runs, which already
    // needs its config and events.
    GameBench game{"race-bench"};

    RaceBench() {
        game.SettleStartUpDownloads();
        Game::Config()->CityRushEventConfig_->IsDisabled_ = false;
        Game::Config()->CityRushEventConfig_->RequiredLevel_ = 0;
        CityRushEvent* race = MetaEventAdmin::CityRushEvent();
        if (!race) throw std::runtime_error("the game made no race");
        race->MarkActivatorOnboardingComplete();
        race->StartEvent();
        const std::int64_t now = TimeProvider::Now_UnixTimestampUtc();
        Game::PersistentDataHandler()->CityRushEventState.Edit([now](CityRushEventState& s) {
            // Stage indexes start at 0, so 2 is the third stage.
            s.CurrentStageIndex = 2;
            s.MatchmakingComplete = true;
            // With 2000 seconds gone and the earliest rival due at 4000, nobody has finished while
            // the benchmark runs.
            s.StageStartTimestamp = now - 2000;
            s.PlayerProgress = 3;
            // BM_PlainFinishTimeLoop repeats these times, the 2000 seconds and the progress of 3;
            // change them together or the two cases compute different races.
            for (std::int64_t finish : {4000, 4500, 5000, 6000, 7000}) {
                CityRushBot bot;
                bot.Name = "Rival";
                bot.FinishTimeSeconds = finish;
                s.Bots.push_back(bot);
            }
            // Sized from the rivals, so it has to follow the loop that adds them.
            s.LastShownBotProgress.assign(s.Bots.size(), 0);
        });
        if (race->GetStatus() != CityRushEvent::Status::Active_Racing) throw std::runtime_error("the race is not running");
    }

    // The library may call a benchmark function several times, but the static builds the game and
    // its race only on the first successful call.
    static RaceBench& Get() {
        static RaceBench bench;
        return bench;
    }
};

// Set by BM_StatusAndRank and read by main after the run. It stays 0 when a filter leaves that
// case out, and the check then passes.
double statusAllocationsPerIteration = 0;

void BM_StatusAndRank(benchmark::State& state) {
    RaceBench::Get();
    CityRushEvent& race = *MetaEventAdmin::CityRushEvent();
    auto& stored = Game::PersistentDataHandler()->CityRushEventState;
    MeasureWithAllocations(state, [&] {
        benchmark::DoNotOptimize(race.GetStatus());
        benchmark::DoNotOptimize(CityRushEvent::GetPlayerRank(stored.Value()));
    });
    // The counter's value is taken as a total and divided here; the minimum of 1 avoids dividing
    // by zero iterations. Each call overwrites the last figure.
    statusAllocationsPerIteration = state.counters["allocs_per_iter"].value /
                                    static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_PlainFinishTimeLoop(benchmark::State& state) {
    const std::array<std::int64_t, Rivals> finishes{4000, 4500, 5000, 6000, 7000};
    const std::int64_t start = TimeProvider::Now_UnixTimestampUtc() - 2000;
    MeasureWithAllocations(state, [&] {
        const std::int64_t elapsed = TimeProvider::Now_UnixTimestampUtc() - start;
        bool finished = false;
        int ahead = 0;
        for (const std::int64_t finish : finishes) {
            // Hides the constant from the optimiser, which could otherwise work out part of the
            // loop in advance.
            benchmark::DoNotOptimize(finish);
            finished = finished || elapsed >= finish;
            // The times ascend, so the first is the earliest finish and progress stops growing
            // there. At 2000 elapsed, the rival due at 4000 is at 2000 / 4000 * 8 = 4, past the
            // player's 3, while the one due at 4500 is cut from 3.56 to 3, so one rival is ahead.
            const std::int64_t capped = std::min(elapsed, finishes[0]);
            if (static_cast<int>(static_cast<float>(capped) / static_cast<float>(finish) * 8.0f) > 3) ++ahead;
        }
        benchmark::DoNotOptimize(finished);
        benchmark::DoNotOptimize(ahead);
    });
}

}  // namespace

BENCHMARK(BM_GenerateBots);
BENCHMARK(BM_Mt19937Shuffles);
BENCHMARK(BM_StatusAndRank);
BENCHMARK(BM_PlainFinishTimeLoop);

int main(int argc, char** argv) {
    const int result = RatioReporter::Main(
        argc, argv, {{"BM_GenerateBots", "BM_Mt19937Shuffles"}, {"BM_StatusAndRank", "BM_PlainFinishTimeLoop"}});
    // Checked after the run, which fills the figure. A single allocation fails it: one in 1000
    // iterations is 0.001, though the message prints 0.00.
    if (statusAllocationsPerIteration > 0) {
        std::fprintf(stderr, "FAILED: the race's status allocates %.2f times per ask\n", statusAllocationsPerIteration);
        return 1;
    }
    return result;
}
