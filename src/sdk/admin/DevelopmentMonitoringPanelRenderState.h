#pragma once
// The nine lines of the monitoring panel.

#include <string>

namespace Velmo::Ostrel::Admin {

struct DevelopmentMonitoringPanelRenderState {
    std::string PlatformText;
    std::string CpuText;
    std::string GpuText;
    std::string PowerText;
    std::string BatteryText;
    std::string ThermalText;
    std::string DrawCallsText;
    std::string FrameText;
    std::string NoteText;
};

}  // namespace Velmo::Ostrel::Admin
