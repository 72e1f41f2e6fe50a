#pragma once
// The device's internet reachability as the engine reports it; no server is contacted.

namespace Platform {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

}  // namespace Platform
