// The gameplay screen in a level session of the game started as the program starts it.
//
// Frame: one headless frame with the gameplay screen shown over a level of 12 item kinds (12
// cards in the bar), both skill buttons unlocked and idle and their reminder waiting, against a
// frame of the same engine with the screen stack cleared (an empty main canvas), as a ratio.
// allocs_per_iter (a counting global operator new) must stay 0 for the screen's frame. Both run a
// fixed 600 frames (10 s of game time), so the reminder, due 15 s after the screen shows, is
// still waiting at the end.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <thread>
#include <memory>
#include <string>

#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/skill/SkillStateExtensions.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"

namespace {

using ZuvodoRazidav::InGame::Data::ItemData;
using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Data::SimpleGuid;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Skill::SkillStateExtensions;

constexpr int KindCount = 12;
constexpr int Frames = 600;

struct ScreenBench {
    GameBench game{"gameplay-screen-bench"};
    GameSession* session = nullptr;

    ScreenBench() {
        // Past the initial levels, as most plays are; both skills unlocked with uses left.
        game.Data().CurrentLevel.SetValue(3);
        for (auto* state : {&game.Data().HintState, &game.Data().CompassState}) {
            SkillStateExtensions::UnlockSkill(*state);
            SkillStateExtensions::SetCount(*state, 3);
        }
        game.SettleStartUpDownloads();
    }

    // Twelve kinds made from level 1's sprites, one item of each on a row over its picture.
    static std::shared_ptr<LevelData> TwelveKinds() {
        const auto level01 = GameBench::Level01();
        LevelData::Fields fields{"Bench", level01->BackgroundSprite(), level01->LevelEndImage(), {}, false, true};
        for (int i = 0; i < KindCount; ++i) {
            const auto& model = level01->Items()[static_cast<std::size_t>(i) % level01->Items().size()].GetItemData();
            ItemData::Fields kind;
            kind.Sprite = model->Sprite();
            std::array<std::uint8_t, 16> bytes{};
            bytes[15] = static_cast<std::uint8_t>(i + 1);
            fields.Items.emplace_back(std::make_shared<ItemData>("Kind" + std::to_string(i), kind),
                                      Platform::Vector2{-40.0f + 7.0f * static_cast<float>(i), 0}, i + 1, false,
                                      SimpleGuid(bytes), SimpleGuid(), false, 0.0f, Platform::Vector2{1, 1}, nullptr);
        }
        return std::make_shared<LevelData>("bench", fields);
    }

    void ShowScreen() {
        if (session) return;
        session = game.StartSession(TwelveKinds());
        game.Frames(120);  // the start-up zoom and the slides in settle
        Platform::ThreadPool::Shared().WaitIdle(10.0);
        if (session->ItemBar()->TotalCollectables() != KindCount) throw std::runtime_error("the bar is not full");
    }

    static ScreenBench& Get() {
        static ScreenBench bench;
        return bench;
    }
};

void BM_EmptyCanvasFrame(benchmark::State& state) {
    ScreenBench& bench = ScreenBench::Get();
    Kivo::Systems::UISystem::UIAdmin::Clear();
    bench.game.Frames(60);  // the menu's destruction and what it started have settled
    MeasureWithAllocations(state, [&] { bench.game.Frames(1); });
}
BENCHMARK(BM_EmptyCanvasFrame)->Iterations(Frames);

void BM_GameplayScreenFrame(benchmark::State& state) {
    ScreenBench& bench = ScreenBench::Get();
    bench.ShowScreen();
    MeasureWithAllocations(state, [&] { bench.game.Frames(1); });
}
BENCHMARK(BM_GameplayScreenFrame)->Iterations(Frames);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv, {{"BM_GameplayScreenFrame", "BM_EmptyCanvasFrame"}});
}
