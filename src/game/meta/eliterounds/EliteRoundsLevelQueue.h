#pragma once
// Refilling the arena's round queue when it runs empty: levels added to the game since the pass's
// pool was made first, then a whole new pass (the configured pool, then the valid levels of the
// active order it lacks), the pass's mirroring flipped. Each step is logged as information, to
// the arena's log or to the caller's own sink (which also receives the intermediate lists).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsConfig;
struct EliteRoundsState;

class EliteRoundsLevelQueue {
public:
    using LogSink = std::function<void(const std::string&)>;

    EliteRoundsLevelQueue() = delete;

    // Refills only an empty queue.
    static void TryPopulateQueue(EliteRoundsState& state, const EliteRoundsConfig& config,
                                 const std::vector<std::string>& activeLevelOrder, const LogSink& sink = {});
    static void PopulateQueueOnEmpty(EliteRoundsState& state, const EliteRoundsConfig& config,
                                     const std::vector<std::string>& activeLevelOrder, const LogSink& sink = {});

private:
    static std::string Join(const std::vector<std::string>& ids);
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
