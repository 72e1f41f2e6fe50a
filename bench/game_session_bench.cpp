// The level session of a 100-item level in the game started as the program starts it.
//
// Frame: one headless frame while a finger pans the level camera back and forth, the item step
// hit-tests, three collected items fly into their cards and the item bar animates, against a frame
// of the same engine on the main menu with no session, as a ratio. allocs_per_iter (a counting
// global operator new) must stay 0 for the session's frame: no tap lands in it, and the flights
// and the bar's animations are started before the measurement and outlast it.
//
// Build: building that session and destroying it (the level loader's way, with one frame for the
// deferred destructions), against instantiating its 100 item objects bare and destroying them,
// with the same frame.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/itembar/ItemBarConfig.h"
#include "game/ingame/session/ItemOperations.h"
#include "platform/input/InputInjection.h"
#include "platform/scene/GameObject.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"

namespace {

using Kivo::Systems::TweenSystem::TweenSettings;
using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Data::LevelItemData;
using ZuvodoRazidav::InGame::Data::SimpleGuid;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;

constexpr int ItemCount = 100;
constexpr float Endless = 1e6f;

struct SessionBench {
    GameBench game{"game-session-bench"};
    std::shared_ptr<LevelData> level;
    GameSession* session = nullptr;
    bool fingerRight = false;

    SessionBench() {
        // Past the initial levels, as most plays are; nothing is tapped in a measured frame.
        game.Data().CurrentLevel.SetValue(3);
        level = HundredItems();
        // Flights and the bar's animations slow enough to outlast the measurement.
        auto barConfig = std::make_shared<ZuvodoRazidav::InGame::ItemBar::ItemBarConfig>(
            *ZuvodoRazidav::Main::Game::Config()->ItemBar());
        barConfig->ArcTweenSpeed_ = 1e-3f;
        barConfig->ArcTweenMinimumDuration_ = Endless;
        barConfig->ItemBarScrollTweenSettings_ = TweenSettings::Linear(Endless);
        barConfig->ItemCardCollectTweenSettings_.TweenSettings = TweenSettings::Linear(0.5f);
        barConfig->ItemCardCollectTweenSettings_.Loop = true;
        ZuvodoRazidav::Main::Game::Config()->ItemBar_ = barConfig;
    }

    // Level 1's item kinds on a 10 × 10 grid over its picture.
    static std::shared_ptr<LevelData> HundredItems() {
        const auto level01 = GameBench::Level01();
        LevelData::Fields fields{"Bench", level01->BackgroundSprite(), level01->LevelEndImage(), {}, false, true};
        for (int i = 0; i < ItemCount; ++i) {
            const auto& kind = level01->Items()[static_cast<std::size_t>(i) % level01->Items().size()].GetItemData();
            std::array<std::uint8_t, 16> bytes{};
            bytes[14] = static_cast<std::uint8_t>(i / 256);
            bytes[15] = static_cast<std::uint8_t>(i % 256 + 1);
            fields.Items.emplace_back(kind, Platform::Vector2{-40.0f + 8.5f * (i % 10), -50.0f + 11.0f * (i / 10)}, i + 1,
                                      false, SimpleGuid(bytes), SimpleGuid(), false, 0.0f, Platform::Vector2{1, 1}, nullptr);
        }
        return std::make_shared<LevelData>("bench", fields);
    }

    void StartPlaying() {
        if (session) return;
        session = game.StartSession(level);
        game.Frames(60);
        for (std::size_t i = 0; i < 3; ++i) session->OnItemClick(session->Items()[i * 7]);
        session->ItemBar()->ScrollToItem(session->Items()[50].ItemData());
        session->ItemBar()->OnItemCollected(session->Items()[40].ItemData());
        Platform::InputInjection::PressFinger(0, {540, 1200});
        for (int i = 0; i < 30; ++i) PanOneFrame();
        Platform::ThreadPool::Shared().WaitIdle(10.0);
    }
    // The finger moves 24 pixels, one way then the other, every frame: the camera follows.
    void PanOneFrame() {
        fingerRight = !fingerRight;
        Platform::InputInjection::MoveFinger(0, {fingerRight ? 564.0f : 540.0f, 1200});
        game.Frames(1);
    }

    static SessionBench& Get() {
        static SessionBench bench;
        return bench;
    }
};

void BM_BareFrame(benchmark::State& state) {
    SessionBench& bench = SessionBench::Get();
    MeasureWithAllocations(state, [&] { bench.game.Frames(1); });
}
BENCHMARK(BM_BareFrame);

void BM_SessionFrame(benchmark::State& state) {
    SessionBench& bench = SessionBench::Get();
    bench.StartPlaying();
    MeasureWithAllocations(state, [&] { bench.PanOneFrame(); });
}
BENCHMARK(BM_SessionFrame);

void BM_BareItemObjects(benchmark::State& state) {
    SessionBench& bench = SessionBench::Get();
    std::vector<Platform::GameObject*> objects(ItemCount);
    for (auto _ : state) {
        for (int i = 0; i < ItemCount; ++i)
            objects[static_cast<std::size_t>(i)] = ZuvodoRazidav::InGame::Session::ItemOperations::CreateLevelItem(
                bench.level->Items()[static_cast<std::size_t>(i)], true, ItemCount);
        for (Platform::GameObject* object : objects) Platform::DestroyImmediate(object);
        bench.game.Frames(1);
    }
}
BENCHMARK(BM_BareItemObjects);

void BM_SessionBuildAndDestroy(benchmark::State& state) {
    SessionBench& bench = SessionBench::Get();
    for (auto _ : state) {
        bench.game.StartSession(bench.level);
        GameSessionAdmin::TryDestroyActiveGameSession();
        bench.game.Frames(1);
    }
}
BENCHMARK(BM_SessionBuildAndDestroy);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_SessionFrame", "BM_BareFrame"}, {"BM_SessionBuildAndDestroy", "BM_BareItemObjects"}});
}
