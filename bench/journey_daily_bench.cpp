// The journey track and the daily tasks beside their baselines, in the game started as the program
// starts it.
//
// Track: one frame of the journey track's animation (the scroll and the cap tweens ticked once
// over 20 cards and their islands, the cap's level text and filler bar following) in the game
// started up to its main menu, beside the scroll frame's own update of the same track (a scroll
// step placing the same cards and islands), as a ratio. allocs_per_iter comes from a counting
// global operator new: the animation adds none to what the scroll frame's own placing of the
// cards and islands allocates.
//
// Daily item found: the daily tasks' item-collected handler (the bonus unlock read, then an edit
// of the stored record, which writes the record's JSON text to the preferences store) against
// writing that same text under the same key to the preferences store directly, as a ratio.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/dailytask/DailyTaskEvent.h"
#include "game/meta/dailytask/DailyTaskEventConfig.h"
#include "game/meta/journey/JourneyEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/journey/JourneyViewController.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/render/Screen.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"

namespace {

using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::DailyTask::DailyTaskEvent;
using ZuvodoRazidav::Meta::DailyTask::DailyTaskEventState;
using ZuvodoRazidav::Meta::Journey::JourneyEventConfig;
using ZuvodoRazidav::Meta::Journey::JourneyState;
using ZuvodoRazidav::UI::ViewControllers::Journey::JourneyViewController;

constexpr int Cards = 20;
constexpr int TrackFrames = 300;  // shorter than one animation over the whole track

// The game at its menu and a journey track of 20 cards (themes and rewards in turn, the shipped
// themes' pictures) built at level index 0, animating towards the last card.
struct TrackBench {
    GameBench game{"journey-daily-bench"};
    JourneyViewController* track = nullptr;

    void Build() {
        game.SettleStartUpDownloads();
        const std::shared_ptr<JourneyEventConfig>& shipped = Game::Config()->JourneyEventConfig_;
        auto config = std::make_shared<JourneyEventConfig>();
        config->IsDisabled_ = false;
        config->SortingHandle_ = shipped->SortingHandle_;
        for (int i = 0; i < Cards; ++i) {
            if (i % 2 == 0)
                config->ThemeItems_.emplace_back(i, shipped->ThemeItems()[static_cast<std::size_t>(i / 2) % shipped->ThemeItems().size()].Theme);
            else
                config->RewardItems_.emplace_back(i, std::vector<ZuvodoRazidav::Meta::Reward>{ZuvodoRazidav::Meta::Reward::Coins(10)});
        }
        Game::Config()->JourneyEventConfig_ = config;
        ZuvodoRazidav::PersistentData::PersistentDataHandler& data = *Game::PersistentDataHandler();
        data.CurrentLevel.SetValue(Cards - 1);
        data.JourneyState.Edit([](JourneyState& state) {
            state.Migrated = true;
            state.InfoViewShown = true;
            state.LastViewedLevelIndex = 0;
        });
        track = static_cast<JourneyViewController*>(
            JourneyViewController::MakeTemplate().Instantiate(UIAdmin::Canvas()->GetTransform()));
        if (!track) throw std::runtime_error("no journey track");
        track->OnShow();
        if (!track->IsAnimating() || track->Cards().size() != static_cast<std::size_t>(Cards))
            throw std::runtime_error("the journey track does not animate over its cards");
    }
    void Restart() {
        TweenAdmin::ResetForTests();
        track->Animate(0, Cards - 1).Forget();
    }
    void Tick() {
        game.Engine().TimeData().time += 1.0 / 60.0;
        TweenAdmin::EarlyUpdate();
    }
};

TrackBench* trackBench = nullptr;

void BM_JourneyTrackAnimationFrame(benchmark::State& state) {
    if (!trackBench->track->IsAnimating()) trackBench->Restart();
    MeasureWithAllocations(state, [] { trackBench->Tick(); });
    state.counters["cards"] = Cards;
}
BENCHMARK(BM_JourneyTrackAnimationFrame)->Iterations(TrackFrames);

void BM_JourneyScrollFrameUpdate(benchmark::State& state) {
    ZuvodoRazidav::UI::Common::VerticalScrollFrame& frame = *trackBench->track->ScrollFrame();
    float position = 0;
    MeasureWithAllocations(state, [&] {
        position = position > frame.MaxScroll() ? 0 : position + 25;
        frame.SetScroll(position);
    });
    state.counters["cards"] = Cards;
}
BENCHMARK(BM_JourneyScrollFrameUpdate)->Iterations(TrackFrames);


constexpr const char* DailyKey = "daily_task_event_state";

// The daily tasks switched on, a running day of the shipped first set, two tasks claimed.
void PrepareDailyTasks() {
    if (!Game::Config()->DailyTaskEventConfig()) throw std::runtime_error("the game has no daily-task settings");
    // Shipped switched off, the handler would leave the record alone.
    Game::Config()->DailyTaskEventConfig_->IsDisabled_ = false;
    Game::PersistentDataHandler()->DailyTaskEventState.Edit([](DailyTaskEventState& state) {
        state.EndUnixTimestamp = 4102444799;
        state.ClaimedTaskIndices = {0, 2};
        state.ItemsCollectedCount = 3;
    });
}

void BM_DailyItemCollected(benchmark::State& state) {
    MeasureWithAllocations(state, [] { DailyTaskEvent::HandleItemCollected(); });
}
BENCHMARK(BM_DailyItemCollected);

void BM_PrefsWriteOfTheSameText(benchmark::State& state) {
    const std::string text = nlohmann::json(Game::PersistentDataHandler()->DailyTaskEventState.Value()).dump();
    MeasureWithAllocations(state, [&] { Platform::PlayerPrefs::SetString(DailyKey, text); });
}
BENCHMARK(BM_PrefsWriteOfTheSameText);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    TrackBench bench;
    Platform::Screen::SetResolution(1080, 1920);
    bench.Build();
    PrepareDailyTasks();
    trackBench = &bench;
    const int status = RatioReporter::Main(argc, argv,
                                           {{"BM_JourneyTrackAnimationFrame", "BM_JourneyScrollFrameUpdate"},
                                            {"BM_DailyItemCollected", "BM_PrefsWriteOfTheSameText"}});
    UIAdmin::ResetForTests();
    TweenAdmin::ResetForTests();
    trackBench = nullptr;
    return status;
}
