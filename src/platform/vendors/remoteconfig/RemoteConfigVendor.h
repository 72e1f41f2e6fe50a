#pragma once
// The simulated remote-configuration service (role "remote-config"), of the same vendor as the
// analytics. It serves the values of its settings file "DATA/vendors/remote-config.json"
// ({"values": {"KEY": "text" or any JSON value, which is served as its JSON text}}) and the values
// set from C++ (SetValue: the program's --remote-config KEY=VALUE), which win over the file's; both
// are read at each fetch. A fetch answers on the main thread in the next frame by the outcome:
// "success" (the default: the values become the active ones), "failure" (status Failure, reason
// Error; the active values stay), "pending" (status Pending) or "never" (no answer). The active
// values are those of the last successful fetch of this engine's run, none before it.
//
// Records: {"call":"settings","fetch_timeout_ms":...,"minimum_fetch_interval_ms":...},
// {"call":"fetch"} and its answer {"call":"answer","to":"fetch","status":"success"|"failure"|
// "pending","keys":[the active keys]}.
//
// Thread-safe; callbacks run on the main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class RemoteConfigVendor : public SimulatedVendor {
public:
    enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
    enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
    struct Info {
        // None until a fetch has been answered.
        std::optional<LastFetchStatus> lastFetchStatus;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
        // The device's UTC time of the last successful fetch; the smallest date-time before one.
        DateTime fetchTime;
    };
    using Values = std::vector<std::pair<std::string, std::string>>;

    static RemoteConfigVendor& Instance();

    // A value served from the next fetch on, in place of the file's; until a new engine.
    void SetValue(std::string key, std::string value);

    // Both answer on the main thread in the next frame (a fetch by the outcome, "never" not at
    // all). Throw InvalidOperationException when no engine runs.
    void SetConfigSettings(std::int64_t fetchTimeoutMilliseconds, std::int64_t minimumFetchIntervalMilliseconds,
                           std::function<void()> done);
    void FetchAndActivate(std::function<void()> done);

    Info GetInfo() const;
    // The active values, in the file's order and then those set from C++.
    Values ActiveValues() const;
    std::vector<std::string> Keys() const;
    // The active value of the key; the empty text when there is none.
    std::string GetValue(std::string_view key) const;

    // The values a fetch serves now: the settings file's, then those set from C++. A file that
    // cannot be read is reported on the console and serves nothing.
    Values ServedValues() const;

private:
    RemoteConfigVendor();
    void OnReset() override;

    Values _chosen;
    Values _active;
    Info _info;
};

}  // namespace Platform::Vendors
