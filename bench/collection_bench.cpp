// The seasonal collection event's level side in the game started as the program starts it, the
// event switched on and its season running.
//
// Modifications: MushroomEvent's item modifications of a 30-item level with three mushrooms (the
// pooled selection, the stored record read per mushroom, the dictionary built) against a plain
// loop comparing the same items' collect keys, as a ratio; only the returned dictionary may
// allocate.
//
// Counting: CountCollectedMushroomsInLevel of the level's ten found ids, and a collect's pooled
// trail and effect taken from a warm particle pool; neither may allocate, and the program fails
// when one does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/data/LevelItemData.h"
#include "game/ingame/data/SimpleGuid.h"
#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/meta/mushroom/MushroomEventHelpers.h"
#include "game/meta/mushroom/MushroomLevelTemplates.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/tools/pool/ParticlePool.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/scene/PrefabLibrary.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"

namespace {

using ZuvodoRazidav::InGame::Data::ItemData;
using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Data::LevelItemData;
using ZuvodoRazidav::InGame::Data::SimpleGuid;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::Mushroom::MushroomEvent;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventHelpers;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventState;

constexpr int Items = 30;
constexpr int Mushrooms = 3;

std::shared_ptr<ItemData> Kind(const std::string& name, const std::string& key) {
    ItemData::Fields fields;
    fields.CustomCollectKey = key;
    return std::make_shared<ItemData>(name, fields);
}

// 27 plain items, then the three mushrooms.
std::shared_ptr<LevelData> ThirtyItemLevel() {
    LevelData::Fields fields;
    fields.Id = "bench";
    const auto plain = Kind("Star", "");
    const auto mushroom = Kind("Mushroom", "mushroom");
    for (int i = 0; i < Items; ++i)
        fields.Items.emplace_back(i < Items - Mushrooms ? plain : mushroom, Platform::Vector2{static_cast<float>(i), 0}, i,
                                  false, SimpleGuid::New(), SimpleGuid(), false, 0.0f, Platform::Vector2{1, 1}, nullptr);
    return std::make_shared<LevelData>("Bench", std::move(fields));
}

struct CollectionBench {
    GameBench game{"collection-bench"};
    std::shared_ptr<LevelData> level = ThirtyItemLevel();
    std::vector<std::string> found;
    Kivo::Core::Tools::ParticlePool pool;

    CollectionBench() {
        game.SettleStartUpDownloads();
        auto& config = *Game::Config()->MushroomEventConfig_;
        config.IsDisabled_ = false;
        config.RequiredLevel_ = 0;
        const std::int64_t now = Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc();
        Game::PersistentDataHandler()->MushroomEventState.Edit([now](MushroomEventState& state) {
            state.IsUnlocked = true;
            state.StartUnixTimestamp = now;
        });
        if (!MushroomEvent::CurrentSeason()) throw std::runtime_error("the shipped settings have no season");
        // Seven plain finds and every mushroom.
        for (int i = Items - 10; i < Items; ++i) found.push_back(level->Items()[static_cast<std::size_t>(i)].Id().ToString());
    }

    static CollectionBench& Get() {
        static CollectionBench bench;
        return bench;
    }
};

double countingAllocations = 0;

double PerIteration(const benchmark::State& state) {
    return state.counters.at("allocs_per_iter").value /
           static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_ItemModifications(benchmark::State& state) {
    const LevelData& level = *CollectionBench::Get().level;
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(MushroomEvent::GetLevelModifications(level)); });
}

void BM_PlainKeyLoop(benchmark::State& state) {
    const LevelData& level = *CollectionBench::Get().level;
    MeasureWithAllocations(state, [&] {
        int mushrooms = 0;
        for (const LevelItemData& item : level.Items())
            if (item.GetItemData()->CustomCollectKey() == "mushroom") ++mushrooms;
        benchmark::DoNotOptimize(mushrooms);
    });
}

void BM_CountFoundMushrooms(benchmark::State& state) {
    CollectionBench& bench = CollectionBench::Get();
    MeasureWithAllocations(state, [&] {
        benchmark::DoNotOptimize(MushroomEventHelpers::CountCollectedMushroomsInLevel(&bench.found, &bench.level->Items()));
    });
    countingAllocations += PerIteration(state);
}

void BM_CollectTrailAndEffect(benchmark::State& state) {
    CollectionBench& bench = CollectionBench::Get();
    const auto trailTemplate = Platform::PrefabLibrary::Find(
        std::string(ZuvodoRazidav::Meta::Mushroom::MushroomLevelTemplates::TrailName));
    const auto effect = MushroomEvent::CurrentSeason()->CollectParticleTemplate();
    if (!trailTemplate || !effect) throw std::runtime_error("the mushroom templates are not registered");
    const Kivo::Core::Tools::ParticlePool::UIParticleTemplate trail(trailTemplate);
    // Warm: the pool grows to what one collect keeps out at once.
    bench.pool.Register(trail, 1);
    bench.pool.Register(effect, 1);
    MeasureWithAllocations(state, [&] {
        const auto flying = bench.pool.Get(trail, true);
        const auto burst = bench.pool.Get(effect, true);
        if (Platform::GameObject* root = flying.Root()) root->SetActive(false);
        if (Platform::GameObject* root = burst.Root()) root->SetActive(false);
    });
    countingAllocations += PerIteration(state);
}

}  // namespace

BENCHMARK(BM_ItemModifications);
BENCHMARK(BM_PlainKeyLoop);
BENCHMARK(BM_CountFoundMushrooms);
BENCHMARK(BM_CollectTrailAndEffect);

int main(int argc, char** argv) {
    const int result = RatioReporter::Main(argc, argv, {{"BM_ItemModifications", "BM_PlainKeyLoop"}});
    if (countingAllocations > 0) {
        std::fprintf(stderr, "FAILED: counting or a warm collect allocates %.2f times per pass\n", countingAllocations);
        return 1;
    }
    return result;
}
