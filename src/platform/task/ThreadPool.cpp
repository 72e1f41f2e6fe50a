/*
 * Runs queued work on a fixed set of threads that share one mutex, one ring buffer and two
 * condition variables. Post adds an item and wakes a worker; WorkerLoop takes items from the head,
 * runs each with the mutex released, and signals WaitIdle when nothing is queued or running.
 * Destruction lets the workers drain the queue, then joins them.
 */
#include "platform/task/ThreadPool.h"

#include <algorithm>
#include <chrono>

#include "platform/app/Debug.h"

namespace Platform {

ThreadPool::ThreadPool(std::size_t workers) {
    workers = std::max<std::size_t>(workers, 1);
    // Started in the body, once every member is initialised, including _busy and _stopping, which
    // are declared after _workers.
    for (std::size_t i = 0; i < workers; ++i) _workers.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex, so a worker between testing its condition and going to sleep cannot
        // miss the wake-up.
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
        Push(std::move(work));
    }
    _wake.notify_one();
}

// A work item that calls this counts itself in _busy, so it can only time out.
bool ThreadPool::WaitIdle(double timeoutSeconds) {
    std::unique_lock lock(_mutex);
    return _idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [this] { return _queued == 0 && _busy == 0; });
}

bool ThreadPool::IsWorkerThread() const {
    auto id = std::this_thread::get_id();
    return std::any_of(_workers.begin(), _workers.end(), [id](const std::thread& t) { return t.get_id() == id; });
}

void ThreadPool::WorkerLoop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || _queued > 0; });
        if (_queued == 0) return;  // stopping and drained
        std::function<void()> work = PopFront();
        // Counted before the mutex is released, or WaitIdle could see an empty queue while this
        // item has yet to run.
        ++_busy;
        lock.unlock();
        try {
            work();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        // Destroys the captures while the item still counts as busy and the mutex is free: a
        // destructor among them may call Post, which locks it.
        work = nullptr;
        lock.lock();
        --_busy;
        if (_queued == 0 && _busy == 0) _idle.notify_all();
    }
}

void ThreadPool::Push(std::function<void()> work) {
    if (_queued == _queue.size()) {
        // Grows in order from the head; the old slots are empty or moved from.
        std::vector<std::function<void()>> grown(std::max<std::size_t>(16, _queue.size() * 2));
        // With 16 full slots and _head at 5, slot 5 moves to 0 and slot 0 to 11.
        for (std::size_t i = 0; i < _queued; ++i) grown[i] = std::move(_queue[(_head + i) % _queue.size()]);
        _queue.swap(grown);
        _head = 0;
    }
    _queue[(_head + _queued) % _queue.size()] = std::move(work);
    ++_queued;
}

std::function<void()> ThreadPool::PopFront() {
    std::function<void()> work = std::move(_queue[_head]);
    _queue[_head] = nullptr;
    _head = (_head + 1) % _queue.size();
    --_queued;
    return work;
}

}  // namespace Platform
