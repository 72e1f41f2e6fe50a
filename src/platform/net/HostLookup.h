#pragma once
// Name resolution for pool workers: the first IPv4 address the system's resolver gives for a host
// name or a dotted address. Blocks while the resolver works, so it is never called on the main
// thread. Any thread.

#include <optional>
#include <string>

#include "platform/net/Ipv4Address.h"

namespace Platform {

class HostLookup {
public:
    HostLookup() = delete;

    // None when the host has addresses but no IPv4 one; throws std::runtime_error with the
    // resolver's message when the name cannot be resolved.
    static std::optional<Ipv4Address> FirstIPv4(const std::string& host);
};

}  // namespace Platform
