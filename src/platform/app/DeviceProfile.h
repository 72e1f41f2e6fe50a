#pragma once
// What the simulated device reports about itself. One profile per engine (EngineOptions); tests
// set what they need, the program takes the defaults. Issues that need another fact add it here.

#include <string>

#include "platform/app/SystemLanguage.h"

namespace Platform {

struct DeviceProfile {
    // The device's model name, as Android's Build.MODEL gives it.
    std::string model = "Spyglade SP-1";
    // The display metrics' dots per inch along x and y.
    float xdpi = 440;
    float ydpi = 440;
    // Whether the network is reachable at start (the device-script line "network off|on" changes it).
    bool reachable = true;
    // The language the device is set to (Application::SystemLanguage()).
    SystemLanguage systemLanguage = SystemLanguage::English;
};

}  // namespace Platform
