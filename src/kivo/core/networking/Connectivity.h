#pragma once
// Whether the internet is reachable: a HEAD request to each check address in turn until one
// answers without a connection or protocol error. The addresses are the deployment setting's peer
// "connectivity" (platform/net/PeerEndpoints.h: content endpoints of the game and public home
// pages; --peer-url's "/connectivity"); one that is neither https:// nor plain http:// to a
// loopback host is refused with an error and not asked. Nothing in the program calls it. Main
// thread.

#include <string>
#include <string_view>
#include <vector>

#include "platform/task/Task.h"

namespace Kivo::Core::Networking {

class Connectivity {
public:
    Connectivity() = delete;

    static constexpr std::string_view HostsPeer = "connectivity";

    // The check addresses, in order.
    static std::vector<std::string> Hosts();
    // Each request's time-out is max(1, timeoutMilliseconds / 1000) whole seconds.
    static Platform::Task<bool> IsConnectedAsync(int timeoutMilliseconds);
    static int RequestTimeoutSeconds(int timeoutMilliseconds);
};

}  // namespace Kivo::Core::Networking
