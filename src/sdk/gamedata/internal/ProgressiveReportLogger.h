#pragma once
// A snapshot of storage sizes, ad counts and usage sent as "progressive_report" each time the
// player's progress reaches one of OstrelData's ProgressiveReportLevels; nothing when the device
// facts answer only zeros for a group of sizes. Main thread.

namespace Velmo::Ostrel::GameData::Internal {

class ProgressiveReportLogger {
public:
    static constexpr const char* PROGRESSIVE_REPORT_EVENT = "progressive_report";

    ProgressiveReportLogger() = delete;

    // The late start-up step.
    static void Init();
    static void OnProgressAction(int progress);
    static void LogSummary();
};

}  // namespace Velmo::Ostrel::GameData::Internal
