#pragma once
// The App Set ID task's success: the App Set ID info object.

#include "platform/android/AppSet.h"
#include "sdk/android/JavaCallbackProxy.h"

namespace Velmo::Ostrel::Android {

class OnAppSetIdSuccessListener final : public JavaCallbackProxy<Platform::JavaValue> {
public:
    explicit OnAppSetIdSuccessListener(Callback callback)
        : JavaCallbackProxy(Platform::AppSet::SuccessListener, "onSuccess", std::move(callback)) {}
};

}  // namespace Velmo::Ostrel::Android
