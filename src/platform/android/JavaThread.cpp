/*
 * Forwards each call to one DeviceThread, a function-local static, so whichever call comes first
 * builds it, and builds it once even when several threads arrive together.
 */
#include "platform/android/JavaThread.h"

#include "platform/android/DeviceThread.h"

namespace Platform {

namespace {
DeviceThread& Instance() {
    static DeviceThread thread;
    return thread;
}
}  // namespace

void JavaThread::Post(std::function<void()> work) { Instance().Post(std::move(work)); }

bool JavaThread::WaitIdle(double timeoutSeconds) { return Instance().WaitIdle(timeoutSeconds); }

bool JavaThread::IsCurrent() { return Instance().IsCurrent(); }

}  // namespace Platform
