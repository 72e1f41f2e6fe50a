/*
 * Measures a duration against the wall clock by arming one pool timer after another until no time
 * remains. Start, a chunk's end and regained focus all go through NextChunk under the mutex, and
 * whichever finds the time used up sends the callback after unlocking. Pool and focus handlers
 * hold the core weakly, while the coroutine that carries the callback to the main thread holds it
 * strongly.
 */
#include "kivo/core/tools/timetools/OneShotTimer.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/task/PoolTimer.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Tools::TimeTools {

using Logging::KivoLogger;

// What the pool workers, the focus handler and the callback's trip to the main thread share with
// the timer; they hold it, so it outlives the timer while they run.
class OneShotTimer::Core : public std::enable_shared_from_this<Core> {
public:
    Core(float duration, std::function<void()> callback) : _duration(duration), _callback(std::move(callback)) {}

    void Start();
    void Dispose();
    void Destroy();

private:
    double Remaining() const;
    // These run under the lock. NextChunk returns true when the timer finished (and was
    // disposed): then the caller sends the callback, after unlocking.
    bool NextChunk();
    void StopChunk();
    void DisposeLocked();

    void OnChunkExpired(std::uint64_t chunk);
    void OnFocusChanged(bool hasFocus);
    void SendCallback();
    static Platform::Task<> CallOnMainThread(std::shared_ptr<Core> core);

    const float _duration;
    const std::function<void()> _callback;
    // Atomic because Destroy writes it and CallOnMainThread reads it without the lock.
    std::atomic<bool> _destroyed{false};

    std::mutex _mutex;
    std::optional<Platform::PoolTimer> _timer;
    bool _isRunning = false;
    std::int64_t _startUnixTimestamp = 0;
    // Names the armed chunk, so the end of one stopped meanwhile changes nothing.
    std::uint64_t _chunk = 0;
    Platform::SubscriptionToken _focusSubscription;
};

namespace {

float CheckedDuration(float duration) {
    // The second test catches NaN, for which every ordered comparison is false.
    if (duration <= 0 || duration != duration) {
        KivoLogger::Warning(fmt::format("OneShotTimer: Invalid duration {0}. Using minimum duration {1}s", duration,
                                        OneShotTimer::MIN_DURATION_SECONDS));
        return OneShotTimer::MIN_DURATION_SECONDS;
    }
    if (duration > OneShotTimer::MAX_SINGLE_TIMER_SECONDS)
        KivoLogger::Info(fmt::format("OneShotTimer: Long duration {0}s (~{1:.1f} days) will use consecutive timers.",
                                     duration, duration / 86400.0f));
    return duration;
}

}  // namespace

OneShotTimer::OneShotTimer(float durationSeconds, std::function<void()> callback)
    : _core(std::make_shared<Core>(CheckedDuration(durationSeconds), std::move(callback))) {}

OneShotTimer::~OneShotTimer() { _core->Destroy(); }

void OneShotTimer::Start() { _core->Start(); }

void OneShotTimer::Dispose() { _core->Dispose(); }

void OneShotTimer::Core::Start() {
    bool finished;
    {
        std::lock_guard lock(_mutex);
        if (_isRunning) return;
        _isRunning = true;
        _startUnixTimestamp = TimeProvider::Now_UnixTimestampUtc();
        // Weak, so that neither the focus event nor an armed timer keeps the core alive.
        std::weak_ptr<Core> weak = weak_from_this();
        _focusSubscription = ApplicationFocusChangeHandler::ApplicationFocusChanged.Add([weak](bool hasFocus) {
            if (std::shared_ptr<Core> core = weak.lock()) core->OnFocusChanged(hasFocus);
        });
        try {
            finished = NextChunk();
        } catch (...) {
            // Undoes the subscription and the running flag, so a failed start leaves the timer
            // stopped and able to start again.
            DisposeLocked();
            throw;
        }
    }
    // Sent after unlocking because the callback may run at once and call Start or Dispose, which
    // lock the same non-recursive mutex.
    if (finished) SendCallback();
}

void OneShotTimer::Core::Dispose() {
    std::lock_guard lock(_mutex);
    if (_isRunning) DisposeLocked();
}

void OneShotTimer::Core::Destroy() {
    // Dispose alone does not recall a callback already on its way; this flag does.
    _destroyed = true;
    Dispose();
}

double OneShotTimer::Core::Remaining() const {
    // Started at 1000 with a duration of 10, the timer has 6 left at 1004 and -10 at 1020, whether
    // or not the application had focus in between.
    return _duration - static_cast<double>(TimeProvider::Now_UnixTimestampUtc() - _startUnixTimestamp);
}

bool OneShotTimer::Core::NextChunk() {
    const double remaining = Remaining();
    if (remaining <= 0) {
        DisposeLocked();
        return true;
    }
    StopChunk();
    // Read after StopChunk has advanced it, so the lambda carries the number of the chunk being
    // armed.
    const std::uint64_t chunk = _chunk;
    std::weak_ptr<Core> weak = weak_from_this();
    // A duration of 40000 seconds is waited out in chunks of about 18000, 18000 and 4000.
    _timer.emplace(std::min(remaining, double{MAX_SINGLE_TIMER_SECONDS}), [weak, chunk] {
        if (std::shared_ptr<Core> core = weak.lock()) core->OnChunkExpired(chunk);
    });
    return false;
}

void OneShotTimer::Core::StopChunk() {
    _timer.reset();
    // A worker may already be waiting for the lock when its chunk is stopped; the changed number
    // makes it return without effect.
    ++_chunk;
}

void OneShotTimer::Core::DisposeLocked() {
    StopChunk();
    _isRunning = false;
    ApplicationFocusChangeHandler::ApplicationFocusChanged.Remove(_focusSubscription);
    _focusSubscription = {};
}

void OneShotTimer::Core::OnChunkExpired(std::uint64_t chunk) {
    bool finished;
    {
        std::lock_guard lock(_mutex);
        if (!_isRunning || chunk != _chunk) return;
        // May arm again: with a duration of 1.5 started at 100, a chunk ending while the clock
        // reads 101 leaves 0.5 to wait.
        finished = NextChunk();
    }
    if (finished) SendCallback();
}

void OneShotTimer::Core::OnFocusChanged(bool hasFocus) {
    bool finished;
    {
        std::lock_guard lock(_mutex);
        if (!_isRunning) return;
        if (!hasFocus) {
            KivoLogger::Info("OneShotTimer: Application focus lost, stopping timer.");
            // _isRunning stays true with no chunk armed, which lets regained focus resume and
            // keeps Start from restarting the measurement.
            StopChunk();
            return;
        }
        KivoLogger::Info("OneShotTimer: Application focus regained, resuming timer.");
        finished = NextChunk();
    }
    if (finished) SendCallback();
}

void OneShotTimer::Core::SendCallback() { CallOnMainThread(shared_from_this()).Forget(); }

Platform::Task<> OneShotTimer::Core::CallOnMainThread(std::shared_ptr<Core> core) {
    co_await Platform::SwitchToMainThread();
    // Tested after the switch: the destructor belongs to this thread too, so it cannot come
    // between the test and the call.
    if (!core->_destroyed) core->_callback();
}

}  // namespace Kivo::Core::Tools::TimeTools
