#pragma once
// The store's in-app review prompt, from one service object made on first use (InAppRatingAndroid
// on Android, InAppRatingPlaceholder elsewhere). The game asks through OstrelMisc. Main thread.

#include "sdk/core/tools/BaseInAppRating.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools {

class InAppRating {
public:
    InAppRating() = delete;

    static BaseInAppRating& Instance();
    // An empty callback is allowed.
    static void Request(const Internal::Listener<bool>& callback = {}) { Instance().Request(callback); }

    // A fresh process: the service is made again at the next use.
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools
