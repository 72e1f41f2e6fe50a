#pragma once
// The SDK's privacy part. Built so far: Init starts the loader hold at once (there is no native
// tracking prompt to wait for), privacy never holds the loader, and the first consent request
// (AskConsentAsync, a routine on the routine manager) only starts the post-privacy phase. The
// consent services, forms and their waits come with the privacy part. Main thread.

#include "platform/task/RoutineHandle.h"

namespace Velmo::Ostrel::Privacy {

class PrivacyManager {
public:
    PrivacyManager() = delete;

    static void Init();
    static bool LoaderHoldRequired() { return false; }
    // True until the first consent request starts.
    static bool IsFirstRequest() { return _isFirstRequest; }
    static Platform::RoutineHandle AskConsentAsync();

private:
    static inline bool _isFirstRequest = true;
};

}  // namespace Velmo::Ostrel::Privacy
