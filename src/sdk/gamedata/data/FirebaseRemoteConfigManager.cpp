/*
 * Fetches and activates the vendor's remote values, turns the vendor's answer into _FetchStatus,
 * and serves the active values by key or as one serialized text. The first fetch starts once the
 * vendor has taken its settings; later ones start when the app pauses and the last fetch is old
 * enough. All of them go through FetchTask and end in OnFetchCompleted, while an inherited waiting
 * routine and a realtime timer run beside them to tell the listeners.
 */
#include "sdk/gamedata/data/FirebaseRemoteConfigManager.h"

#include <exception>

#include "platform/app/Application.h"
#include "platform/lang/DateTime.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/remoteconfig/RemoteConfigVendor.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace Velmo::Ostrel::Data {

namespace {
using Core::Log;
using Core::Internal::Tag;
using Platform::PlayerPrefs;
using Platform::Vendors::RemoteConfigVendor;

constexpr std::int64_t TicksPerHour = 3600 * Platform::DateTime::TicksPerSecond;

RemoteConfigVendor& Vendor() { return RemoteConfigVendor::Instance(); }

const char* FailureReasonName(RemoteConfigVendor::FetchFailureReason reason) {
    switch (reason) {
        case RemoteConfigVendor::FetchFailureReason::Invalid: return "Invalid";
        case RemoteConfigVendor::FetchFailureReason::Throttled: return "Throttled";
        case RemoteConfigVendor::FetchFailureReason::Error: return "Error";
    }
    // Reached only by a value outside the enumerators, which then counts as a plain error.
    return "Error";
}
}  // namespace

FirebaseRemoteConfigManager::~FirebaseRemoteConfigManager() {
    Core::BaseHostManager::RemovePauseListener(PauseListener());
}

// Adding and removing both build the listener here, so the destructor names the same object and
// method as Init did.
Core::BaseHostManager::BoolListener FirebaseRemoteConfigManager::PauseListener() {
    return {"FirebaseRemoteConfigManager.PeriodicFetch", this, &FirebaseRemoteConfigManager::PeriodicFetch};
}

void FirebaseRemoteConfigManager::Init() {
    // The first fetch hangs on the settings' callback, so it cannot start before the vendor calls
    // back; the routine and the timer below do not wait for that.
    Vendor().SetConfigSettings(FetchTimeoutMilliseconds, MinimumFetchIntervalMilliseconds, [this] { FetchTask(); });
    Core::RoutineManager::Invoke(WaitForFetch());
    Core::RoutineManager::InvokeAfterSecondsRealtime([this] { InvokeCallbacks(); }, TIMEOUT_DURATION_SEC);
    Core::BaseHostManager::AddPauseListener(PauseListener());
}

void FirebaseRemoteConfigManager::Fetch() { FetchTask(); }

void FirebaseRemoteConfigManager::PeriodicFetch(bool status) {
    // A resume (false) stops here, before the interval and the vendor's fetch time are read.
    if (!status || !IsFetchDue()) return;
    Fetch();
    Core::RoutineManager::Invoke(WaitForFetch());
    Core::RoutineManager::InvokeAfterSecondsRealtime([this] { InvokePeriodicFetchCallbacks(); }, TIMEOUT_DURATION_SEC);
}

bool FirebaseRemoteConfigManager::IsFetchDue() const {
    const int interval = GameData::RemoteConfigManager::GetIntValue(FETCH_PERIOD_KEY, 0);
    try {
        const std::int64_t elapsed = Platform::DateTime::UtcNow().Ticks() - Vendor().FetchTime().Ticks();
        // Integer division drops the started hour: with an interval of 4, an elapsed 4 h 59 min
        // gives 4 > 4, not due, and 5 h gives 5 > 4, due. The default of 0 therefore still needs
        // one full hour.
        return elapsed / TicksPerHour > interval;
    } catch (const std::exception& error) {
        Log::Error(Tag::DATA, std::string("Handled:") + error.what());
        return true;
    }
}

void FirebaseRemoteConfigManager::FetchTask() {
    Vendor().FetchAndActivate([this] { OnFetchCompleted(); });
}

void FirebaseRemoteConfigManager::OnFetchCompleted() {
    // The completion callback carries no result, so the outcome is read from the vendor's info.
    const RemoteConfigVendor::Info info = Vendor().GetInfo();
    if (info.lastFetchStatus == RemoteConfigVendor::LastFetchStatus::Pending) {
        _FetchStatus = false;
        Log::Info(Tag::DATA, "Remote config fetch is pending");
    } else if (info.lastFetchStatus == RemoteConfigVendor::LastFetchStatus::Failure) {
        _FetchStatus = false;
        Log::Info(Tag::DATA, "Remote config fetch failed");
        GameData::Analytics::SetCustomKey("last_rc_fetch", FailureReasonName(info.lastFetchFailureReason));
        // A failure reports the version stored by the last success, or an empty text when none was
        // stored, not the running version.
        GameData::Analytics::SetCustomKey("last_rc_fetch_version",
                                          PlayerPrefs::GetString(LAST_SUCCESSFUL_FETCH_VERSION, ""));
    } else if (info.lastFetchStatus == RemoteConfigVendor::LastFetchStatus::Success) {
        Log::InfoSilent(Tag::DATA, "Remote config fetch completed");
        const std::string version = Platform::Application::Version();
        PlayerPrefs::SetString(LAST_SUCCESSFUL_FETCH_VERSION, version);
        GameData::Analytics::SetCustomKey("last_rc_fetch", "success");
        GameData::Analytics::SetCustomKey("last_rc_fetch_version", version);
        // Nothing but empty values makes the status false, although the version is already stored
        // and "last_rc_fetch" says success. The status must be set before the next line, which
        // dereferences it.
        _FetchStatus = !IsConfigsEmpty();
        GameData::Analytics::SetCustomKey("rc_fetch_empty", *_FetchStatus ? "false" : "true");
    } else {
        _FetchStatus = false;
    }
}

bool FirebaseRemoteConfigManager::IsConfigsEmpty() const {
    for (const auto& entry : Vendor().ActiveValues())
        if (!entry.second.empty()) return false;
    return true;
}

std::string FirebaseRemoteConfigManager::GetValueInternal(std::string_view key) { return Vendor().GetValue(key); }

std::string FirebaseRemoteConfigManager::SerializeLastFetchedValues() {
    return SerializeValues(Vendor().ActiveValues());
}

}  // namespace Velmo::Ostrel::Data
