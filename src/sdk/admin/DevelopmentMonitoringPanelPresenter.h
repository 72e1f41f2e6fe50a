/*
 * Holds the last snapshot and one set of panel texts between calls, so that a new snapshot can be
 * compared with the one already shown. CreateRenderState works on that held state, while the
 * Changed tests and Build functions are static and see nothing but their arguments. A figure added
 * to a line therefore has to enter both its Build function and the test that decides on its
 * rebuild, or the panel keeps showing the old text.
 */
#pragma once
// Turns telemetry snapshots into the panel's nine lines. A line is rebuilt only when what it
// shows (its rounded figures, modes and flags) changed since the previous snapshot, each into its
// own reused text, so a steady reading builds nothing and allocates nothing.

#include <string>
#include <string_view>

#include "sdk/admin/DevelopmentMonitoringPanelRenderState.h"
#include "sdk/admin/DevelopmentMonitoringTelemetrySnapshot.h"

namespace Velmo::Ostrel::Admin {

class DevelopmentMonitoringPanelPresenter {
public:
    static constexpr std::string_view EDITOR_NOTE_TEXT =
        "Editor mode uses frame-time-based approximations for CPU usage. Battery, power and thermal telemetry are "
        "only available on device.";
    static constexpr std::string_view DEVICE_NOTE_TEXT =
        "Power and temperature readings use the best device telemetry available. Temperature values may mirror "
        "battery or shared thermal-zone readings.";

    DevelopmentMonitoringPanelPresenter();

    // Hands out a reference rather than a copy, so a caller that wants to keep the texts beyond
    // the next call must copy them.
    const DevelopmentMonitoringPanelRenderState& CreateRenderState(const DevelopmentMonitoringTelemetrySnapshot& snapshot);

    static double GetFrameLoadPercent(const DevelopmentMonitoringTelemetrySnapshot& snapshot);
    static double GetGpuLoadPercent(const DevelopmentMonitoringTelemetrySnapshot& snapshot);
    static std::string_view GetIosThermalStateText(int state);

private:
    static bool PlatformChanged(const DevelopmentMonitoringTelemetrySnapshot& a, const DevelopmentMonitoringTelemetrySnapshot& b);
    static bool CpuChanged(const DevelopmentMonitoringTelemetrySnapshot& a, const DevelopmentMonitoringTelemetrySnapshot& b);
    static bool GpuChanged(const DevelopmentMonitoringTelemetrySnapshot& a, const DevelopmentMonitoringTelemetrySnapshot& b);
    static bool PowerChanged(const DevelopmentMonitoringTelemetrySnapshot& a, const DevelopmentMonitoringTelemetrySnapshot& b);
    static bool BatteryChanged(const DevelopmentMonitoringTelemetrySnapshot& a, const DevelopmentMonitoringTelemetrySnapshot& b);
    static bool ThermalChanged(const DevelopmentMonitoringTelemetrySnapshot& a, const DevelopmentMonitoringTelemetrySnapshot& b);
    static bool FrameChanged(const DevelopmentMonitoringTelemetrySnapshot& a, const DevelopmentMonitoringTelemetrySnapshot& b);

    static void BuildPlatform(std::string& text, const DevelopmentMonitoringTelemetrySnapshot& s);
    static void BuildCpu(std::string& text, const DevelopmentMonitoringTelemetrySnapshot& s);
    static void BuildGpu(std::string& text, const DevelopmentMonitoringTelemetrySnapshot& s);
    static void BuildPower(std::string& text, const DevelopmentMonitoringTelemetrySnapshot& s);
    static void BuildBattery(std::string& text, const DevelopmentMonitoringTelemetrySnapshot& s);
    static void BuildThermal(std::string& text, const DevelopmentMonitoringTelemetrySnapshot& s);
    // Draw calls have no Changed partner among the tests above, so the rebuild condition for this
    // line has to be kept in step separately.
    static void BuildDrawCalls(std::string& text, const DevelopmentMonitoringTelemetrySnapshot& s);
    static void BuildFrame(std::string& text, const DevelopmentMonitoringTelemetrySnapshot& s);

    // A default _lastSnapshot looks the same as a real one with nothing measured, so comparing
    // alone could not tell the first call from an unchanged reading.
    bool _hasRenderedState = false;
    // Held by value: the coordinator overwrites its shared snapshot in place, and a kept reference
    // to it would compare that snapshot with itself.
    DevelopmentMonitoringTelemetrySnapshot _lastSnapshot;
    DevelopmentMonitoringPanelRenderState _renderState;
};

}  // namespace Velmo::Ostrel::Admin
