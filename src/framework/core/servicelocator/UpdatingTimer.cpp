/*
 * Schedules repeated ticks up to an end time, either collapsing missed steps into one tick or
 * replaying them one by one. Invoke caps the current time at endTime and passes it to the method
 * for the chosen mode, which asks StepFor for the step, updates _timeLeftRounded and
 * _nextUpdateTime, and then calls Tick. IsReady only compares _nextUpdateTime with the clock, so
 * that field carries the schedule from one call to the next.
 */
#include "framework/core/servicelocator/UpdatingTimer.h"

#include <fmt/format.h>

#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

namespace {

using Platform::TimeSpan;

constexpr std::int64_t Second = TimeSpan::TicksPerSecond;
constexpr std::int64_t Minute = TimeSpan::TicksPerMinute;
constexpr std::int64_t Hour = TimeSpan::TicksPerHour;
constexpr std::int64_t Day = TimeSpan::TicksPerDay;

// The length rounded down to whole units.
TimeSpan RoundedDown(const TimeSpan& left, std::int64_t unit) { return TimeSpan(left.Ticks() - left.Ticks() % unit); }

}  // namespace

void UpdatingTimer::Setup(const Platform::DateTime& end) {
    Timer::Setup(end);
    _updateType = UpdateType::Secondly;
    _skipMissedInvocations = true;
}

void UpdatingTimer::Setup(const Platform::DateTime& end, UpdateType updateType, bool skipMissedInvocations) {
    Timer::Setup(end);
    _updateType = updateType;
    _skipMissedInvocations = skipMissedInvocations;
    const Platform::DateTime now = UtcNow();
    // Until the first tick this is the full time left, not rounded.
    _timeLeftRounded = endTime - now;
    // Stepping starts at the setup, never before it.
    if (!skipMissedInvocations) _nextUpdateTime = now;
}

void UpdatingTimer::Setup(const Platform::DateTime& end, std::int64_t intervalMilliseconds,
                          bool skipMissedInvocations) {
    if (intervalMilliseconds <= 0)
        throw Platform::ArgumentOutOfRangeException(
            fmt::format("An updating timer's interval must be positive: {} ms.", intervalMilliseconds));
    Setup(end, UpdateType::CustomInterval, skipMissedInvocations);
    _intervalMilliseconds = intervalMilliseconds;
}

bool UpdatingTimer::IsReady() const { return _nextUpdateTime <= UtcNow(); }

void UpdatingTimer::Invoke(const SortedListeners& listeners) {
    const Platform::DateTime now = UtcNow();
    const bool ended = endTime < now;
    const Platform::DateTime limit = ended ? endTime : now;
    if (_skipMissedInvocations)
        SkipToLatestInterval(limit, listeners);
    else
        InvokeAllIntervals(limit, listeners);
    // Set after the ticks, so listeners run before the timer counts as completed. At exactly
    // endTime it is not yet completed, as the comparison is strict.
    if (ended) isCompleted = true;
}

std::int64_t UpdatingTimer::StepFor(const TimeSpan& left) const {
    switch (_updateType) {
        case UpdateType::Secondly: return Second;
        case UpdateType::Minutely: return Minute;
        case UpdateType::DayCappedSecondly: return left.Ticks() > Day ? Hour : Second;
        case UpdateType::TwoMostSignificant:
            if (left.Ticks() > Day) return Hour;
            return left.Ticks() > Hour ? Minute : Second;
        case UpdateType::CustomInterval: return _intervalMilliseconds * TimeSpan::TicksPerMillisecond;
    }
    return 0;
}

void UpdatingTimer::SkipToLatestInterval(const Platform::DateTime& limit, const SortedListeners& listeners) {
    // The limit never lies past endTime, so the time left is not negative and the remainder in
    // RoundedDown really rounds down.
    const TimeSpan left = endTime - limit;
    const std::int64_t step = StepFor(left);
    if (step > 0) {
        // The custom interval's unit is the millisecond; each other step is its own unit.
        const std::int64_t unit = _updateType == UpdateType::CustomInterval ? TimeSpan::TicksPerMillisecond : step;
        // With Secondly and 10.4 s left this gives 10 s, and the next tick is due one clock tick
        // after the 10 s mark, where rounding gives 9 s. With a 250 ms interval and 1000.4 ms left
        // it gives 1000 ms, and the next tick is due at 750 ms left.
        _timeLeftRounded = RoundedDown(left, unit);
        // Due once the rounded value has dropped by a step: right after the rounded moment when the
        // step is the unit itself, a step after it for an interval counted in milliseconds.
        _nextUpdateTime = endTime - _timeLeftRounded + TimeSpan(unit == step ? 1 : step);
    }
    Tick(listeners);
}

void UpdatingTimer::InvokeAllIntervals(const Platform::DateTime& limit, const SortedListeners& listeners) {
    while (_nextUpdateTime <= limit) {
        const TimeSpan left = endTime - _nextUpdateTime;
        // Taken from the step's own moment, so the step can change while catching up:
        // DayCappedSecondly goes from 24 h 30 min left to 23 h 30 min in one step, then on by
        // seconds.
        const std::int64_t step = StepFor(left);
        // A step of 0 would never move _nextUpdateTime on, and the loop would not end.
        if (step <= 0) return;
        _timeLeftRounded = left;
        // Moved on before Tick, so listeners already see the schedule of the following step.
        _nextUpdateTime = _nextUpdateTime + TimeSpan(step);
        Tick(listeners);
    }
}

void UpdatingTimer::Tick(const SortedListeners& listeners) {
    if (InvokeAction) InvokeAction(listeners);
}

}  // namespace Velmo::Tamber::ServiceLocator
