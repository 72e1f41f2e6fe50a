#include "platform/task/CancellationState.h"

#include <algorithm>
#include <exception>

namespace Platform::Detail {

bool CancellationState::Cancel() {
    {
        std::lock_guard lock(_mutex);
        if (_disposed.load(std::memory_order_relaxed) || _canceled.load(std::memory_order_relaxed)) return false;
        _canceled.store(true, std::memory_order_release);
    }
    std::exception_ptr first;
    Callback next;
    while (TakeLatest(next)) {
        try {
            next.second();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
        next.second = nullptr;  // the callback's captures go before anyone waiting is told it ended
        EndRunning();
    }
    if (first) std::rethrow_exception(first);
    return true;
}

bool CancellationState::TakeLatest(Callback& next) {
    std::lock_guard lock(_mutex);
    if (_callbacks.empty()) return false;
    next = std::move(_callbacks.back());
    _callbacks.pop_back();
    _runningId = next.first;
    _runningThread = std::this_thread::get_id();
    return true;
}

void CancellationState::EndRunning() {
    {
        std::lock_guard lock(_mutex);
        _runningId = 0;
    }
    _callbackEnded.notify_all();
}

std::uint64_t CancellationState::Register(std::function<void()> callback) {
    if (!callback) return 0;
    {
        std::lock_guard lock(_mutex);
        if (!_canceled.load(std::memory_order_relaxed)) {
            if (_disposed.load(std::memory_order_relaxed)) return 0;
            std::uint64_t id = _nextId++;
            _callbacks.emplace_back(id, std::move(callback));
            return id;
        }
    }
    callback();
    return 0;
}

void CancellationState::Unregister(std::uint64_t id) {
    if (id == 0) return;
    std::unique_lock lock(_mutex);
    auto it = std::find_if(_callbacks.begin(), _callbacks.end(), [id](const Callback& c) { return c.first == id; });
    if (it != _callbacks.end()) {
        Callback removed = std::move(*it);
        _callbacks.erase(it);
        lock.unlock();  // the callback's captures are destroyed outside the lock
        return;
    }
    if (_runningId != id) return;
    // Called from inside the callback itself: waiting would never end.
    if (_runningThread == std::this_thread::get_id()) return;
    _callbackEnded.wait(lock, [this, id] { return _runningId != id; });
}

void CancellationState::Dispose() {
    std::vector<Callback> dropped;
    {
        std::lock_guard lock(_mutex);
        _disposed.store(true, std::memory_order_release);
        if (!_canceled.load(std::memory_order_relaxed)) dropped.swap(_callbacks);
    }
}

}  // namespace Platform::Detail
