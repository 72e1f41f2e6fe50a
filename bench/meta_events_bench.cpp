// The meta events' per-event work in the game started as the program starts it.
//
// Found items: the bonus coin event's handling of a session of 200 finds, raised through the
// level session's found-item event as the collects raise it (the economy's switches resolved and
// the milestone list walked at every find; the milestones lie past the session, so no coin is
// spawned), against a plain loop comparing the same 200 counts with the same milestone array, as
// a ratio. allocs_per_iter must stay 0: a find allocates nothing.
//
// Merge: RewardExtensions::MergeRewards of 10 rewards (coins and both skills mixed) against a
// hand-written merge into a small fixed array.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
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
using ZuvodoRazidav::Meta::MetaEventAdmin;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardExtensions;
using ZuvodoRazidav::Meta::RewardType;
using ZuvodoRazidav::Meta::Coin::CoinEvent;
using ZuvodoRazidav::InGame::Skill::SkillType;

constexpr int FindsPerSession = 200;

struct MetaEventsBench {
    GameBench game{"meta-events-bench"};
    CoinEvent coinEvent;
    GameSession* session = nullptr;
    std::vector<int> milestones{250, 300, 350, 400, 450, 500, 550, 600};

    MetaEventsBench() {
        game.SettleStartUpDownloads();
        auto config = Game::Config()->CoinEventConfig_;
        config->MilestoneItemCounts_ = milestones;
        Game::Config()->EconomyConfig_->CollectableCoinRequiredLevelIndex_ = 0;
        MetaEventAdmin::SetMetaEventsForTests({&coinEvent});
        session = game.StartSession(GameBench::Level01());
        game.Frames(60);
        if (coinEvent.Session() != session) throw std::runtime_error("the coin event does not follow the session");
    }
    ~MetaEventsBench() { MetaEventAdmin::SetMetaEventsForTests({}); }

    static MetaEventsBench& Get() {
        static MetaEventsBench bench;
        return bench;
    }
};

void BM_CoinEventFinds(benchmark::State& state) {
    MetaEventsBench& bench = MetaEventsBench::Get();
    MeasureWithAllocations(state, [&] {
        for (int count = 1; count <= FindsPerSession; ++count) bench.session->OnItemCollected.Invoke(count);
    });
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

BENCHMARK(BM_CoinEventFinds);
BENCHMARK(BM_PlainMilestoneLoop);
BENCHMARK(BM_MergeRewards);
BENCHMARK(BM_HandMergeFixedArray);

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_CoinEventFinds", "BM_PlainMilestoneLoop"}, {"BM_MergeRewards", "BM_HandMergeFixedArray"}});
}
