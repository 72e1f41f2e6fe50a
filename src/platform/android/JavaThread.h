#pragma once
// The simulated device's Java thread: where the Java side calls back into scripts (the methods of
// their interface proxies, AndroidJavaProxy.h), never the main thread, as a device's binder and
// task threads do. One thread for the process, made on first use; work runs in the order posted, so
// answers arrive in the order the Java side gives them. Work that throws is written to the console
// and the next goes on.

#include <functional>

namespace Platform {

class JavaThread {
public:
    static void Post(std::function<void()> work);
    // Blocks until nothing is queued or running; false on time-out. Tests settle the device with it.
    static bool WaitIdle(double timeoutSeconds = 30.0);
    static bool IsCurrent();
};

}  // namespace Platform
