/*
 * Keeps the waiting timers under one lock and moves those that are due to the thread pool. Add
 * attaches the queue to the engine when needed; from then on Poll, and on the real clock also
 * TimerLoop, call FireDue. Firing, running and stopping an entry go through a compare-exchange on
 * its state, which only one side can win.
 */
#include "platform/task/PoolTimerQueue.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/task/Elapsed.h"
#include "platform/task/ThreadPool.h"

namespace Platform::Detail {

namespace {

using Seconds = std::chrono::duration<double>;
using State = PoolTimerQueue::Entry::State;

// The timer thread sleeps at most this long at a time, so a far-off due time never overflows a
// wait. A new timer wakes it anyway.
constexpr double LongestSleepSeconds = 3600;

// Runs on a worker without the queue's lock, so a callback may add or stop timers. The exchange
// fails if Stop came first, and the callback is then skipped.
void RunPosted(const std::shared_ptr<PoolTimerQueue::Entry>& entry) {
    State posted = State::Posted;
    if (entry->state.compare_exchange_strong(posted, State::Running)) entry->callback();
}

}  // namespace

PoolTimerQueue& PoolTimerQueue::Instance() {
    // Never destroyed, like the shared pool: its timer thread may be asleep when the process exits.
    static PoolTimerQueue* queue = new PoolTimerQueue();
    return *queue;
}

void PoolTimerQueue::Add(const std::shared_ptr<Entry>& entry, double seconds) {
    Engine& engine = Engine::Instance();
    {
        std::lock_guard lock(_mutex);
        // Comes before ClockNow, because Attach chooses the clock and sets its zero.
        if (!_queued) Attach(engine);
        entry->due = ClockNow(engine) + seconds;
        _waiting.push_back(entry);
    }
    _changed.notify_all();
}

bool PoolTimerQueue::Stop(Entry& entry) {
    std::lock_guard lock(_mutex);
    State expected = State::Waiting;
    if (entry.state.compare_exchange_strong(expected, State::Stopped)) {
        Remove(entry);
        return true;
    }
    expected = State::Posted;
    // A failed exchange writes the state it found into expected, so a second Stop gives true
    // again, while Running gives false.
    return entry.state.compare_exchange_strong(expected, State::Stopped) || expected == State::Stopped;
}

void PoolTimerQueue::Attach(Engine& engine) {
    _realClock = engine.Manual() == nullptr;
    // If the engine clock reads 12 s, the zero lies 12 s before now, and RealNow starts at 12.
    _realClockZero = std::chrono::steady_clock::now() -
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(engine.Clock().Now()));
    if (_realClock && !_timerThread.joinable()) _timerThread = std::thread([this] { TimerLoop(); });
    engine.Continuations().Schedule(Loop::Phase::Initialization, *this, 0);
    _queued = true;
}

double PoolTimerQueue::ClockNow(Engine& engine) const { return _realClock ? RealNow() : engine.Clock().Now(); }

double PoolTimerQueue::RealNow() const { return Seconds(std::chrono::steady_clock::now() - _realClockZero).count(); }

void PoolTimerQueue::FireDue(double now) {
    for (std::size_t i = 0; i < _waiting.size();) {
        std::shared_ptr<Entry>& entry = _waiting[i];
        State waiting = State::Waiting;
        if (!HasElapsed(0.0, now, entry->due) || !entry->state.compare_exchange_strong(waiting, State::Posted)) {
            ++i;
            continue;
        }
        ThreadPool::Shared().Post([posted = std::move(entry)] { RunPosted(posted); });
        // The last entry fills the gap and i stays, so that the moved entry is checked next.
        _waiting[i] = std::move(_waiting.back());
        _waiting.pop_back();
    }
}

void PoolTimerQueue::Remove(const Entry& entry) {
    auto it =
        std::find_if(_waiting.begin(), _waiting.end(), [&entry](const auto& held) { return held.get() == &entry; });
    if (it == _waiting.end()) return;
    *it = std::move(_waiting.back());
    _waiting.pop_back();
}

bool PoolTimerQueue::Poll() {
    Engine& engine = Engine::Instance();
    std::lock_guard lock(_mutex);
    FireDue(ClockNow(engine));
    if (!_waiting.empty()) return false;
    // Cleared under the same lock as the empty check, so a later Add attaches again.
    _queued = false;
    return true;
}

void PoolTimerQueue::Abandon() noexcept {
    {
        std::lock_guard lock(_mutex);
        for (const std::shared_ptr<Entry>& entry : _waiting) entry->state.store(State::Stopped);
        _waiting.clear();
        _queued = false;
    }
    _changed.notify_all();
}

void PoolTimerQueue::TimerLoop() {
    std::unique_lock lock(_mutex);
    while (true) {
        if (!_realClock || _waiting.empty()) {
            _changed.wait(lock);
            continue;
        }
        const double now = RealNow();
        FireDue(now);
        if (_waiting.empty()) continue;
        const auto earliest = std::min_element(_waiting.begin(), _waiting.end(),
                                               [](const auto& a, const auto& b) { return a->due < b->due; });
        // An entry due in 5000 s gives a sleep of 3600 s and then another look; an overdue one
        // gives 0, not a negative wait.
        const double sleep = std::clamp((*earliest)->due - now, 0.0, LongestSleepSeconds);
        _changed.wait_for(lock, Seconds(sleep));
    }
}

}  // namespace Platform::Detail
