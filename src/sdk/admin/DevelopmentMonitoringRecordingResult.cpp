/*
 * Writes a finished recording as plain text, appending every piece to one string. Small helpers
 * pair a number with its unit, and AppendAvgMax takes one of them as a function pointer, so the
 * average and the maximum of a line share the same format. FormatSummary puts the lines in order
 * and leaves out optional ones that have no figure above 0.
 */
#include "sdk/admin/DevelopmentMonitoringRecordingResult.h"

#include <fmt/format.h>

#include <cmath>

#include "sdk/admin/DevelopmentMonitoringNumberFormat.h"

namespace Velmo::Ostrel::Admin {

namespace {

using Format = DevelopmentMonitoringNumberFormat;

void AppendMs(std::string& text, double value) {
    Format::AppendTenths(text, value);
    text += " ms";
}

void AppendWatts(std::string& text, double value) {
    Format::AppendHundredths(text, value);
    text += " W";
}

void AppendTemp(std::string& text, double value) {
    Format::AppendTenths(text, value);
    text += " C";
}

void AppendAvgMax(std::string& text, const char* label, double average, double maximum,
                  void (*append)(std::string&, double)) {
    text += label;
    append(text, average);
    text += "  max ";
    append(text, maximum);
}

}  // namespace

void DevelopmentMonitoringRecordingResult::AppendDuration(std::string& text, double seconds) {
    if (seconds >= 60) {
        // Whole seconds first, so 119.6 s reads "2m 0s", never "1m 60s".
        const std::int64_t total = Format::RoundHalfToEven(seconds);
        Format::AppendInteger(text, total / 60);
        text += "m ";
        Format::AppendInteger(text, total % 60);
    } else {
        const double tenths = static_cast<double>(Format::QuantizeTenths(seconds)) / 10.0;
        // The plain format prints no needless decimals: 125 tenths read "12.5" and 300 tenths read
        // "30".
        fmt::format_to(std::back_inserter(text), "{}", tenths);
    }
    text += 's';
}

std::string DevelopmentMonitoringRecordingResult::FormatSummary() const {
    std::string text;
    text.reserve(512);
    text += "Recording: ";
    AppendDuration(text, DurationSeconds);
    text += " | ";
    Format::AppendInteger(text, SampleCount);
    text += " samples\n";
    text += "FPS:        avg ";
    Format::AppendTenths(text, AvgFps);
    text += "  1% low ";
    Format::AppendTenths(text, OnePercentLowFps);
    text += '\n';
    AppendAvgMax(text, "CPU frame:  avg ", AvgCpuFrameMs, MaxCpuFrameMs, &AppendMs);
    text += '\n';
    AppendAvgMax(text, "GPU frame:  avg ", AvgGpuFrameMs, MaxGpuFrameMs, &AppendMs);
    // The maximum decides, not the average, so a figure that was above 0 in a single sample still
    // gets its line, even if both numbers then round to 0. The recorder starts its maxima at 0, so
    // readings that never rise above 0 leave the line out.
    if (MaxCpuUtilization > 0) {
        text += "\nCPU util:   avg ";
        Format::AppendInteger(text, Format::RoundHalfToEven(AvgCpuUtilization));
        text += "%  max ";
        Format::AppendInteger(text, Format::RoundHalfToEven(MaxCpuUtilization));
        text += '%';
    }
    if (MaxDrawCalls > 0) {
        text += "\nDraw calls: avg ";
        Format::AppendInteger(text, AvgDrawCalls);
        text += "  max ";
        Format::AppendInteger(text, MaxDrawCalls);
    }
    if (MaxPowerWatts > 0) {
        // Each optional line brings its own leading line break, so the summary ends without one
        // whichever lines are left out.
        text += '\n';
        AppendAvgMax(text, "Power:      avg ", AvgPowerWatts, MaxPowerWatts, &AppendWatts);
    }
    if (MaxCpuTemp > 0) {
        text += '\n';
        AppendAvgMax(text, "Temp:       avg ", AvgCpuTemp, MaxCpuTemp, &AppendTemp);
    }
    return text;
}

}  // namespace Velmo::Ostrel::Admin
