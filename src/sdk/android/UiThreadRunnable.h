#pragma once
// A "java.lang.Runnable" proxy that runs one piece of work where the Java side runs it: handed to
// the activity's "runOnUiThread", on the device's UI thread.

#include <functional>
#include <string>
#include <string_view>

#include "platform/android/AndroidJavaProxy.h"

namespace Velmo::Ostrel::Android {

class UiThreadRunnable : public Platform::AndroidJavaProxy {
public:
    explicit UiThreadRunnable(std::function<void()> work)
        : AndroidJavaProxy("java.lang.Runnable"), _work(std::move(work)) {}

    Platform::JavaValue Invoke(std::string_view method, const Platform::JavaArguments& args) override {
        if (method != "run") return AndroidJavaProxy::Invoke(method, args);
        args.ExpectCount(0);
        if (_work) _work();
        return Platform::JavaNull{};
    }

private:
    std::function<void()> _work;
};

}  // namespace Velmo::Ostrel::Android
