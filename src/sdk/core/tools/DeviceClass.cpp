#include "sdk/core/tools/DeviceClass.h"

namespace Velmo::Ostrel::Tools {

std::string DeviceClassName(DeviceClass deviceClass) {
    switch (deviceClass) {
        case DeviceClass::Unknown: return "Unknown";
        case DeviceClass::Tier1: return "Tier1";
        case DeviceClass::Tier2: return "Tier2";
        case DeviceClass::Tier3: return "Tier3";
    }
    return std::to_string(static_cast<int>(deviceClass));
}

}  // namespace Velmo::Ostrel::Tools
