/*
 * Owns one queue entry per timer and passes starting and stopping on to the process-wide queue.
 * The entry is shared with the queue, and its atomic state tells what became of the callback.
 */
#include "platform/task/PoolTimer.h"

#include <cmath>

#include "platform/object/Exceptions.h"

namespace Platform {

using Entry = Detail::PoolTimerQueue::Entry;

PoolTimer::PoolTimer(double seconds, std::function<void()> callback) {
    if (std::isnan(seconds)) throw ArgumentException("A timer's due time cannot be NaN.");
    if (!callback) throw ArgumentException("A timer needs a callback.");
    auto entry = std::make_shared<Entry>(std::move(callback));
    Detail::PoolTimerQueue::Instance().Add(entry, seconds);
    _entry = std::move(entry);
}

PoolTimer::~PoolTimer() { Stop(); }

PoolTimer& PoolTimer::operator=(PoolTimer&& other) noexcept {
    if (this != &other) {
        // Letting go of the entry would not stop it, since the queue holds a reference of its own.
        Stop();
        _entry = std::move(other._entry);
    }
    return *this;
}

bool PoolTimer::Stop() { return _entry && Detail::PoolTimerQueue::Instance().Stop(*_entry); }

bool PoolTimer::IsPending() const {
    if (!_entry) return false;
    const Entry::State state = _entry->state.load();
    return state == Entry::State::Waiting || state == Entry::State::Posted;
}

}  // namespace Platform
