/*
 * Refills the stored level queue once it is empty and rebuilds the pool that records what the
 * current pass contains. The old pool is first compared with the active order to find levels that
 * are new since it was made; it is then replaced from the config, topped up from the active order
 * and appended to the queue. Everything is written straight into the state passed in, and ids
 * taken from the active order are compared without regard to case.
 */
#include "game/meta/eliterounds/EliteRoundsLevelQueue.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "kivo/core/logging/KivoAssert.h"
#include "platform/lang/AsciiText.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

namespace {
bool ContainsIgnoringCase(const std::vector<std::string>& ids, const std::string& id) {
    return std::any_of(ids.begin(), ids.end(),
                       [&](const std::string& other) { return Platform::AsciiText::EqualsIgnoringCase(other, id); });
}
}  // namespace

std::string EliteRoundsLevelQueue::Join(const std::vector<std::string>& ids) { return fmt::format("{}", fmt::join(ids, ", ")); }

void EliteRoundsLevelQueue::TryPopulateQueue(EliteRoundsState& state, const EliteRoundsConfig& config,
                                             const std::vector<std::string>& activeLevelOrder, const LogSink& sink) {
    if (!state.LevelQueue.empty()) return;
    PopulateQueueOnEmpty(state, config, activeLevelOrder, sink);
}

// With an old pool A, B, a config of A, B and a valid active order A, B, C, the queue becomes C,
// A, B, C: C once as the newcomer, then again as part of the new pass.
void EliteRoundsLevelQueue::PopulateQueueOnEmpty(EliteRoundsState& state, const EliteRoundsConfig& config,
                                                 const std::vector<std::string>& activeLevelOrder, const LogSink& sink) {
    const auto log = [&](const std::string& line) {
        if (sink) sink(line);
        else EliteRoundsEvent::Logger().Info(line);
    };
    const auto detail = [&](const std::string& line) {
        if (sink) sink(line);
    };
    // Checked here as well as in TryPopulateQueue because this method can be called directly.
    if (!state.LevelQueue.empty()) {
        log("Level queue is not empty, no need to populate.");
        return;
    }
    std::vector<std::string>& queue = state.LevelQueue;
    std::vector<std::string>& pool = state.LevelPool;
    // An empty pool means there is no earlier pass to compare with; without this test every valid
    // active level would count as new and be queued ahead of the pass.
    if (!pool.empty()) {
        detail("Current level pool exists: " + Join(pool));
        std::vector<std::string> added;
        for (const std::string& id : activeLevelOrder) {
            if (!config.IsLevelValid(id) || ContainsIgnoringCase(queue, id) || ContainsIgnoringCase(pool, id)) continue;
            queue.push_back(id);
            added.push_back(id);
            log("Adding pending active level to queue during snapshot recreation: " + id);
        }
        detail("New levels to add to queue: " + Join(added));
        detail("Level queue after adding new levels: " + Join(queue));
    }
    // Cleared only now, since the search for newcomers above needs the old contents.
    pool.clear();
    if (config.LevelConfig_)
        for (const auto& level : config.LevelConfig_->Levels())
            if (level) pool.push_back(level->LevelId());
    for (const std::string& id : activeLevelOrder) {
        if (!config.IsLevelValid(id) || ContainsIgnoringCase(pool, id)) continue;
        pool.push_back(id);
        log("Adding new active level to pool during snapshot recreation: " + id);
    }
    detail("Level pool after adding new active levels: " + Join(pool));
    queue.insert(queue.end(), pool.begin(), pool.end());
    // An unset flag counts as not mirrored, so the first refill gives true, the second false, and
    // so on.
    const bool flip = !state.FlipLevel.Or(false);
    state.FlipLevel.SetValue(flip);
    log(fmt::format("Level flip toggled to: {0}", flip ? "True" : "False"));
    std::vector<std::string> distinct;
    for (const std::string& id : pool)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
    Kivo::Core::Logging::KivoAssert::IsTrue(distinct.size() == pool.size(),
                                            "Level pool should have distinct levels after recreating from config.");
    // Only the pool is narrowed to distinct ids at this point; the queue was filled above.
    pool = std::move(distinct);
    detail("Final level queue after populating from pool: " + Join(queue));
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
