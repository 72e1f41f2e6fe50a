#include "platform/app/DeviceProfileReader.h"

#include <fmt/format.h>

namespace Platform {

namespace {
void ApplyTablet(EngineOptions& options) {
    options.screen.width = 1600;
    options.screen.height = 2560;
    options.screen.dpi = 320;
    options.device.xdpi = 320;
    options.device.ydpi = 320;
    options.device.model = "Spyglade Tab T-1";
    options.device.tablet = true;
}
}  // namespace

void DeviceProfileReader::Apply(std::string_view device, EngineOptions& options) {
    if (device == Phone) return;
    if (device == Tablet) return ApplyTablet(options);
    throw DeviceProfileError(fmt::format("there is no device \"{0}\": the devices are phone and tablet", device));
}

}  // namespace Platform
