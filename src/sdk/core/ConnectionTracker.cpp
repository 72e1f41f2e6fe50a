#include "sdk/core/ConnectionTracker.h"

#include "platform/app/Debug.h"
#include "platform/lang/FloatText.h"
#include "platform/loop/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Core {

namespace {
using Platform::PlayerPrefs;
}  // namespace

float ConnectionTracker::Now() { return static_cast<float>(Platform::Time::RealtimeSinceStartup()); }

void ConnectionTracker::Init() {
    _TotalOnlineTime = PlayerPrefs::GetFloat(ONLINE_TIME_KEY, 0);
    _TotalOfflineTime = PlayerPrefs::GetFloat(OFFLINE_TIME_KEY, 0);
    _LastUpdateTime = Now();
    AppPauseTracker::AddPersistentPauseStateChangedListener(
        {"ConnectionTracker.OnPauseStateChanged", &ConnectionTracker::OnPauseStateChanged});
    ConnectionListener::AddPersistentListener(
        {"ConnectionTracker.OnConnectionChanged", &ConnectionTracker::OnConnectionChanged});
}

float ConnectionTracker::Running(bool online) {
    return ConnectionListener::Reachable() == online ? Now() - _LastUpdateTime : 0.0f;
}

float ConnectionTracker::GetOnlineTime() { return _TotalOnlineTime + Running(true); }

float ConnectionTracker::GetOfflineTime() { return _TotalOfflineTime + Running(false); }

float ConnectionTracker::GetOfflineRatio() {
    const float offline = GetOfflineTime();
    const float total = GetOnlineTime() + offline;
    return total > 0 ? offline / total : 0.0f;
}

void ConnectionTracker::OnPauseStateChanged(bool paused) {
    // Only the background counts apart; the SDK's own pauses are foreground time.
    if (paused) {
        if (AppPauseTracker::PauseReason() == PauseReason::Unknown) Count(ConnectionListener::Reachable());
    } else if (AppPauseTracker::PreviousPauseReason() == PauseReason::Unknown) {
        _LastUpdateTime = Now();
    }
}

void ConnectionTracker::OnConnectionChanged(bool reachable) {
    if (AppPauseTracker::IsPausedByUser()) return;
    Count(!reachable);
    GameData::Analytics::SetCustomKey("network_connection", reachable ? "connected" : "not connected");
    _LastUpdateTime = Now();
}

void ConnectionTracker::Count(bool online) {
    const float seconds = Now() - _LastUpdateTime;
    Platform::Debug::Log(std::string("ConnectionTracker: ") + (online ? "Online" : "Offline") + " time increased by " +
                         Platform::FloatText::ToString(seconds) + " seconds.");
    float& total = online ? _TotalOnlineTime : _TotalOfflineTime;
    total += seconds;
    PlayerPrefs::SetFloat(online ? ONLINE_TIME_KEY : OFFLINE_TIME_KEY, total);
}

void ConnectionTracker::ResetForTests() { _TotalOnlineTime = _TotalOfflineTime = _LastUpdateTime = 0; }

}  // namespace Velmo::Ostrel::Core
