#pragma once
// What a thermal reading holds (DevelopmentMonitoringThermalSnapshot).

#include <cstdint>

namespace Velmo::Ostrel::Admin {

enum class DevelopmentMonitoringThermalMode : std::int32_t {
    Unavailable = 0,
    EditorUnavailable = 1,
    DeviceTemperature = 2,
    IosState = 3,
};

}  // namespace Velmo::Ostrel::Admin
