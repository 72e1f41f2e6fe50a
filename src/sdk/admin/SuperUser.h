#pragma once
// The SDK's admin ("super user") mode for testers. A tester turns it on by drawing the remote
// admin key ("OST_admin_key") on the screen's 3 by 3 keypad (AdminGesture.h); it then lasts
// across restarts while the stored "Code" equals the remote key, and always in development builds.
// Active, it shows the admin button and header strip (and the screenshot button when chosen),
// makes the stored remote-config overrides live, raises the SDK's log level, starts the debug
// console and sends "admin_activated".
//
// Stored choices, in the SDK store's domain "OSTPD.SuperUser": "Code", "FullyBlocked" (the text
// "true": activation refused until the remote key changes), "VerboseMode", "ScreenshotActive",
// "ForceMediation", "ModifiedRemoteConfig" (the overrides' record text) and "ForcedAds"
// (FORCED_ADS_MARKER forces ads on, any other number off, absent: no forced status).
//
// An absent or empty "Code" never matches, and an empty remote key matches nothing: a remote key
// equal to some built-in code must not put every install in admin mode. The remote key
// ReservedKey switches the gesture off. The ad counters are the process's and never stored.
// Main thread.

#include <string>

#include "platform/math/Vector2.h"
#include "platform/object/Listener.h"
#include "platform/object/ListenerList.h"
#include "platform/task/RoutineHandle.h"
#include "sdk/admin/AdStats.h"
#include "sdk/admin/DetailedAdStats.h"
#include "sdk/core/LogLevel.h"

namespace Velmo::Ostrel::Admin {

class SuperUser {
public:
    static constexpr const char* PD_DOMAIN = "OSTPD.SuperUser";
    static constexpr const char* CODE_KEY = "Code";
    static constexpr const char* FULLY_BLOCKED_KEY = "FullyBlocked";
    static constexpr const char* VERBOSE_MODE_KEY = "VerboseMode";
    static constexpr const char* SCREENSHOT_ACTIVE_KEY = "ScreenshotActive";
    static constexpr const char* FORCE_MEDIATION_KEY = "ForceMediation";
    static constexpr const char* MODIFIED_REMOTE_CONFIG_KEY = "ModifiedRemoteConfig";
    static constexpr const char* FORCED_ADS_KEY = "ForcedAds";
    static constexpr const char* ADMIN_KEY_RC = "OST_admin_key";
    static constexpr int FORCED_ADS_MARKER = 4139;

    // The remote key that switches the gesture listener off (a setting of the SDK).
    static inline std::string ReservedKey = "vantisel";

    SuperUser() = delete;

    // The early start-up step: reads the remote key and the screen size once.
    static void Init();
    static bool IsActive();
    static bool VerboseModeActive();

    static bool GetScreenshotActive();
    static void SetScreenshotActive(bool active);

    // Called, in the order added, after each activation of admin mode. Thread-safe.
    static void AddAdminActivatedListener(const Platform::Action& listener);
    static void RemoveAdminActivatedListener(const Platform::Action& listener);
    static const Platform::ListenerList<>& AdminActivatedListeners() { return _OnAdminActivated; }

    static void CloseAdminPanel();
    // Nothing while active or blocked; else stores the key as "Code", configures and calls the
    // activated listeners.
    static void Activate();
    // Hides the admin UI, forgets the code and blocks activation until the remote key changes.
    static void Deactivate();
    static void ConfigureAdminComponents();
    // (Re)starts the gesture listener for the key read by Init.
    static void ListenForTaps();
    // Verbose stores the choice; any other level clears it and is Info while active, else Suppress.
    static void SetLogLevel(Core::LogLevel level);
    // The debug console, once per process.
    static void InitDebugConsole();

    static void SetForcedMediation(const std::string& value);
    static bool HasForcedMediation();
    static std::string GetForcedMediation();
    static void SetModifiedRemoteConfigString(const std::string& value);
    static std::string GetModifiedRemoteConfigString();

    static bool GetForcedAds();
    static bool HasForcedAdsStatus();
    // Stores the forced status (on or off), then reloads the ad components.
    static void ForceAds(bool force);
    // Deletes the forced status, then reloads the ad components.
    static void RevokeForcedAdsStatus();

    // The remote key as Init read it (or the key-change handler last saw it).
    static const std::string& TargetCode() { return _TargetCode; }
    static Platform::Vector2 ScreenSize() { return _ScreenSize; }
    // The gesture's running step, or none.
    static const Platform::RoutineHandle& AdminPatternRoutine() { return _AdminPatternRoutine; }
    static void SetAdminPatternRoutine(Platform::RoutineHandle handle) { _AdminPatternRoutine = std::move(handle); }

    static inline DetailedAdStats InterStats;
    static inline AdStats BannerStats;
    static inline AdStats RewardedStats;

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    // A fetch listener while admin mode was on at start: a new remote key deactivates.
    static void OnAdminKeyFetched();
    static bool CodeMatches(const std::string& target);
    static void SetAdminUIVisible(bool visible);

    static inline std::string _TargetCode;
    static inline Platform::Vector2 _ScreenSize{};
    static inline Platform::RoutineHandle _AdminPatternRoutine;
    static inline Platform::ListenerList<> _OnAdminActivated;
    static inline bool _debugConsoleStarted = false;
};

}  // namespace Velmo::Ostrel::Admin
