/*
 * Makes timed waits and decides at each poll whether one is over. The start is read when the
 * coroutine suspends, and Poll reads DelayClock again with the same type, so both times come from
 * one clock and can be subtracted.
 */
#include "platform/task/DelayAwaiter.h"

#include <cmath>

#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/task/Elapsed.h"

namespace Platform {

DelayAwaiter::DelayAwaiter(double seconds, DelayType type, Loop::Phase timing, CancellationToken token)
    : PhaseAwaiter(timing, std::move(token)), _seconds(seconds), _type(type) {
    if (std::isnan(seconds)) throw ArgumentException("Delay needs a number of seconds, not NaN.");
}

double Detail::DelayClock(DelayType type) {
    switch (type) {
        case DelayType::DeltaTime: return Time::CurrentTime();
        case DelayType::UnscaledDeltaTime: return Time::UnscaledTime();
        case DelayType::Realtime: return Time::RealtimeSinceStartup();
    }
    return Time::CurrentTime();
}

bool DelayAwaiter::Poll() {
    // Cancellation ends the wait early; otherwise a start of 10 with 0.5 seconds holds until the
    // clock reads about 10.5.
    if (!CheckCanceled() && !Detail::HasElapsed(_start, Now(), _seconds)) return false;
    // Last use of this object: the resumed coroutine may destroy the frame that holds it.
    ResumeWaiting();
    return true;
}

DelayAwaiter Delay(double seconds, DelayType type, Loop::Phase timing, CancellationToken token) {
    return DelayAwaiter(seconds, type, timing, std::move(token));
}

DelayAwaiter Delay(double seconds, bool ignoreTimeScale, Loop::Phase timing, CancellationToken token) {
    return Delay(seconds, ignoreTimeScale ? DelayType::UnscaledDeltaTime : DelayType::DeltaTime, timing,
                 std::move(token));
}

}  // namespace Platform
