#pragma once
// A Google Play services task's completion: the task itself.

#include "platform/android/GmsTask.h"
#include "sdk/android/JavaCallbackProxy.h"

namespace Velmo::Ostrel::Android {

class OnCompleteListener final : public JavaCallbackProxy<Platform::JavaValue> {
public:
    explicit OnCompleteListener(Callback callback)
        : JavaCallbackProxy(Platform::GmsTask::CompleteListener, "onComplete", std::move(callback)) {}
};

}  // namespace Velmo::Ostrel::Android
