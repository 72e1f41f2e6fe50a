/*
 * Keeps a timer's end as a UTC instant and compares it with the current time on each question, so
 * nothing counts down between calls.
 */
#include "framework/core/servicelocator/Timer.h"

#include "framework/core/tools/SafeListenerExtensions.h"
#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

Platform::DateTime Timer::UtcNow() { return Platform::DateTime::UtcNow(); }

Platform::TimeSpan Timer::TimeLeftExact() const { return endTime - UtcNow(); }

void Timer::Setup(const Platform::DateTime& end) {
    if (_setupCompleted) throw Platform::InvalidOperationException("This timer has already completed setting up.");
    endTime = end.ToUniversalTime();
    _setupCompleted = true;
}

bool Timer::IsReady() const { return endTime <= UtcNow(); }

void Timer::Invoke(const SortedListeners& listeners) {
    if (InvokeAction) InvokeAction(listeners);
    // Set after the listeners have run, so they still see the timer as not completed.
    isCompleted = true;
}

void Timer::Pause() {
    _isPaused = true;
    _pausedTime = UtcNow();
}

void Timer::Unpause() {
    if (!_isPaused) return;
    // With an end of 12:00, a pause at 11:50 and Unpause at 11:55, the end becomes 12:05: ten
    // minutes are left again.
    endTime = endTime + (UtcNow() - _pausedTime);
    _isPaused = false;
}

void Timer::InvokeListeners(const SortedListeners& listeners) {
    Tools::SafeListenerExtensions::SafeInvoke(listeners, *this);
}

}  // namespace Velmo::Tamber::ServiceLocator
