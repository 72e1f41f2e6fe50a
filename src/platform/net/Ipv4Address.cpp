#include "platform/net/Ipv4Address.h"

#include <fmt/format.h>

namespace Platform {

std::string Ipv4Address::ToString() const { return fmt::format("{}.{}.{}.{}", bytes[0], bytes[1], bytes[2], bytes[3]); }

}  // namespace Platform
