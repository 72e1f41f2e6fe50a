#pragma once
// How long the app was in the foreground online and offline, summed across runs under the
// preference keys "OST.TotalOnlineTime" and "OST.TotalOfflineTime" (seconds). A stretch is counted
// when the polled reachability changes (under the state it had) and when the app goes to the
// background with no SDK cause in force (under the state it has); the background time is not
// counted. Pauses of the SDK's own (advertisements, purchases) count as foreground time. Each
// change of reachability sets the crash reporter's key "network_connection" to "connected" or
// "not connected". Main thread only.

namespace Velmo::Ostrel::Core {

class ConnectionTracker {
public:
    static constexpr const char* ONLINE_TIME_KEY = "OST.TotalOnlineTime";
    static constexpr const char* OFFLINE_TIME_KEY = "OST.TotalOfflineTime";

    ConnectionTracker() = delete;

    // The early start-up step (before the pause tracker's).
    static void Init();

    // The stored total, plus the running stretch when the current state matches.
    static float GetOnlineTime();
    static float GetOfflineTime();
    // The offline share of the two; 0 when nothing was counted.
    static float GetOfflineRatio();

    static void ResetForTests();

private:
    static void OnPauseStateChanged(bool paused);
    static void OnConnectionChanged(bool reachable);
    // Adds the seconds since the last update to the online or the offline total and stores it.
    static void Count(bool online);
    static float Now();
    static float Running(bool online);

    static inline float _TotalOnlineTime = 0;
    static inline float _TotalOfflineTime = 0;
    static inline float _LastUpdateTime = 0;
};

}  // namespace Velmo::Ostrel::Core
