#pragma once
// The IAB TCF v2 consent form of a consent-management platform (CMP). In a TCF country (the fresh
// location's country, else the device region), for any store but Arcade and with the remote value
// "OST_consent_manager" exactly "google", the CMP is GoogleCMP over the consent vendor, found by
// its registered name; otherwise CMPPlaceholder, which needs no form. The CMP is loaded once
// tracking is Authorized (offline: FailedToLoad at once), the form is shown once automatically at
// the first consent request when the CMP says consent is required, and the privacy options form
// on a revisit. Each closed form raises "OST.TCF.ShowCount" (through the main-thread queue) and
// sends "device_id_hash"; every outcome is sent as "tcf_status".
//
// The automatic request waits for a loading CMP while the loader's counted time is within its
// budget; the loader's count stands still while it waits for this very request, so the request
// also gives up ("TCF timed out", TimedOut) once its own unpaused realtime exceeds the budget.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/privacy/BaseCMP.h"
#include "sdk/privacy/TCFStatus.h"

namespace Velmo::Ostrel::Privacy {

class TCFManager {
public:
    static constexpr float MAX_FORCED_WAIT_TIME = 3.0f;
    static constexpr const char* SHOW_COUNT_KEY = "OST.TCF.ShowCount";
    static constexpr const char* ConsentManagerKey = "OST_consent_manager";
    static constexpr const char* GoogleCMPTypeName = "Velmo.Ostrel.Privacy.GoogleCMP";
    static constexpr const char* GoogleCMPModule = "Ostrel.Privacy.Core";

    TCFManager() = delete;

    static void Init();
    static TCFStatus Status() { return _Status; }
    static bool LoaderHoldRequired();
    static Platform::RoutineHandle AskConsentAsync(bool forced);
    static void LoadCMP();
    static bool IsLoaded() { return _CMP != nullptr; }
    static bool IsUserInTCFCountry();
    static const std::set<std::string, std::less<>>& TCFCountries();
    // The CMP, or none before a load made one.
    static BaseCMP* CMP() { return _CMP.get(); }

    static int GetShowCount();
    static void AddShowCount();
    static bool HasBeenShownBefore() { return GetShowCount() > 0; }

    static Tools::Internal::ListenerList<>& OnConsentChanged() { return _OnConsentChanged; }
    static void AddConsentChangeListener(const Tools::Internal::Action& listener) { _OnConsentChanged.Add(listener); }
    static void RemoveConsentChangeListener(const Tools::Internal::Action& listener) {
        _OnConsentChanged.Remove(listener);
    }
    static void AddCMPLoadedListener(const Tools::Internal::Action& listener);
    static void RemoveCMPLoadedListener(const Tools::Internal::Action& listener) { _onCMPLoaded.Remove(listener); }

    static std::optional<bool> IsAdStorageConsentGiven();
    static std::optional<bool> IsAdsPersonalizationConsentGiven();
    static std::optional<bool> IsAdsUserDataConsentGiven();
    static std::optional<bool> IsAnalyticsConsentGiven();

    // The CMP's callbacks.
    static void OnLoadCompleted(TCFStatus status);
    static void OnClosed();
    static void OnFailedToShow();

    static void Show(float loadTime);
    static void ForcedShow(float loadTime);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static Platform::Routine AskConsentIEnumerator();
    static Platform::Routine AskForcedConsentIEnumerator();
    static Platform::Routine WaitForTheForm();
    static std::unique_ptr<BaseCMP> MakeCMP();
    // "tcf_status" with status, value and type, and dur and reason when a show sends it.
    static void SendStatusEvent(std::optional<float> duration = std::nullopt, const char* reason = nullptr);

    static inline TCFStatus _Status = TCFStatus::None;
    static inline std::unique_ptr<BaseCMP> _CMP;
    static inline Tools::Internal::ListenerList<> _OnConsentChanged;
    static inline Tools::Internal::ListenerList<> _onCMPLoaded;
    static inline bool _isFailEventSent = false;
};

}  // namespace Velmo::Ostrel::Privacy
