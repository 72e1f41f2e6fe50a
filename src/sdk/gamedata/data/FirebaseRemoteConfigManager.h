#pragma once
// The remote-configuration service over the vendor's remote-configuration SDK (the simulated
// "remote-config" vendor here). Init applies its settings (60 s fetch time-out, no minimum
// interval), then fetches and activates; the outcome becomes the fetch status: a success holding a
// non-empty value is true (and stores the app's version as the last successful fetch's), a
// failure, a pending fetch or nothing but empty values false, each reported in the crash
// reporter's keys "last_rc_fetch", "last_rc_fetch_version" and "rc_fetch_empty". Once the status is
// known, the values become the cache of the next run and the result is announced; 60 s of realtime
// after Init it is announced again whatever happened (the boolean listeners then hear false when no
// result came).
//
// Built so far: the first fetch and the admin panel's Fetch. The refetch when the app goes to the
// background comes with the remote configuration's service adapter. Main thread.

#include <string>
#include <string_view>

#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"

namespace Velmo::Ostrel::Data {

class FirebaseRemoteConfigManager : public GameData::Internal::BaseRemoteConfigManager {
public:
    static constexpr std::string_view Module = "Ostrel.Data.Core";
    // The vendor's remote-configuration type: the simulated vendor stands for it in this build.
    static constexpr std::string_view VendorTypeName = "Firebase.RemoteConfig.FirebaseRemoteConfig";
    static constexpr std::string_view VendorModule = "Firebase.RemoteConfig";
    static constexpr std::int64_t FetchTimeoutMilliseconds = 60000;

    void Init() override;
    void Fetch() override;
    std::string GetValueInternal(std::string_view key) override;
    std::string SerializeLastFetchedValues() override;
    void PeriodicFetch(bool /*status*/) override {}

    // Whether the vendor's active values are all empty texts (or there are none).
    bool IsConfigsEmpty() const;

private:
    void FetchTask();
    void OnFetchCompleted();
};

}  // namespace Velmo::Ostrel::Data
