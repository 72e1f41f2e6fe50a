#pragma once
// The process's pool of worker threads. Work runs in the order queued, spread over the workers;
// an exception that escapes a work item is logged to the console. WaitIdle blocks until every
// queued item has finished, which tests use to settle background work.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <deque>
#include <thread>
#include <vector>

namespace Platform {

class ThreadPool {
public:
    explicit ThreadPool(std::size_t workers);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // The shared pool, made on first use with one worker per core (at least 2).
    static ThreadPool& Shared();

    void Post(std::function<void()> work);
    // Blocks until the queue is empty and no worker is busy; returns false on time-out.
    bool WaitIdle(double timeoutSeconds = 30.0);
    bool IsWorkerThread() const;
    std::size_t WorkerCount() const { return _workers.size(); }

private:
    void WorkerLoop();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _workers;
    std::size_t _busy = 0;
    bool _stopping = false;
};

}  // namespace Platform
