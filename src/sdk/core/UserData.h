#pragma once
// The player's status as the SDK keeps it, all of it in preference entries under "OST." keys: the
// progress (the highest level reached, at most the game's last level), the no-ads status
// (permanent, or timed for a number of days), the pro status (permanent or timed; pro includes
// no-ads), the A/B group 0 to 99, the app version of the first start, the social-network id and the
// install source. Listeners learn of every change of progress, no-ads and pro.
//
// Permanent no-ads and pro are stored as two fixed four-digit markers of the build, never 0 (the
// value of a revoked or absent status). They are a local cache of what was bought, not a security
// check: nothing rests on them beyond these statuses. A timed status is stored as its end, an
// invariant date-time text of a UTC instant ("MM/dd/yyyy HH:mm:ss"); it counts as active while the
// text is not empty, and the expiry check clears it once its end has passed: at Init, after each
// grant, whenever the status becomes true, and 10 s of realtime after its end while the app runs.
// A stored end that cannot be read counts as expired: the check clears it with one error line.
//
// Listeners are called either through SafeInvoke (each isolated) or directly (a throwing listener
// ends the operation and reaches its caller), each operation as its comment says. Main thread.

#include <limits>
#include <optional>
#include <string>

#include "platform/lang/DateTime.h"
#include "platform/task/RoutineHandle.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Core {

class UserData {
public:
    using IntListener = Tools::Internal::Listener<int>;
    using BoolListener = Tools::Internal::Listener<bool>;
    using Action = Tools::Internal::Action;

    static constexpr const char* GROUP_KEY = "OST.Group";
    static constexpr const char* FIRST_VERSION_KEY = "OST.Version.First";
    static constexpr const char* NO_ADS_KEY = "OST.NoAds";
    static constexpr const char* TEMP_NO_ADS_KEY = "OST.TempNoAds";
    static constexpr const char* PRO_KEY = "OST.Pro";
    static constexpr const char* TEMP_PRO_KEY = "OST.TmpPro";
    static constexpr const char* PROGRESS_KEY = "OST.Progress";
    static constexpr const char* FACEBOOK_ID_KEY = "OST.FBID";
    static constexpr const char* SCREEN_RESOLUTION_KEY = "OST.ScreenResolution";
    static constexpr const char* INSTALL_SOURCE_KEY = "OST.InstallSource";

    UserData() = delete;

    // The early start-up step: reports the screen size when it changed, runs the expiry checks,
    // reports the store, country, device tier, first version and group to analytics, and stores
    // the first version and the group once per installation.
    static void Init();

    static int GetProgress();
    // Stores a progress above the stored one (any in admin mode) that is not above the last level;
    // then safe-invokes the last-level listeners when it equals the last level, else the progress
    // listeners.
    static void SetProgress(int progress);
    // A negative level changes nothing.
    static void SetLastLevel(int level);
    static int LastLevel() { return _LastLevel; }
    static bool GroupIncludes(int limit) { return _GroupValue < limit; }
    static int GetGroup() { return _GroupValue; }
    static const std::string& GetFirstVersion() { return _FirstVersion; }
    static bool IsNewUser();

    static bool HasNoAds();
    static bool HasTempNoAds();
    static bool HasPermanentNoAds();
    static bool HasPro();
    static bool HasTempPro();

    // Safe-invoke their listeners.
    static void SetNoAds();
    static void RevokeNoAds();
    static void SetTempNoAds(float days);
    // Direct-call their listeners.
    static void RevokeTempNoAds();
    static void SetPro();
    static void RevokePro();
    static void SetTempPro(float days);
    static void RevokeTempPro();

    static std::string GetFBID();
    static void SetFBID(const std::string& id);
    static std::string GetInstallerPackageName();
    static void SetInstallerPackageName(const std::string& name);

    static void AddProgressListener(const IntListener& listener) { _OnUserMadeProgress.Add(listener); }
    static void RemoveProgressListener(const IntListener& listener) { _OnUserMadeProgress.Remove(listener); }
    static void AddNoAdsStatusListener(const BoolListener& listener) { _NoAdStatusChanged.Add(listener); }
    static void RemoveNoAdsStatusListener(const BoolListener& listener) { _NoAdStatusChanged.Remove(listener); }
    static void AddProStatusListener(const BoolListener& listener) { _ProStatusChanged.Add(listener); }
    static void RemoveProStatusListener(const BoolListener& listener) { _ProStatusChanged.Remove(listener); }
    static void AddNoAdsPermanentStatusListener(const BoolListener& listener) {
        _NoAdPermanentStatusChanged.Add(listener);
    }
    static void RemoveNoAdsPermanentStatusListener(const BoolListener& listener) {
        _NoAdPermanentStatusChanged.Remove(listener);
    }
    static void AddLastLevelReachedListener(const Action& listener) { _LastLevelReached.Add(listener); }
    // Whether the listener was there.
    static bool RemoveLastLevelReachedListener(const Action& listener) { return _LastLevelReached.Remove(listener); }

    // The expiry checks.
    static void CheckRemainingNoAds();
    static void CheckRemainingPro();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    struct TimedStatus;
    static const TimedStatus& NoAdsTimer();
    static const TimedStatus& ProTimer();
    static void SetTemp(const TimedStatus& status, float days);
    static void CheckRemaining(const TimedStatus& status);

    static void SetScreenResolution();
    static void SetFirstVersion();
    static void SetUserGroup();
    static void OnNoAdsStatusChange(bool hasNoAds);
    static void OnProStatusChange(bool hasPro);

    static inline int _GroupValue = 0;
    static inline std::string _FirstVersion;
    static inline int _LastLevel = std::numeric_limits<int>::max();
    static inline Platform::RoutineHandle _TempNoAdsRoutine;
    static inline Platform::RoutineHandle _TempProRoutine;
    static inline Tools::Internal::ListenerList<int> _OnUserMadeProgress;
    static inline Tools::Internal::ListenerList<bool> _ProStatusChanged;
    static inline Tools::Internal::ListenerList<bool> _NoAdStatusChanged;
    static inline Tools::Internal::ListenerList<bool> _NoAdPermanentStatusChanged;
    static inline Tools::Internal::ListenerList<> _LastLevelReached;
};

}  // namespace Velmo::Ostrel::Core
