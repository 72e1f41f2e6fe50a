#pragma once
// The remote-configuration service over the vendor's remote-configuration SDK (the simulated
// "remote-config" vendor here). Init applies its settings once (60 s fetch time-out, no minimum
// interval), then fetches and activates; the outcome becomes the fetch status: a success holding a
// non-empty value is true (and stores the app's version as the last successful fetch's), a
// failure, a pending fetch or nothing but empty values false, each reported in the crash
// reporter's keys "last_rc_fetch", "last_rc_fetch_version" and "rc_fetch_empty". Once the status is
// known, the values become the cache of the next run and the result is announced; 60 s of realtime
// after Init it is announced again whatever happened (the boolean listeners then hear false when no
// result came).
//
// Going to the background refetches when the whole hours since the vendor's last successful fetch
// exceed "OST_rc_fetch_interval" (or that time cannot be read: "Handled:" + the error under
// "DATA"); a refetch stores the cache and announces again a frame after its answer, and tells the
// periodic listeners 60 s of realtime later. Main thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/BaseHostManager.h"
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"

namespace Velmo::Ostrel::Data {

class FirebaseRemoteConfigManager : public GameData::Internal::BaseRemoteConfigManager {
public:
    static constexpr std::string_view Module = "Ostrel.Data.Core";
    // The vendor's remote-configuration type: the simulated vendor stands for it in this build.
    static constexpr std::string_view VendorTypeName = "Firebase.RemoteConfig.FirebaseRemoteConfig";
    static constexpr std::string_view VendorModule = "Firebase.RemoteConfig";
    static constexpr std::int64_t FetchTimeoutMilliseconds = 60000;
    static constexpr std::int64_t MinimumFetchIntervalMilliseconds = 0;

    // Takes its pause listener off the host (tests make a new service in the same process).
    ~FirebaseRemoteConfigManager() override;

    void Init() override;
    void Fetch() override;
    std::string GetValueInternal(std::string_view key) override;
    std::string SerializeLastFetchedValues() override;
    void PeriodicFetch(bool status) override;

    // Whether the vendor's active values are all empty texts (or there are none).
    bool IsConfigsEmpty() const;

private:
    Core::BaseHostManager::BoolListener PauseListener();
    void FetchTask();
    void OnFetchCompleted();
    // Whole hours since the vendor's last successful fetch exceed the interval; true when that time
    // cannot be read.
    bool IsFetchDue() const;
};

}  // namespace Velmo::Ostrel::Data
