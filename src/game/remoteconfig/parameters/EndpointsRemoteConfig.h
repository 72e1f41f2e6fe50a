#pragma once
// "KIVO_endpoints": the content endpoints; when present and not empty they replace the built-in
// list once at start.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/remoteconfig/parameters/IRemoteConfigParameter.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

class EndpointsRemoteConfig : public IRemoteConfigParameter<EndpointsRemoteConfig> {
public:
    struct CdnEndpointEntry {
        std::optional<std::string> Name;
        std::optional<std::string> BaseUrl;
        int Priority = 0;
        // The countries the endpoint is meant for.
        std::optional<std::vector<std::string>> SupportedCountries;
    };

    std::optional<std::vector<CdnEndpointEntry>> Cdn;

    bool Validate() override { return true; }
};
KIVO_READABLE_RECORD(EndpointsRemoteConfig::CdnEndpointEntry, Name, BaseUrl, Priority, SupportedCountries)
KIVO_READABLE_RECORD(EndpointsRemoteConfig, Cdn)

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
