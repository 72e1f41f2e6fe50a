#pragma once
// The SDK's privacy part. Init (an early start-up step) starts the country request, tracking
// authorization (on Android it starts the loader task at once), California consent and the TCF
// platform, and registers the two triggers of the first consent request beside the loader's own:
// the unload of the build's first scene (at once when more than _TimeToWait seconds passed since
// Init or privacy no longer holds, else when that time is reached) and the player's progress
// reaching "OST_privacy_required_progress" (default 5), once per process, unless a form was
// answered before.
//
// LoaderHoldRequired answers the loader every counted frame, the first rule that decides winning:
// tracking Denied: no; the native prompt pending: yes; offline: no; California's location still
// being requested: yes; else whether the TCF form is still loading and was never shown.
//
// The request routine runs one at a time (a second one is dropped). The first request runs the
// automatic TCF request and then California consent, or the privacy notice in a build without
// ads, or nothing when tracking is not Authorized, and then starts the post-privacy services,
// which run once per process whatever path ends a first request. A revisit shows the TCF privacy
// options form, or California consent, or opens the privacy-policy page. "OST.LastIDFA" keeps the
// last advertising id. Main thread.

#include <string>

#include "platform/scene/Scene.h"
#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"

namespace Velmo::Ostrel::Privacy {

class PrivacyManager {
public:
    static constexpr const char* LAST_IDFA_KEY = "OST.LastIDFA";
    static constexpr const char* RequiredProgressKey = "OST_privacy_required_progress";

    PrivacyManager() = delete;

    static void Init();
    static bool LoaderHoldRequired();
    static bool IsFirstRequest() { return _IsFirstRequest; }
    static void SetIsFirstRequest(bool first) { _IsFirstRequest = first; }
    static Platform::RoutineHandle AskConsentAsync();
    static void AskConsentInternal(bool isRevisiting);
    static void ReopenPrivacyView() { AskConsentInternal(true); }
    static void OpenPrivacyPolicyURL();
    static std::string GetIDFA();
    static void SetIDFA(const std::string& idfa);

    static void OnUserProgress(int progress);
    static void OnSceneUnloaded(Platform::Scene& scene);

    static bool ConsentFlowRunning() { return _ConsentFlowRunning; }
    static int RequiredProgress() { return _RequiredProgress; }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static Platform::Routine AskConsentIEnumerator(bool isRevisiting);
    static Platform::Routine FirstRequest();
    static Platform::Routine Revisit();
    static void SubscribeSceneUnloaded();
    static void UnsubscribeSceneUnloaded();

    static inline bool _IsFirstRequest = true;
    static inline bool _ConsentFlowRunning = false;
    static inline double _InitTime = 0;
    static inline Platform::RoutineHandle _AutoAskRoutine;
    static inline int _RequiredProgress = -1;
    static inline int _TimeToWait = 5;
    static inline bool _sceneUnloadedSubscribed = false;
};

}  // namespace Velmo::Ostrel::Privacy
