#pragma once
// The simulated remote-configuration service (role "remote-config"), of the same vendor as the
// analytics. It serves the keys and values of "values" in its settings file
// "DATA/vendors/remote-config.json" ({"outcome": ..., "values": {"KEY": "text" or any JSON value,
// which is served as its JSON text}}) and the values set from C++ (SetValue: the program's
// --remote-config KEY=VALUE), which win over the file's; both are read at each fetch. Settings and
// fetches answer on the main thread in the next frame; a fetch ends by the outcome:
//
//   success             the values served become the active ones (the default)
//   failure-invalid     status Failure with the reason Invalid; the active values stay
//   failure-throttled   the same with the reason Throttled
//   failure-error       the same with the reason Error
//   pending             status Pending
//   late                a success, answered 90 s of realtime after the fetch
//   never               no answer
//
// The active values are those of the last successful fetch on the device. They, the last fetch's
// status and failure reason and the time of the last successful fetch (the device's UTC time) are
// kept in "DATA/vendors/remote-config.state.json", so a later run starts with them, as the SDK
// keeps its activated values; a state file that cannot be read is reported and counts as none.
// Reading the fetch time can be made to fail from C++ (SetFetchTimeReadFails).
//
// Records: {"call":"settings","fetch_timeout_ms":...,"minimum_fetch_interval_ms":...},
// {"call":"answer","to":"settings"}, {"call":"fetch"} and its answer {"call":"answer","to":"fetch",
// "status":"success"|"failure"|"pending",["reason":"invalid"|"throttled"|"error",]"keys":[the
// active keys]}.
//
// Thread-safe; callbacks run on the main thread.

#include <cstdint>
#include <filesystem>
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
        // None until a fetch has been answered on this device.
        std::optional<LastFetchStatus> lastFetchStatus;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    };
    using Values = std::vector<std::pair<std::string, std::string>>;

    static constexpr double LateAnswerSeconds = 90;

    static RemoteConfigVendor& Instance();

    // A value served from the next fetch on, in place of the file's; until a new engine.
    void SetValue(std::string key, std::string value);
    // From now on, until a new engine, reading the fetch time throws.
    void SetFetchTimeReadFails(bool fails);

    // Both answer on the main thread (a fetch by the outcome). Throw InvalidOperationException
    // when no engine runs.
    void SetConfigSettings(std::int64_t fetchTimeoutMilliseconds, std::int64_t minimumFetchIntervalMilliseconds,
                           std::function<void()> done);
    void FetchAndActivate(std::function<void()> done);

    Info GetInfo() const;
    // The device's UTC time of the last successful fetch; the smallest date-time before one. Throws
    // InvalidOperationException while reads are made to fail.
    DateTime FetchTime() const;
    // The active values, in the file's order and then those set from C++.
    Values ActiveValues() const;
    std::vector<std::string> Keys() const;
    // The active value of the key; the empty text when there is none.
    std::string GetValue(std::string_view key) const;

    // The values a fetch serves now: the settings file's, then those set from C++. A file that
    // cannot be read is reported on the console and serves nothing.
    Values ServedValues() const;

private:
    struct KeptState {
        Info info;
        DateTime fetchTime;
        Values active;
    };

    RemoteConfigVendor();
    void OnReset() override;
    void Answered(const std::string& outcome, const std::function<void()>& done);
    // The kept state, read from the data folder at the first use of a run; under the lock.
    KeptState& State() const;
    void KeepState() const;
    static std::filesystem::path StatePath();

    Values _chosen;
    mutable KeptState _state;
    mutable bool _stateLoaded = false;
    bool _fetchTimeReadFails = false;
};

}  // namespace Platform::Vendors
