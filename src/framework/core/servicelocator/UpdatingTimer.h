#pragma once
// A timer that fires repeatedly until its end, at steps of its update type (UpdateType), and tells
// its listeners the time left as of each tick, rounded down to the step's unit (TimeLeftRounded).
// The first refresh after Start always ticks; the tick made once the end has passed is the last,
// and the timer completes after it.
//
//   skipping missed invocations   one tick per refresh that finds a tick due: the time left
//                                 rounded down to the unit of the step it falls in; the next tick
//                                 is due as soon as that rounded value has dropped by one unit,
//                                 so the ticks come one per step
//   without skipping              one tick for every step that has come due since the last, the
//                                 first at the moment of Setup: TimeLeftRounded is the end minus
//                                 the step's moment
//
// Main thread only.

#include <cstdint>

#include "framework/core/servicelocator/Timer.h"
#include "framework/core/servicelocator/UpdateType.h"

namespace Velmo::Tamber::ServiceLocator {

class UpdatingTimer : public Timer {
public:
    // The base Setup, then ticks every second with skipping; TimeLeftRounded is not set.
    void Setup(const Platform::DateTime& end) override;
    void Setup(const Platform::DateTime& end, UpdateType updateType, bool skipMissedInvocations);
    // Ticks every intervalMilliseconds; ArgumentOutOfRangeException for an interval of 0 or less,
    // before anything is set.
    void Setup(const Platform::DateTime& end, std::int64_t intervalMilliseconds, bool skipMissedInvocations);

    // The next tick is due.
    bool IsReady() const override;
    void Invoke(const SortedListeners& listeners) override;

    // The time left as of the latest tick, rounded down to the step's unit.
    const Platform::TimeSpan& TimeLeftRounded() const { return _timeLeftRounded; }
    UpdateType GetUpdateType() const { return _updateType; }

private:
    void SkipToLatestInterval(const Platform::DateTime& limit, const SortedListeners& listeners);
    void InvokeAllIntervals(const Platform::DateTime& limit, const SortedListeners& listeners);
    // The step, in ticks, when the time left is `left`; 0 for an update type outside the known ones.
    std::int64_t StepFor(const Platform::TimeSpan& left) const;
    void Tick(const SortedListeners& listeners);

    UpdateType _updateType = UpdateType::Secondly;
    bool _skipMissedInvocations = true;
    Platform::DateTime _nextUpdateTime = Platform::DateTime(0, Platform::DateTimeKind::Utc);
    std::int64_t _intervalMilliseconds = 0;
    Platform::TimeSpan _timeLeftRounded;
};

}  // namespace Velmo::Tamber::ServiceLocator
