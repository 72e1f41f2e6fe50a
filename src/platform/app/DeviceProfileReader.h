#pragma once
// The simulated device a run plays on, chosen by name: the program's "--device phone|tablet".
// A named device is a whole profile over the engine's options:
//
//   phone    the defaults: 1080 x 1920 pixels at 440 dpi
//   tablet   1600 x 2560 pixels at 320 dpi (9.4 inches, sides 1.6 to 1), a tablet
//            ("Spyglade Tab T-1")
//
// Any other name throws DeviceProfileError naming it. (Devices described in a file come with the
// device choice of the device facts.)

#include <stdexcept>
#include <string_view>

#include "platform/app/Engine.h"

namespace Platform {

class DeviceProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DeviceProfileReader {
public:
    static constexpr std::string_view Phone = "phone";
    static constexpr std::string_view Tablet = "tablet";

    static void Apply(std::string_view device, EngineOptions& options);
};

}  // namespace Platform
