#pragma once
// The area tags of the framework's log lines.

namespace Velmo::Tamber::Admin::Internal {

class Tag {
public:
    Tag() = delete;

    static constexpr const char* CONTEXT = "CTX";
    static constexpr const char* SERVICE_LOCATOR = "SVLOC";
    static constexpr const char* EVENT_BUS = "EBUS";
    static constexpr const char* STREAM_BUS = "SBUS";
    static constexpr const char* TIMER_BUS = "TBUS";
    static constexpr const char* INVENTORY = "INV";
};

}  // namespace Velmo::Tamber::Admin::Internal
