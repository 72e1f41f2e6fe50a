#pragma once
// A remote parameter of the game. Comma-separated 0-based level indices at which the rating popup may be offered.

#include <memory>
#include <optional>
#include <string>
#include <span>
#include <vector>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class RateUsRemoteConfig : public IRemoteConfigParameter<RateUsRemoteConfig> {
public:
    std::optional<std::string> LevelIndices = std::nullopt;

    bool Validate() override;
    // LevelIndices parsed, made at the first read and kept; empty when the text is blank.
    std::span<const int> ResolvedLevelIndices();

private:
    std::optional<std::optional<std::vector<int>>> _resolvedLevelIndices;
};
KIVO_READABLE_RECORD(RateUsRemoteConfig, LevelIndices)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
