#include "sdk/gamedata/data/FirebaseSDK.h"

#include <string>

#include "platform/vendors/analytics/AnalyticsVendor.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace Velmo::Ostrel::Data {

namespace {
using Core::Log;
using Core::Internal::Tag;
using Platform::Vendors::AnalyticsVendor;
}  // namespace

std::optional<bool> FirebaseSDK::InitializationStatus() {
    const int status = _status.load(std::memory_order_acquire);
    if (status < 0) return std::nullopt;
    return status == 1;
}

void FirebaseSDK::Init() {
    Log::InfoSilent(Tag::DATA, "Firebase trying to initialize");
    AnalyticsVendor::Instance().CheckAndFixDependencies([](AnalyticsVendor::DependencyStatus status) {
        OnDependencyCheck(status == AnalyticsVendor::DependencyStatus::Available,
                          AnalyticsVendor::DependencyStatusName(status));
    });
}

void FirebaseSDK::OnDependencyCheck(bool available, const char* statusName) {
    if (!available) {
        Log::Error(Tag::DATA, std::string("Could not resolve all Firebase dependencies: ") + statusName);
        _status.store(0, std::memory_order_release);
        return;
    }
    Log::InfoSilent(Tag::DATA, "Successfully initialized Firebase");
    _status.store(1, std::memory_order_release);
    GameData::RemoteConfigManager::Init();
    GameData::Analytics::SubmitQueuedObjects();
}

void FirebaseSDK::ResetForTests() { _status = -1; }

}  // namespace Velmo::Ostrel::Data
