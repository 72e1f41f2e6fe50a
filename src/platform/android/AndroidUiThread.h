#pragma once
// The simulated device's UI thread: where the activity's "runOnUiThread"(Runnable) runs its
// runnable, where dialogs are built and shown, and where their button and text listeners are
// called, apart from the main thread and the Java thread. One thread for the process, made on
// first use; work runs in the order posted.

#include <functional>

namespace Platform {

class AndroidUiThread {
public:
    static void Post(std::function<void()> work);
    // Blocks until nothing is queued or running; false on time-out. Tests settle the device with it.
    static bool WaitIdle(double timeoutSeconds = 30.0);
    static bool IsCurrent();
    // For the Java side of views and dialogs: throws AndroidJavaException
    // (android.view.ViewRootImpl$CalledFromWrongThreadException) off the UI thread, as a device
    // refuses to touch a view from another thread.
    static void Expect(const char* what);
};

}  // namespace Platform
