#pragma once
// A timer payload: set up with its end, started on a context's timer bus and checked by it once a
// frame. A plain timer fires once, at the first refresh at or after its end, and completes. A
// paused timer is not fired, and Unpause moves its end later by the time it was paused, so it keeps
// the time it had left.
//
// Times are instants on the device's wall clock (DateTime::UtcNow, manual in tests), kept and
// compared in UTC, so a daylight-saving change of the local clock moves no end. An end given in
// local or unspecified time is taken as the device's local clock time. A timer started without
// Setup ends at the earliest date and fires at the first refresh.
//
// Interfaces that group timer types derive from ITimer virtually, as Timer does. Main thread only.

#include <functional>
#include <vector>

#include "framework/core/tools/Delegate.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/TimeSpan.h"

namespace Velmo::Tamber::ServiceLocator {

class ITimer {
public:
    virtual ~ITimer() = default;
    // The end minus now: negative once the end has passed.
    virtual Platform::TimeSpan TimeLeftExact() const = 0;
};

class Timer : public virtual ITimer {
public:
    using SortedListeners = std::vector<Tools::Delegate<Timer>>;

    Platform::TimeSpan TimeLeftExact() const override;
    // InvalidOperationException "This timer has already completed setting up." for a timer set up
    // already; the first end stays.
    virtual void Setup(const Platform::DateTime& end);
    // The end is at or before now.
    virtual bool IsReady() const;
    // Calls the listeners, then the timer has completed.
    virtual void Invoke(const SortedListeners& listeners);

    // Notes the moment; a paused timer is not fired.
    void Pause();
    // Moves the end later by the time since the pause; a timer that is not paused is left as it is.
    void Unpause();
    bool IsPaused() const { return _isPaused; }
    bool IsCompleted() const { return isCompleted; }
    // The end, in UTC.
    const Platform::DateTime& EndTime() const { return endTime; }

    // Set by the bus's Start: calls each listener with the timer, alone (SafeListenerExtensions).
    std::function<void(const SortedListeners&)> InvokeAction;

protected:
    static Platform::DateTime UtcNow();
    // Calls each listener in the list's order: with the timer when its method takes it.
    void InvokeListeners(const SortedListeners& listeners);

    bool isCompleted = false;
    Platform::DateTime endTime = Platform::DateTime(0, Platform::DateTimeKind::Utc);

private:
    bool _isPaused = false;
    bool _setupCompleted = false;
    Platform::DateTime _pausedTime = Platform::DateTime(0, Platform::DateTimeKind::Utc);

    friend class TimerBus;
};

}  // namespace Velmo::Tamber::ServiceLocator
