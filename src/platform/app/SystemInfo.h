#pragma once
// What the device says about its hardware, from the engine's device profile
// (EngineOptions::device).

#include <string>

namespace Platform {

class SystemInfo {
public:
    // The model name; empty when no engine runs.
    static std::string DeviceModel();
};

}  // namespace Platform
