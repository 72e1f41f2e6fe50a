#pragma once
// The App Set ID task's failure: the Java exception.

#include "platform/android/AppSet.h"
#include "sdk/android/JavaCallbackProxy.h"

namespace Velmo::Ostrel::Android {

class OnAppSetIdFailureListener final : public JavaCallbackProxy<Platform::JavaValue> {
public:
    explicit OnAppSetIdFailureListener(Callback callback)
        : JavaCallbackProxy(Platform::AppSet::FailureListener, "onFailure", std::move(callback)) {}
};

}  // namespace Velmo::Ostrel::Android
