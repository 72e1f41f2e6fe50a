#pragma once
// What the weekly leaderboard shows of its bots: their nicknames and the row template the arena
// screens build their rows from.
//
// JSON: {"_Nicknames": [texts], "_PlayerEntryView": a registered template's name or null}.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::LeaderboardBot {

class LeaderboardContentConfig {
public:
    std::vector<std::string> Nicknames_;
    std::shared_ptr<const Platform::Prefab> PlayerEntryView_;

    const std::vector<std::string>& Nicknames() const { return Nicknames_; }
    const std::shared_ptr<const Platform::Prefab>& PlayerEntryView() const { return PlayerEntryView_; }

    // A nickname at a uniform index of the shared generator; the empty text without nicknames.
    std::string GetRandomName() const;
    // A uniform index into the shared profile pictures (0 when there are none).
    static int GetRandomPictureIndex();

    static std::shared_ptr<LeaderboardContentConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(LeaderboardContentConfig, Nicknames_)

}  // namespace ZuvodoRazidav::LeaderboardBot
