// The meta events' per-event work in the game started as the program starts it (its nine events
// made by the game's own start-up).
//
// Found items: a session of 200 finds, each raised through the level session's found-item event
// as the collects raise it (every listener of the level: the bonus coin event, the skill buttons'
// reminders, the tutorials), and the bonus coin event's own handler alone over the same counts
// (the economy's switches resolved and the milestone list walked at every find; the milestones
// lie past the session, so no coin is spawned), each against a plain loop comparing the same 200
// counts with the same milestone array, as a ratio. A find allocates nothing: the program fails
// when one does.
//
// Context: the post-level orchestrator's hand-out of a post-game context to the nine events
// against a plain loop of nine virtual calls.
//
// Merge: RewardExtensions::MergeRewards of 10 rewards (coins and both skills mixed) against a
// hand-written merge into a small fixed array.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/RewardExtensions.h"
#include "game/meta/coin/CoinEvent.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"

namespace {

using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Main::GameSessionEvent;
using ZuvodoRazidav::Main::PostLevel::GameSessionResult;
using ZuvodoRazidav::Main::PostLevel::PostLevelOrchestrator;
using ZuvodoRazidav::Main::PostLevel::UpdateContext;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardExtensions;
using ZuvodoRazidav::Meta::RewardType;
using ZuvodoRazidav::Meta::Coin::CoinEvent;
using ZuvodoRazidav::InGame::Skill::SkillType;

constexpr int FindsPerSession = 200;

// The game's own coin event, found in the events' list.
CoinEvent& GamesCoinEvent() {
    CoinEvent* found = nullptr;
    MetaEventAdmin::ForEach<CoinEvent>([&found](CoinEvent& coinEvent) { found = &coinEvent; });
    if (!found) throw std::runtime_error("the game made no coin event");
    return *found;
}

struct MetaEventsBench {
    GameBench game{"meta-events-bench"};
    GameSession* session = nullptr;
    std::vector<int> milestones{250, 300, 350, 400, 450, 500, 550, 600};

    MetaEventsBench() {
        game.SettleStartUpDownloads();
        if (MetaEventAdmin::MetaEvents().size() != 9) throw std::runtime_error("the game did not make its nine events");
        auto config = Game::Config()->CoinEventConfig_;
        config->MilestoneItemCounts_ = milestones;
        Game::Config()->EconomyConfig_->CollectableCoinRequiredLevelIndex_ = 0;
        session = game.StartSession(GameBench::Level01());
        game.Frames(60);
        if (GamesCoinEvent().Session() != session) throw std::runtime_error("the coin event does not follow the session");
        Platform::ThreadPool::Shared().WaitIdle(10.0);
    }

    static MetaEventsBench& Get() {
        static MetaEventsBench bench;
        return bench;
    }
};

// A found item must allocate nothing: the program fails, after its report, when the last (longest)
// run of a find benchmark counted an allocation per iteration (200 finds). A stray allocation of
// another thread (the engine's workers) stays far below one per iteration there.
std::map<std::string, double> findAllocationsPerIteration;
void RecordFindAllocations(benchmark::State& state, const std::string& name) {
    findAllocationsPerIteration[name] =
        state.counters["allocs_per_iter"].value / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_SessionFinds(benchmark::State& state) {
    MetaEventsBench& bench = MetaEventsBench::Get();
    MeasureWithAllocations(state, [&] {
        for (int count = 1; count <= FindsPerSession; ++count) bench.session->OnItemCollected.Invoke(count);
    });
    RecordFindAllocations(state, "BM_SessionFinds");
}

void BM_CoinEventFinds(benchmark::State& state) {
    MetaEventsBench::Get();
    CoinEvent& coinEvent = GamesCoinEvent();
    MeasureWithAllocations(state, [&] {
        for (int count = 1; count <= FindsPerSession; ++count) coinEvent.OnItemFound(count);
    });
    RecordFindAllocations(state, "BM_CoinEventFinds");
}

void BM_PlainMilestoneLoop(benchmark::State& state) {
    MetaEventsBench& bench = MetaEventsBench::Get();
    const std::vector<int>& milestones = bench.milestones;
    MeasureWithAllocations(state, [&] {
        int hits = 0;
        for (int count = 1; count <= FindsPerSession; ++count) {
            benchmark::DoNotOptimize(count);
            for (const int milestone : milestones)
                if (milestone == count) ++hits;
        }
        benchmark::DoNotOptimize(hits);
    });
}

// The context of a finished first level, as the orchestrator builds it when the level ends.
UpdateContext PostGameContext() {
    GameSessionResult result;
    result.CollectedLevelItemIds = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"a", "b"});
    result.LevelData = GameBench::Level01();
    result.LoadedLevelInfo.emplace(result.LevelData->Id(), 0, false);
    return UpdateContext::PostGame(GameSessionEvent::Success(), 1, std::move(result));
}

void BM_ContextHandOut(benchmark::State& state) {
    MetaEventsBench::Get();
    const UpdateContext context = PostGameContext();
    MeasureWithAllocations(state, [&] { PostLevelOrchestrator::ContextUpdate(context); });
}

// Nine listeners of nine types, called through their base.
struct ContextListener {
    virtual ~ContextListener() = default;
    virtual void Update(const UpdateContext& context) = 0;
};
template <int Kind>
struct CountingListener : ContextListener {
    int seen = 0;
    void Update(const UpdateContext& context) override { seen += context.GameSessionCount + Kind; }
};

template <int... Kinds>
std::vector<std::unique_ptr<ContextListener>> MakeListeners(std::integer_sequence<int, Kinds...>) {
    std::vector<std::unique_ptr<ContextListener>> listeners;
    (listeners.push_back(std::make_unique<CountingListener<Kinds>>()), ...);
    return listeners;
}

void BM_PlainNineVirtualCalls(benchmark::State& state) {
    const std::vector<std::unique_ptr<ContextListener>> listeners = MakeListeners(std::make_integer_sequence<int, 9>());
    const UpdateContext context = UpdateContext::PostGame(GameSessionEvent::Success(), 1, {});
    MeasureWithAllocations(state, [&] {
        for (const std::unique_ptr<ContextListener>& listener : listeners) {
            ContextListener* called = listener.get();
            benchmark::DoNotOptimize(called);
            called->Update(context);
        }
    });
}

const std::vector<Reward>& TenRewards() {
    static const std::vector<Reward> rewards = {
        {RewardType::Coin, SkillType::Hint, 10},    {RewardType::Skill, SkillType::Compass, 1},
        {RewardType::Coin, SkillType::Compass, 5},  {RewardType::Skill, SkillType::Hint, 2},
        {RewardType::Skill, SkillType::Compass, 2}, {RewardType::Coin, SkillType::Hint, 25},
        {RewardType::Skill, SkillType::Hint, 1},    {RewardType::Coin, SkillType::Hint, 40},
        {RewardType::Skill, SkillType::Compass, 3}, {RewardType::Coin, SkillType::Hint, 20},
    };
    return rewards;
}

void BM_MergeRewards(benchmark::State& state) {
    const std::vector<Reward>& rewards = TenRewards();
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(RewardExtensions::MergeRewards(rewards)); });
}

// Three kinds at most (coins, hints, compasses), first-seen order, into a fixed array.
void BM_HandMergeFixedArray(benchmark::State& state) {
    const std::vector<Reward>& rewards = TenRewards();
    MeasureWithAllocations(state, [&] {
        std::array<Reward, 3> merged{};
        std::size_t kinds = 0;
        for (const Reward& reward : rewards) {
            std::size_t i = 0;
            for (; i < kinds; ++i) {
                const Reward& seen = merged[i];
                if (seen.Type == reward.Type && (reward.Type == RewardType::Coin || seen.Skill == reward.Skill)) break;
            }
            if (i == kinds) merged[kinds++] = {reward.Type, reward.Skill, 0};
            merged[i].Value += reward.Value;
        }
        benchmark::DoNotOptimize(merged);
        benchmark::DoNotOptimize(kinds);
    });
}

}  // namespace

BENCHMARK(BM_SessionFinds);
BENCHMARK(BM_CoinEventFinds);
BENCHMARK(BM_PlainMilestoneLoop);
BENCHMARK(BM_ContextHandOut);
BENCHMARK(BM_PlainNineVirtualCalls);
BENCHMARK(BM_MergeRewards);
BENCHMARK(BM_HandMergeFixedArray);

int main(int argc, char** argv) {
    const int result = RatioReporter::Main(argc, argv,
                               {{"BM_SessionFinds", "BM_PlainMilestoneLoop"},
                                {"BM_CoinEventFinds", "BM_PlainMilestoneLoop"},
                                {"BM_ContextHandOut", "BM_PlainNineVirtualCalls"},
                                {"BM_MergeRewards", "BM_HandMergeFixedArray"}});
    for (const auto& [name, allocations] : findAllocationsPerIteration) {
        if (allocations < 1) continue;
        std::fprintf(stderr, "FAILED: %s allocates %.2f times per 200 finds\n", name.c_str(), allocations);
        return 1;
    }
    return result;
}
