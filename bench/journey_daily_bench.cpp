// The journey and the daily tasks in the game started as the program starts it.
//
// Daily item found: the daily tasks' item-collected handler (the bonus unlock read, then an edit
// of the stored record, which writes the record's JSON text to the preferences store) against
// writing that same text under the same key to the preferences store directly, as a ratio.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/dailytask/DailyTaskEvent.h"
#include "game/meta/dailytask/DailyTaskEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/storage/PlayerPrefs.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"

namespace {

using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::DailyTask::DailyTaskEvent;
using ZuvodoRazidav::Meta::DailyTask::DailyTaskEventState;

constexpr const char* DailyKey = "daily_task_event_state";

// The event switched on, a running day of the shipped first set, two tasks claimed.
struct DailyBench {
    GameBench game{"journey-daily-bench"};

    DailyBench() {
        game.SettleStartUpDownloads();
        if (!Game::Config()->DailyTaskEventConfig()) throw std::runtime_error("the game has no daily-task settings");
        // Shipped switched off, the handler would leave the record alone.
        Game::Config()->DailyTaskEventConfig_->IsDisabled_ = false;
        Game::PersistentDataHandler()->DailyTaskEventState.Edit([](DailyTaskEventState& state) {
            state.EndUnixTimestamp = 4102444799;
            state.ClaimedTaskIndices = {0, 2};
            state.ItemsCollectedCount = 3;
        });
    }
    static DailyBench& Get() {
        static DailyBench bench;
        return bench;
    }
};

void BM_DailyItemCollected(benchmark::State& state) {
    DailyBench::Get();
    MeasureWithAllocations(state, [] { DailyTaskEvent::HandleItemCollected(); });
}

void BM_PrefsWriteOfTheSameText(benchmark::State& state) {
    DailyBench::Get();
    const std::string text = nlohmann::json(Game::PersistentDataHandler()->DailyTaskEventState.Value()).dump();
    MeasureWithAllocations(state, [&] { Platform::PlayerPrefs::SetString(DailyKey, text); });
}

}  // namespace

BENCHMARK(BM_DailyItemCollected);
BENCHMARK(BM_PrefsWriteOfTheSameText);

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv, {{"BM_DailyItemCollected", "BM_PrefsWriteOfTheSameText"}});
}
