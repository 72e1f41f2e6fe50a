#pragma once
// A remote parameter of the game. The remote level order: comma-separated level ids.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class LevelOrderRemoteConfig : public IRemoteConfigParameter<LevelOrderRemoteConfig> {
public:
    std::optional<std::string> LevelIdOrder = std::nullopt;

    bool Validate() override;
    // LevelOrderRcHandler::ParseLevelIds of LevelIdOrder, made at the first read and kept; none
    // when the text is blank.
    const std::optional<std::vector<std::string>>& ResolvedLevelIdOrder();

private:
    std::optional<std::vector<std::string>> _resolvedLevelIdOrder;
    bool _levelIdOrderResolved = false;
};
KIVO_READABLE_RECORD(LevelOrderRemoteConfig, LevelIdOrder)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
