#pragma once
// The store's in-app review prompt, from one service object made on first use (the platform's
// review service, InAppRatingPlaceholder where there is none). Built so far: the facade and the
// placeholder; the Android review flow comes with the device services. Main thread.

#include "sdk/core/tools/BaseInAppRating.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools {

class InAppRating {
public:
    InAppRating() = delete;

    static BaseInAppRating& Instance();
    // An empty callback is allowed.
    static void Request(const Internal::Listener<bool>& callback = {}) { Instance().Request(callback); }
};

}  // namespace Velmo::Ostrel::Tools
