#pragma once
// The process's pool of worker threads. Work runs in the order queued, spread over the workers;
// an exception that escapes a work item is logged to the console. WaitIdle blocks until every
// queued item has finished, which tests use to settle background work. The queue keeps its slots,
// so posting work that fits std::function's own buffer allocates nothing once the queue has grown
// to the longest backlog.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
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
    // Under _mutex.
    void Push(std::function<void()> work);
    std::function<void()> PopFront();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    // A ring: _queued items from _head on, wrapping at the end.
    std::vector<std::function<void()>> _queue;
    std::size_t _head = 0;
    std::size_t _queued = 0;
    std::vector<std::thread> _workers;
    std::size_t _busy = 0;
    bool _stopping = false;
};

}  // namespace Platform
