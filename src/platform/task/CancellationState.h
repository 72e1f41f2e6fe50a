#pragma once
// What a cancellation source and its tokens share: the cancelled flag and the registered
// callbacks. Thread-safe. Cancel runs the callbacks on the cancelling thread, latest registered
// first, each outside the lock, so a callback may register, unregister or cancel again.
//
// The callback list of a state that ends is kept, emptied, for the next state made on that
// thread, so that the token of a short-lived object (a destroy token, a view's animation source)
// keeps its first callbacks without allocating.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Platform::Detail {

class CancellationState {
public:
    using Callback = std::pair<std::uint64_t, std::function<void()>>;
    using CallbackList = std::vector<Callback>;

    CancellationState() = default;
    ~CancellationState();
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    bool IsCanceled() const noexcept { return _canceled.load(std::memory_order_acquire); }
    bool IsDisposed() const noexcept { return _disposed.load(std::memory_order_acquire); }

    // Sets the flag and runs every callback; returns false when already cancelled or disposed.
    // Every callback runs even when one throws; the first exception is rethrown afterwards.
    bool Cancel();
    // Runs the callback at once when already cancelled (returns 0); returns 0 without keeping it
    // when the state can never be cancelled any more; else keeps it and returns its id.
    std::uint64_t Register(std::function<void()> callback);
    // Forgets the callback; when it is running on another thread right now, waits until it ends.
    void Unregister(std::uint64_t id);
    // No cancellation can happen any more; kept callbacks are dropped.
    void Dispose();
    // How many callbacks are kept (test support: registrations that are never disposed grow it).
    std::size_t CallbackCount() {
        std::lock_guard lock(_mutex);
        return _callbacks.size();
    }

private:
    bool TakeLatest(Callback& next);
    void EndRunning();

    std::atomic<bool> _canceled{false};
    std::atomic<bool> _disposed{false};
    std::mutex _mutex;
    std::condition_variable _callbackEnded;
    CallbackList _callbacks;
    std::uint64_t _nextId = 1;
    std::uint64_t _runningId = 0;
    std::thread::id _runningThread;
};

}  // namespace Platform::Detail
