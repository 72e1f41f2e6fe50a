#pragma once
// The arena's settings: its level pool, the home screen's look while it runs, its place in the
// main-menu orders, whether it ends as soon as new levels arrive, the weekly leaderboard's
// schedule, prizes and bots, and the star rules.
//
// JSON: the fields below with a leading underscore; "_SortingHandle" a sorting handle asset's
// name; "_EliteRoundsPlayButton" and "_Background" registered template names; "_LevelConfig",
// "_BotLeaderboardConfig" and "_LeaderboardConfig" asset names or objects in place;
// "_LeaderboardRewards" a list of rewards.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "game/meta/MetaEventSortingHandle.h"
#include "game/meta/Reward.h"
#include "game/meta/eliterounds/EliteRoundsLevelConfig.h"
#include "game/meta/leaderboardbot/BotLeaderboardConfig.h"
#include "game/meta/leaderboardbot/LeaderboardContentConfig.h"
#include "game/remoteconfig/RemoteDrivenConfig.h"
#include "game/remoteconfig/parameters/EliteRoundsFeatureRemoteConfig.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsConfig {
public:
    using Template = std::shared_ptr<const Platform::Prefab>;

    std::shared_ptr<EliteRoundsLevelConfig> LevelConfig_;
    Template EliteRoundsPlayButton_;
    Template Background_;
    std::shared_ptr<const MetaEventSortingHandle> SortingHandle_;
    bool DirectlyExit_ = false;
    // 0 Sunday .. 6 Saturday.
    int LeaderboardEndDayOfWeek_ = 5;
    int LeaderboardEndHour_ = 15;
    int LeaderboardIntervalHours_ = 7;
    int LeaderboardMinimumDurationHours_ = 10;
    int LeaderboardInitialMinRank_ = 5;
    int LeaderboardInitialMaxRank_ = 25;
    std::vector<Reward> LeaderboardRewards_;
    std::shared_ptr<LeaderboardBot::BotLeaderboardConfig> BotLeaderboardConfig_;
    std::shared_ptr<LeaderboardBot::LeaderboardContentConfig> LeaderboardConfig_;
    float DefaultTotalTime_ = 360;
    float ImprovementThreshold3Star_ = 0.15f;
    float ImprovementThreshold1Star_ = -0.15f;
    float PostStarProceedDelay_ = 0.5f;

    const std::shared_ptr<const MetaEventSortingHandle>& SortingHandle() const { return SortingHandle_; }
    RemoteConfig::RemoteDrivenConfig<RemoteConfig::Parameters::EliteRoundsFeatureRemoteConfig, bool> DirectlyExit() const;
    const std::vector<Reward>& LeaderboardRewards() const { return LeaderboardRewards_; }

    // False only for a level id (exact comparison) listed among the pool's invalid levels.
    bool IsLevelValid(std::string_view levelId) const;

    static std::shared_ptr<EliteRoundsConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(EliteRoundsConfig, LevelConfig_, SortingHandle_, DirectlyExit_, LeaderboardEndDayOfWeek_,
                     LeaderboardEndHour_, LeaderboardIntervalHours_, LeaderboardMinimumDurationHours_,
                     LeaderboardInitialMinRank_, LeaderboardInitialMaxRank_, LeaderboardRewards_, BotLeaderboardConfig_,
                     LeaderboardConfig_, DefaultTotalTime_, ImprovementThreshold3Star_, ImprovementThreshold1Star_,
                     PostStarProceedDelay_)

}  // namespace ZuvodoRazidav::Meta::EliteRounds
