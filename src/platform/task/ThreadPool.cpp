#include "platform/task/ThreadPool.h"

#include <algorithm>
#include <chrono>

#include "platform/app/Debug.h"

namespace Platform {

ThreadPool::ThreadPool(std::size_t workers) {
    workers = std::max<std::size_t>(workers, 1);
    for (std::size_t i = 0; i < workers; ++i) _workers.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& t : _workers) t.join();
}

ThreadPool& ThreadPool::Shared() {
    // Never destroyed: work may still be queued by static objects while the process exits.
    static ThreadPool* pool = new ThreadPool(std::max(2u, std::thread::hardware_concurrency()));
    return *pool;
}

void ThreadPool::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

bool ThreadPool::WaitIdle(double timeoutSeconds) {
    std::unique_lock lock(_mutex);
    return _idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [this] { return _queue.empty() && _busy == 0; });
}

bool ThreadPool::IsWorkerThread() const {
    auto id = std::this_thread::get_id();
    return std::any_of(_workers.begin(), _workers.end(), [id](const std::thread& t) { return t.get_id() == id; });
}

void ThreadPool::WorkerLoop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;  // stopping and drained
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        ++_busy;
        lock.unlock();
        try {
            work();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        work = nullptr;
        lock.lock();
        --_busy;
        if (_queue.empty() && _busy == 0) _idle.notify_all();
    }
}

}  // namespace Platform
