#pragma once
// The analytics service over the analytics and crash-reporting vendor's SDK (the simulated
// "analytics" vendor here). Until the vendor's start-up succeeds (FirebaseSDK) every call is
// queued, an event with a warning line; once it is ready, calls go to the vendor. A development
// build writes its events to the log only and sends none.
//
// Built so far: the calls the SDK's core makes; user-property settings, sampling and the
// properties attached to events come with the analytics service.

#include <string_view>

#include "sdk/gamedata/internal/BaseAnalyticsManager.h"

namespace Velmo::Ostrel::Data {

class FirebaseAnalyticsManager : public GameData::Internal::BaseAnalyticsManager {
public:
    static constexpr std::string_view Module = "Ostrel.Data.Core";
    // The vendor SDK's entry type: the simulated analytics vendor stands for it in this build.
    static constexpr std::string_view VendorTypeName = "Firebase.Analytics.FirebaseAnalytics";
    static constexpr std::string_view VendorModule = "Firebase.Analytics";
    // The vendor SDK's entry type, and this adapter, by the names the facade looks them up with.
    static std::string_view VendorType();
    static std::string_view AdapterType();

    static bool Initialized();

    void InitInternal() override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void LogException(std::exception_ptr exception) override;
    void CrashlyticsLog(const std::string& message) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::vector<GameData::EventParam>& parameters) override;
};

}  // namespace Velmo::Ostrel::Data
