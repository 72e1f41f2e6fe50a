#pragma once
// One thread of the simulated device that runs posted work in the order posted: the Java thread
// (JavaThread.h) and the UI thread (AndroidUiThread.h) are each one. Work that throws is written
// to the console and the next goes on. The thread starts when the object is made and is joined
// when it goes, after the work already queued.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform {

class DeviceThread {
public:
    DeviceThread();
    ~DeviceThread();
    DeviceThread(const DeviceThread&) = delete;
    DeviceThread& operator=(const DeviceThread&) = delete;

    void Post(std::function<void()> work);
    // Blocks until nothing is queued or running; false on time-out.
    bool WaitIdle(double timeoutSeconds);
    bool IsCurrent() const { return std::this_thread::get_id() == _thread.get_id(); }

private:
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Platform
