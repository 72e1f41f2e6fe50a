#pragma once
// The offline ad penalty: whether the player keeps the device offline when interstitials are due.
// Per session it counts the interstitial opportunities watched (an ad shown, or none to show) and
// missed (no connection when one was due), over the last "session_limit" sessions of the remote
// value "OST_penalty" (default {"session_count": 0, "session_limit": 10, "minimum_progress": 50,
// "thresholds": [10, 25, 50, 75]}, replaced whole by a remote value). While the device is offline,
// a full window of sessions is on record and the player's progress is at least the minimum, the
// level is the number of thresholds (percent, at most four) above the watched share; the network's
// return sets None. A player who ever paid, or pays in this run, gets no level from counts.
//
// The counts are kept per session, oldest first, in the preferences "OST.MissedInterstitialData"
// and "OST.WatchedInterstitialData" ("3,0,1"), written when the app goes to the background after
// any change; a new session (the session tracker's session start) adds an entry to both. The level
// and the admin panel's forcing live for the run. Level changes go to the scene-scoped listeners
// (dropped at every scene unload), then the lasting ones, each called isolated.
//
// Sound readings of what the remote value or the store may hold: a negative "session_limit" counts
// as 0 (counting off), a missing "minimum_progress" as 50, missing "thresholds" as none (no level),
// and a stored count that is no number is skipped. Main thread.

#include <string>
#include <vector>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/monetization/Penalty.h"

namespace Velmo::Ostrel::Monetization {

class PenaltyManager {
public:
    using Listener = Tools::Internal::Listener<Penalty>;

    static constexpr const char* MISSED_INTERSTITIAL_DATA_KEY = "OST.MissedInterstitialData";
    static constexpr const char* WATCHED_INTERSTITIAL_DATA_KEY = "OST.WatchedInterstitialData";
    static constexpr const char* PENALTY_CONFIG_KEY = "OST_penalty";
    static constexpr int DefaultMinimumProgress = 50;
    static constexpr std::size_t MaxThresholds = 4;

    PenaltyManager() = delete;

    // The late start-up step; once per process.
    static void Init();
    static Penalty Status() { return _Status; }

    static void AddListener(const Listener& listener) { _OnStatusChanged.Add(listener); }
    static void RemoveListener(const Listener& listener) { _OnStatusChanged.Remove(listener); }
    static void AddPersistentListener(const Listener& listener) { _OnStatusChangedPersistent.Add(listener); }
    static void RemovePersistentListener(const Listener& listener) { _OnStatusChangedPersistent.Remove(listener); }

    // An interstitial attempt that showed an ad or found none to show / that failed for lack of
    // connection.
    static void RegisterInterstitialWatched();
    static void RegisterInterstitialMissed();
    // A completed purchase: no level from counts for the rest of the run.
    static void RegisterInAppPurchase();
    // Watched over watched plus missed of the sessions on record; 1 with nothing missed.
    static float GetWatchedInterstitialRatio();
    // The admin panel's level, set at once, also online; None ends the forcing.
    static void ForcePenaltyStatus(Penalty penalty);

    static int SessionCount() { return _SessionCount; }
    static int MinimumProgress() { return _MinimumProgress; }
    static const std::vector<float>& Thresholds() { return _Thresholds; }
    static const std::vector<int>& MissedInterstitialData() { return _MissedInterstitialData; }
    static const std::vector<int>& WatchedInterstitialData() { return _WatchedInterstitialData; }

    // The host's pause listener: going to the background stores the counts when they changed;
    // coming back starts a session's entries when there are none.
    static void HandleData(bool paused);
    static void HandleConnectionStatus(bool reachable);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static void LoadData();
    static void AddNewSessionData();
    static void Register(std::vector<int>& counts);
    static void SetStatus();
    static void ChangeStatus(Penalty penalty);

    static inline Penalty _Status = Penalty::None;
    static inline Penalty _ForcedStatus = Penalty::None;
    static inline bool _DataChanged = false;
    static inline bool _Initialized = false;
    static inline int _SessionCount = 0;
    static inline int _MinimumProgress = DefaultMinimumProgress;
    static inline std::vector<float> _Thresholds;
    static inline std::vector<int> _MissedInterstitialData;
    static inline std::vector<int> _WatchedInterstitialData;
    static inline Tools::Internal::ListenerList<Penalty> _OnStatusChanged;
    static inline Tools::Internal::ListenerList<Penalty> _OnStatusChangedPersistent;
};

}  // namespace Velmo::Ostrel::Monetization
