#include "platform/task/CancellationState.h"

#include <algorithm>
#include <array>
#include <exception>

namespace Platform::Detail {

namespace {

// Emptied callback lists of ended states, per thread. Small lists only, so a burst of
// registrations on one token is not kept for good.
class SpareLists {
public:
    static constexpr std::size_t Count = 32;
    static constexpr std::size_t MaxCapacity = 16;

    ~SpareLists() { _gone = true; }

    static void Take(CancellationState::CallbackList& into) {
        if (_gone) return;
        SpareLists& spare = _spare;
        if (spare._count > 0) into.swap(spare._lists[--spare._count]);
    }

    // The callbacks go first: their captures may end states of their own, which give back theirs.
    static void Give(CancellationState::CallbackList& from) {
        from.clear();
        if (_gone || from.capacity() == 0 || from.capacity() > MaxCapacity) return;
        SpareLists& spare = _spare;
        if (spare._count < Count) spare._lists[spare._count++].swap(from);
    }

private:
    std::array<CancellationState::CallbackList, Count> _lists;
    std::size_t _count = 0;
    static thread_local SpareLists _spare;
    // Trivially destroyed, so still readable by states that end after the thread's lists did.
    static inline thread_local bool _gone = false;
};

thread_local SpareLists SpareLists::_spare;

}  // namespace

CancellationState::~CancellationState() { SpareLists::Give(_callbacks); }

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
            if (_callbacks.capacity() == 0) SpareLists::Take(_callbacks);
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
    CallbackList dropped;
    {
        std::lock_guard lock(_mutex);
        _disposed.store(true, std::memory_order_release);
        if (!_canceled.load(std::memory_order_relaxed)) dropped.swap(_callbacks);
    }
    SpareLists::Give(dropped);
}

}  // namespace Platform::Detail
