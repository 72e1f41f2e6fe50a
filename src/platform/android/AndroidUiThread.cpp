/*
 * Forwards each call to a single function-local DeviceThread, so posting, waiting and the thread
 * check refer to the same thread.
 */
#include "platform/android/AndroidUiThread.h"

#include <string>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/DeviceThread.h"

namespace Platform {

namespace {
DeviceThread& Instance() {
    static DeviceThread thread;
    return thread;
}
}  // namespace

void AndroidUiThread::Post(std::function<void()> work) { Instance().Post(std::move(work)); }

bool AndroidUiThread::WaitIdle(double timeoutSeconds) { return Instance().WaitIdle(timeoutSeconds); }

bool AndroidUiThread::IsCurrent() { return Instance().IsCurrent(); }

// The text in `what` ends the exception's message, so a refused call names the operation that was
// tried.
void AndroidUiThread::Expect(const char* what) {
    if (!IsCurrent())
        throw AndroidJavaException("android.view.ViewRootImpl$CalledFromWrongThreadException",
                                   std::string("Only the UI thread may touch views: ") + what);
}

}  // namespace Platform
