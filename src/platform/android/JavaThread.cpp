#include "platform/android/JavaThread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/app/Debug.h"

namespace Platform {

namespace {

class Worker {
public:
    Worker() : _thread([this] { Loop(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _thread.join();
    }

    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(work));
        }
        _wake.notify_one();
    }

    bool WaitIdle(double timeoutSeconds) {
        std::unique_lock lock(_mutex);
        return _idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                              [this] { return _queue.empty() && !_busy; });
    }

    bool IsCurrent() const { return std::this_thread::get_id() == _thread.get_id(); }

private:
    void Loop() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return;
            std::function<void()> work = std::move(_queue.front());
            _queue.pop_front();
            _busy = true;
            lock.unlock();
            try {
                work();
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
            work = nullptr;
            lock.lock();
            _busy = false;
            if (_queue.empty()) _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

Worker& Instance() {
    static Worker worker;
    return worker;
}

}  // namespace

void JavaThread::Post(std::function<void()> work) { Instance().Post(std::move(work)); }

bool JavaThread::WaitIdle(double timeoutSeconds) { return Instance().WaitIdle(timeoutSeconds); }

bool JavaThread::IsCurrent() { return Instance().IsCurrent(); }

}  // namespace Platform
