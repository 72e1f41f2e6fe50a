#pragma once
// The settings of one ad type's eCPM flow, read from the remote JSON object "OST_flow_" + the
// type's name in lower case. A missing or unreadable value gives the defaults whole; a key missing
// from a readable object (or one of the wrong kind) gives that key's default, so one bad key never
// stops the type's ads. The time limits are written in minutes and kept in seconds.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdk/monetization/AdType.h"

namespace Velmo::Ostrel::Monetization {

class FlowConfig {
public:
    static constexpr float DefaultCeilingFactor = 5;
    static constexpr float DefaultMinimumCeiling = 0.25f;
    static constexpr float DefaultOutSessionMinutes = 120;
    static constexpr float DefaultInSessionMinutes = 60;

    // The defaults.
    FlowConfig() = default;
    // Reads the remote value of the type.
    explicit FlowConfig(AdType adType);

    static std::string RemoteKey(AdType adType);

    float GetCeilingFactor() const { return _ceilingFactor; }
    float GetMinimumCeiling() const { return _minimumCeiling; }
    float GetOutSessionTimeLimit() const { return _outSessionTimeLimit; }
    std::int32_t GetInSessionTimeLimit() const { return static_cast<std::int32_t>(_inSessionTimeLimit); }
    const std::map<std::string, std::int32_t>& GetNetworkHardCaps() const { return _networkHardCaps; }
    std::int32_t GetNetworkHardCapForNetwork(const std::string& network) const;
    // 0 when the index is not below the number of factors.
    float GetMinimumFloorFactorForIndex(std::int32_t index) const;

private:
    float _ceilingFactor = DefaultCeilingFactor;
    float _minimumCeiling = DefaultMinimumCeiling;
    float _outSessionTimeLimit = DefaultOutSessionMinutes * 60;
    float _inSessionTimeLimit = DefaultInSessionMinutes * 60;
    std::map<std::string, std::int32_t> _networkHardCaps;
    std::vector<float> _floorFactors;
};

}  // namespace Velmo::Ostrel::Monetization
