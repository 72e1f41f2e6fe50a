#pragma once
// The facts of a controller's last loaded ad of the second mediation: the ad source that served
// it, the waterfall entry whose name gave the revenue estimate (empty when none did), the
// estimated revenue of one impression in US dollars, the serving source's load latency and its
// instance identifier.

#include <cstdint>
#include <string>

namespace Velmo::Ostrel::Monetization::Internal::Admob {

struct AdmobLoadInfo {
    std::string NetworkName;
    std::string PlacementName;
    double Revenue = 0;
    std::int64_t LatencyMillis = 0;
    std::string CreativeId;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
