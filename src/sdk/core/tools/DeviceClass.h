#pragma once
// The device's power tier: Tier1 the strongest, Tier3 the weakest.

#include <string>

namespace Velmo::Ostrel::Tools {

enum class DeviceClass { Unknown = 0, Tier1 = 1, Tier2 = 2, Tier3 = 3 };

// The member's name ("Tier2"); a value without a member gives its number.
std::string DeviceClassName(DeviceClass deviceClass);

}  // namespace Velmo::Ostrel::Tools
