/*
 * Turns telemetry snapshots into the overlay's lines of text and rebuilds a line only when what it
 * shows would change. CreateRenderState compares the new snapshot with the last one through a
 * check for each line, then runs the matching builder on the kept string. Each check has to cover
 * every value its builder prints, rounded in the same way; otherwise a line goes stale or is
 * rebuilt for nothing. The strings and the last snapshot live in the presenter, so one instance
 * serves one sequence of snapshots.
 */
#include "sdk/admin/DevelopmentMonitoringPanelPresenter.h"

#include "platform/app/Application.h"
#include "sdk/admin/DevelopmentMonitoringNumberFormat.h"

namespace Velmo::Ostrel::Admin {

namespace {

using Format = DevelopmentMonitoringNumberFormat;
using Snapshot = DevelopmentMonitoringTelemetrySnapshot;
using PowerMode = DevelopmentMonitoringPowerMode;
using ThermalMode = DevelopmentMonitoringThermalMode;

// The modes that carry a wattage; for the others the mode alone decides the text.
bool IsLive(PowerMode mode) {
    return mode == PowerMode::LiveReading || mode == PowerMode::LiveReadingCharging || mode == PowerMode::LiveReadingDischarging;
}

// The limit differs by use: utilization and battery level stop at 100, while a load may go over
// its budget and is capped at 999.
void AppendPercent(std::string& text, double value, int max) {
    Format::AppendInteger(text, Format::QuantizeDisplayPercent(value, max));
    text += '%';
}

// Uses the percent rounding for its clamp to 0..999999, so a negative current shows as 0.
// PowerChanged and BuildPower both go through here and so agree on what is visible.
int CurrentDisplay(float milliAmps) { return Format::QuantizeDisplayPercent(milliAmps, 999999); }

// Rebuilds the text in place when asked: cleared, so its storage is kept.
template <typename Build>
void Rebuild(bool needed, std::string& text, Build build, const Snapshot& snapshot) {
    if (!needed) return;
    text.clear();
    build(text, snapshot);
}

}  // namespace

DevelopmentMonitoringPanelPresenter::DevelopmentMonitoringPanelPresenter() {
    // Room for typical lines up front, so that the first builds seldom have to grow the strings; a
    // longer line still fits by growing.
    _renderState.PlatformText.reserve(48);
    _renderState.ThermalText.reserve(48);
    _renderState.CpuText.reserve(64);
    _renderState.BatteryText.reserve(64);
    _renderState.GpuText.reserve(32);
    _renderState.DrawCallsText.reserve(32);
    _renderState.PowerText.reserve(72);
    _renderState.FrameText.reserve(72);
}

// The share of the frame budget the CPU time takes: 8 ms of a 16 ms budget is 50, and 24 ms is
// 150. A budget of 0 gives infinity or not-a-number, which the percent rounding turns into 999 or
// 0.
double DevelopmentMonitoringPanelPresenter::GetFrameLoadPercent(const Snapshot& s) {
    return static_cast<double>(s.CpuFrameMs) / static_cast<double>(s.FrameBudgetMs) * 100.0;
}

// The same measure for the GPU time. It is meaningful only for a time above 0, which GpuChanged
// and BuildGpu check first.
double DevelopmentMonitoringPanelPresenter::GetGpuLoadPercent(const Snapshot& s) {
    return static_cast<double>(s.GpuFrameMs) / static_cast<double>(s.FrameBudgetMs) * 100.0;
}

std::string_view DevelopmentMonitoringPanelPresenter::GetIosThermalStateText(int state) {
    switch (state) {
        case 0: return "Nominal";
        case 1: return "Fair";
        case 2: return "Serious";
        case 3: return "Critical";
        // Any other number, such as a negative one, is shown as no state.
        default: return "Unavailable";
    }
}

// The rate is compared as it is printed: a change from 59.94 to 60 leaves "60 FPS" and needs no
// rebuild.
bool DevelopmentMonitoringPanelPresenter::PlatformChanged(const Snapshot& a, const Snapshot& b) {
    return a.Platform != b.Platform || Format::RoundHalfToEven(a.TargetFrameRate) != Format::RoundHalfToEven(b.TargetFrameRate);
}

// The editor flag counts because it picks the wording when no utilization is known. The load is
// compared with the cap of 999, which also covers the editor's estimate capped at 100: equal
// values under the higher cap stay equal under the lower one.
bool DevelopmentMonitoringPanelPresenter::CpuChanged(const Snapshot& a, const Snapshot& b) {
    return a.IsEditor != b.IsEditor || a.HasCpuUtilization != b.HasCpuUtilization ||
           Format::QuantizeDisplayPercent(a.CpuUtilizationPercent, 100) != Format::QuantizeDisplayPercent(b.CpuUtilizationPercent, 100) ||
           Format::QuantizeDisplayPercent(GetFrameLoadPercent(a), 999) != Format::QuantizeDisplayPercent(GetFrameLoadPercent(b), 999);
}

bool DevelopmentMonitoringPanelPresenter::GpuChanged(const Snapshot& a, const Snapshot& b) {
    const bool aKnown = a.GpuFrameMs > 0, bKnown = b.GpuFrameMs > 0;
    // Going between known and unknown swaps the whole text. When both are unknown the line is the
    // same, and the loads need no comparison.
    if (aKnown != bKnown) return true;
    return aKnown && Format::QuantizeDisplayPercent(GetGpuLoadPercent(a), 999) != Format::QuantizeDisplayPercent(GetGpuLoadPercent(b), 999);
}

bool DevelopmentMonitoringPanelPresenter::PowerChanged(const Snapshot& a, const Snapshot& b) {
    const DevelopmentMonitoringPowerSnapshot& p = a.Environment.Power;
    const DevelopmentMonitoringPowerSnapshot& q = b.Environment.Power;
    if (p.Mode != q.Mode) return true;
    // Outside the live modes the line is a fixed text for the mode, so equal modes mean equal text
    // whatever the numbers are.
    if (!IsLive(p.Mode)) return false;
    return Format::QuantizeHundredths(p.Watts) != Format::QuantizeHundredths(q.Watts) ||
           p.HasCurrentMilliAmps != q.HasCurrentMilliAmps ||
           (p.HasCurrentMilliAmps && CurrentDisplay(p.CurrentMilliAmps) != CurrentDisplay(q.CurrentMilliAmps));
}

// Compares the level in whole percent and the rate in tenths, as they are printed: a level moving
// from 79.6 to 80.4 stays at 80% and keeps the line.
bool DevelopmentMonitoringPanelPresenter::BatteryChanged(const Snapshot& a, const Snapshot& b) {
    const DevelopmentMonitoringBatterySnapshot& p = a.Environment.Battery;
    const DevelopmentMonitoringBatterySnapshot& q = b.Environment.Battery;
    return a.IsEditor != b.IsEditor || p.IsAvailable != q.IsAvailable || p.StatusText != q.StatusText ||
           Format::QuantizeDisplayPercent(p.LevelPercent, 100) != Format::QuantizeDisplayPercent(q.LevelPercent, 100) ||
           p.HasDischargeRate != q.HasDischargeRate ||
           Format::QuantizeTenths(p.DischargeRatePerHour) != Format::QuantizeTenths(q.DischargeRatePerHour);
}

bool DevelopmentMonitoringPanelPresenter::ThermalChanged(const Snapshot& a, const Snapshot& b) {
    const DevelopmentMonitoringThermalSnapshot& p = a.Environment.Thermal;
    const DevelopmentMonitoringThermalSnapshot& q = b.Environment.Thermal;
    // The editor flag matters because it picks between the two unavailable texts when the mode
    // gives no reading.
    if (a.IsEditor != b.IsEditor || p.Mode != q.Mode) return true;
    if (p.Mode == ThermalMode::DeviceTemperature)
        return Format::QuantizeTenths(p.CpuTemperatureCelsius) != Format::QuantizeTenths(q.CpuTemperatureCelsius) ||
               Format::QuantizeTenths(p.GpuTemperatureCelsius) != Format::QuantizeTenths(q.GpuTemperatureCelsius);
    if (p.Mode == ThermalMode::IosState)
        return p.IosThermalState != q.IosThermalState || p.IsLowPowerModeEnabled != q.IsLowPowerModeEnabled;
    // The remaining modes print no numbers, and mode and editor flag are already known to be
    // equal.
    return false;
}

// Compared in tenths of a millisecond, the printed precision: 16.62 and 16.58 both show as 16.6. A
// missing time counts as -1, so its change to or from "n/a" is noticed too.
bool DevelopmentMonitoringPanelPresenter::FrameChanged(const Snapshot& a, const Snapshot& b) {
    return Format::QuantizeMillisecondsTenths(a.CpuFrameMs) != Format::QuantizeMillisecondsTenths(b.CpuFrameMs) ||
           Format::QuantizeMillisecondsTenths(a.GpuFrameMs) != Format::QuantizeMillisecondsTenths(b.GpuFrameMs) ||
           Format::QuantizeMillisecondsTenths(a.FrameBudgetMs) != Format::QuantizeMillisecondsTenths(b.FrameBudgetMs);
}

void DevelopmentMonitoringPanelPresenter::BuildPlatform(std::string& text, const Snapshot& s) {
    text += Platform::RuntimePlatformName(s.Platform);
    text += " | target ";
    Format::AppendInteger(text, Format::RoundHalfToEven(s.TargetFrameRate));
    text += " FPS";
}

void DevelopmentMonitoringPanelPresenter::BuildCpu(std::string& text, const Snapshot& s) {
    text += "CPU utilization: ";
    const double load = GetFrameLoadPercent(s);
    // A measured utilization wins, even in the editor. Without one the editor shows the frame load
    // as an estimate, and a device says that it is still warming up.
    if (s.HasCpuUtilization) {
        AppendPercent(text, s.CpuUtilizationPercent, 100);
        text += " | frame load ";
    } else if (s.IsEditor) {
        text += "approx ";
        // The estimate stands in for a utilization and stops at 100, while the load after it may
        // go higher: a load of 130 gives "approx 100% | frame load 130%".
        AppendPercent(text, load, 100);
        text += " | frame load ";
    } else {
        text += "warming up | frame load ";
    }
    AppendPercent(text, load, 999);
}

void DevelopmentMonitoringPanelPresenter::BuildGpu(std::string& text, const Snapshot& s) {
    // A GPU time of 0 means unknown, so the line says so instead of showing a load of 0%.
    if (s.GpuFrameMs <= 0) {
        text += "GPU utilization: unavailable";
        return;
    }
    text += "GPU utilization: ";
    AppendPercent(text, GetGpuLoadPercent(s), 999);
}

void DevelopmentMonitoringPanelPresenter::BuildPower(std::string& text, const Snapshot& s) {
    const DevelopmentMonitoringPowerSnapshot& power = s.Environment.Power;
    switch (power.Mode) {
        case PowerMode::EditorUnavailable: text += "Power consumption: unavailable in editor"; return;
        case PowerMode::Charging: text += "Power consumption: charging"; return;
        case PowerMode::Discharging: text += "Power consumption: discharging"; return;
        case PowerMode::LiveReading:
        case PowerMode::LiveReadingCharging:
        case PowerMode::LiveReadingDischarging: break;
        // Any mode not named above, such as one added later, reads as unavailable. A new mode with
        // a wattage needs a case here and an entry in IsLive.
        default: text += "Power consumption: unavailable"; return;
    }
    text += "Power consumption: ";
    Format::AppendHundredths(text, power.Watts);
    text += " W";
    if (power.HasCurrentMilliAmps) {
        text += " | ";
        Format::AppendInteger(text, CurrentDisplay(power.CurrentMilliAmps));
        text += " mA";
    }
    if (power.Mode == PowerMode::LiveReadingCharging) text += " | charging";
    if (power.Mode == PowerMode::LiveReadingDischarging) text += " | discharging";
}

void DevelopmentMonitoringPanelPresenter::BuildBattery(std::string& text, const Snapshot& s) {
    const DevelopmentMonitoringBatterySnapshot& battery = s.Environment.Battery;
    // In the editor the line is fixed, whatever the battery reading holds.
    if (s.IsEditor) {
        text += "Battery: unavailable in editor";
        return;
    }
    text += "Battery: ";
    // Without a level the status text alone is shown, for example "Battery: Unknown".
    if (!battery.IsAvailable) {
        text += battery.StatusText;
        return;
    }
    AppendPercent(text, battery.LevelPercent, 100);
    text += " | ";
    text += battery.StatusText;
    // The rate is added only once one is known; a full line reads "Battery: 80% | Discharging |
    // 10.0 %/h drain".
    if (battery.HasDischargeRate) {
        text += " | ";
        Format::AppendTenths(text, battery.DischargeRatePerHour);
        text += " %/h drain";
    }
}

void DevelopmentMonitoringPanelPresenter::BuildThermal(std::string& text, const Snapshot& s) {
    const DevelopmentMonitoringThermalSnapshot& thermal = s.Environment.Thermal;
    // A mode with a reading is checked before the editor flag, so real values are shown wherever
    // they come from; the flag only chooses the wording when there are none.
    if (thermal.Mode == ThermalMode::IosState) {
        text += "Thermal: ";
        text += GetIosThermalStateText(thermal.IosThermalState);
        text += " | Low Power Mode ";
        text += thermal.IsLowPowerModeEnabled ? "on" : "off";
    } else if (thermal.Mode == ThermalMode::DeviceTemperature) {
        text += "Thermal: CPU ";
        Format::AppendTenths(text, thermal.CpuTemperatureCelsius);
        text += " C | GPU ";
        Format::AppendTenths(text, thermal.GpuTemperatureCelsius);
        text += " C";
    } else if (thermal.Mode == ThermalMode::EditorUnavailable || s.IsEditor) {
        text += "Thermal: unavailable in editor";
    } else {
        text += "Thermal: unavailable";
    }
}

void DevelopmentMonitoringPanelPresenter::BuildDrawCalls(std::string& text, const Snapshot& s) {
    // Unknown is kept apart from a real count of 0, which prints as "Draw calls: 0".
    if (!s.HasDrawCalls) {
        text += "Draw calls: unavailable";
        return;
    }
    text += "Draw calls: ";
    Format::AppendInteger(text, s.DrawCalls);
}

// Each of the three times can be "n/a" on its own, for example "CPU 8.4 ms | GPU n/a ms | budget
// 16.7 ms".
void DevelopmentMonitoringPanelPresenter::BuildFrame(std::string& text, const Snapshot& s) {
    text += "Frame timing: CPU ";
    Format::AppendMilliseconds(text, Format::QuantizeMillisecondsTenths(s.CpuFrameMs));
    text += " ms | GPU ";
    Format::AppendMilliseconds(text, Format::QuantizeMillisecondsTenths(s.GpuFrameMs));
    text += " ms | budget ";
    Format::AppendMilliseconds(text, Format::QuantizeMillisecondsTenths(s.FrameBudgetMs));
    text += " ms";
}

// Returns the presenter's own state: the reference stays valid as long as the presenter lives, but
// the next call changes the texts behind it.
const DevelopmentMonitoringPanelRenderState& DevelopmentMonitoringPanelPresenter::CreateRenderState(const Snapshot& s) {
    // The first call has no earlier snapshot to compare with, so it builds every line.
    const bool all = !_hasRenderedState;
    const Snapshot& last = _lastSnapshot;
    DevelopmentMonitoringPanelRenderState& state = _renderState;
    Rebuild(all || PlatformChanged(last, s), state.PlatformText, &BuildPlatform, s);
    Rebuild(all || CpuChanged(last, s), state.CpuText, &BuildCpu, s);
    Rebuild(all || GpuChanged(last, s), state.GpuText, &BuildGpu, s);
    Rebuild(all || PowerChanged(last, s), state.PowerText, &BuildPower, s);
    Rebuild(all || BatteryChanged(last, s), state.BatteryText, &BuildBattery, s);
    Rebuild(all || ThermalChanged(last, s), state.ThermalText, &BuildThermal, s);
    // The count is an integer printed in full, so it is compared exactly and without rounding.
    Rebuild(all || last.HasDrawCalls != s.HasDrawCalls || last.DrawCalls != s.DrawCalls, state.DrawCallsText, &BuildDrawCalls, s);
    Rebuild(all || FrameChanged(last, s), state.FrameText, &BuildFrame, s);
    // The note depends on nothing but the editor flag and is copied from one of two fixed texts.
    if (all || last.IsEditor != s.IsEditor) state.NoteText = s.IsEditor ? EDITOR_NOTE_TEXT : DEVICE_NOTE_TEXT;
    _hasRenderedState = true;
    // Must come after all the checks, because last refers to this same member. Storing each
    // snapshot, even one that rebuilt nothing, loses no change: the text always matches the
    // rounded values of the snapshot kept here.
    _lastSnapshot = s;
    return state;
}

}  // namespace Velmo::Ostrel::Admin
