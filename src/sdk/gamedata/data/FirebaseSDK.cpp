/*
 * Brings up the analytics vendor once its asynchronous dependency check answers, then starts the
 * services that rely on it and tells the waiting listeners. Init leaves the hashed device id in
 * static state, and OnDependencyCheck consumes it, publishes the outcome in _status and runs the
 * dependent steps in a fixed order. Listeners wait in _OnInitialized until that outcome exists;
 * from then on a new one is called at once and never stored.
 */
#include "sdk/gamedata/data/FirebaseSDK.h"

#include <string>

#include "platform/app/SystemInfo.h"
#include "platform/vendors/analytics/AnalyticsVendor.h"
#include "sdk/core/Log.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/Hash.h"
#include "sdk/core/tools/PushNotificationManager.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace Velmo::Ostrel::Data {

namespace {
using Core::Log;
using Core::LogLevel;
using Core::Internal::Tag;
using Platform::Vendors::AnalyticsVendor;
using Tools::Internal::ListenerControlExtensions;
}  // namespace

std::optional<bool> FirebaseSDK::InitializationStatus() {
    // The acquire load pairs with the release stores of the outcome, so a thread that sees 0 or 1
    // also sees what was written before it.
    const int status = _status.load(std::memory_order_acquire);
    if (status < 0) return std::nullopt;
    return status == 1;
}

void FirebaseSDK::Init() {
    Log::InfoSilent(Tag::DATA, "Firebase trying to initialize");
    // Must be set before the check is started, because its answer takes the hash from this member.
    _hashedDeviceId = Tools::Hash::GetSHA256Hash(Platform::SystemInfo::DeviceUniqueIdentifier());
    if (Log::CompareLevel(LogLevel::Info)) Log::Info(Tag::DATA, "Firebase hashed device ID: " + _hashedDeviceId);
    AnalyticsVendor::Instance().CheckAndFixDependencies([](AnalyticsVendor::DependencyStatus status) {
        OnDependencyCheck(status == AnalyticsVendor::DependencyStatus::Available,
                          AnalyticsVendor::DependencyStatusName(status));
    });
}

void FirebaseSDK::OnDependencyCheck(bool available, const char* statusName) {
    const std::string hashedDeviceId = std::move(_hashedDeviceId);
    // A moved-from string has an unspecified value, so the member is emptied explicitly.
    _hashedDeviceId.clear();
    if (!available) {
        Log::Error(Tag::DATA, std::string("Could not resolve all Firebase dependencies: ") + statusName);
        _status.store(0, std::memory_order_release);
    } else {
        Log::InfoSilent(Tag::DATA, "Successfully initialized Firebase");
        if (Core::SessionTracker::IsFirstOpen()) {
            const AnalyticsVendor::Parameter id{"id", hashedDeviceId};
            AnalyticsVendor::Instance().LogEvent("device_id_hash", {&id, 1});
        }
        // Published before the steps below, so that code they run which asks for
        // InitializationStatus already hears true.
        _status.store(1, std::memory_order_release);
        GameData::RemoteConfigManager::Init();
        GameData::Analytics::SubmitQueuedObjects();
        SetInstallationId();
        Tools::PushNotificationManager::Init();
    }
    if (_OnInitialized.IsEmpty()) return;
    // The list is copied and cleared before the calls: a listener that adds another during its
    // call has it invoked at once, and the list being walked does not change.
    const Tools::Internal::ListenerList<bool> listeners = _OnInitialized;
    _OnInitialized.Clear();
    ListenerControlExtensions::SafeInvoke(listeners, available);
}

void FirebaseSDK::AddInitializationListener(const InitializationListener& action) {
    if (const std::optional<bool> status = InitializationStatus()) {
        ListenerControlExtensions::SafeInvoke(action, *status);
        return;
    }
    _OnInitialized.Add(action);
}

void FirebaseSDK::RemoveInitializationListener(const InitializationListener& action) {
    // Once the outcome is published a removal has no effect, even for a listener that is still
    // waiting for its call.
    if (!InitializationStatus()) _OnInitialized.Remove(action);
}

void FirebaseSDK::SetInstallationId() {
    AnalyticsVendor::Instance().GetInstallationIdAsync([](AnalyticsVendor::TaskStatus status, const std::string& id) {
        if (status != AnalyticsVendor::TaskStatus::Completed) return;
        if (Log::CompareLevel(LogLevel::Info)) Log::Info(Tag::DATA, "Setting Firebase installation ID: " + id);
        GameData::Analytics::SetUserProperty("installation_id", id);
    });
}

void FirebaseSDK::ResetForTests() {
    _status.store(-1, std::memory_order_release);
    _OnInitialized.Clear();
    _hashedDeviceId.clear();
}

}  // namespace Velmo::Ostrel::Data
