/*
 * Runs a queue of work on one thread, with a mutex guarding the queue and both flags. Post and the
 * destructor wake Loop through _wake, and Loop tells WaitIdle through _idle when the queue has run
 * dry.
 */
#include "platform/android/DeviceThread.h"

#include <chrono>
#include <exception>

#include "platform/app/Debug.h"

namespace Platform {

// _thread is declared last, so the members Loop uses exist before it starts.
DeviceThread::DeviceThread() : _thread([this] { Loop(); }) {}

DeviceThread::~DeviceThread() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void DeviceThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

bool DeviceThread::WaitIdle(double timeoutSeconds) {
    std::unique_lock lock(_mutex);
    return _idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [this] { return _queue.empty() && !_busy; });
}

void DeviceThread::Loop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // Reached only when stopping, so queued work is finished first.
        if (_queue.empty()) return;
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
        // Unlocked so that the work itself can call Post.
        lock.unlock();
        try {
            work();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        // Captured objects are destroyed outside the lock and before WaitIdle can return true.
        work = nullptr;
        lock.lock();
        _busy = false;
        if (_queue.empty()) _idle.notify_all();
    }
}

}  // namespace Platform
