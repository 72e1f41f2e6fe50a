/*
 * Builds the frame-phase awaiters and works out the earliest frame in which each may resume.
 */
#include "platform/task/YieldAwaiter.h"

#include "platform/loop/Time.h"

namespace Platform {

// Started in frame 7, NextFrame gives 8, so an Update run still due in frame 7 does not resume it.
int YieldAwaiter::EarliestFrame() const { return _nextFrame ? Time::FrameCount() + 1 : 0; }

YieldAwaiter NextFrame(CancellationToken token) { return YieldAwaiter(Loop::Phase::Update, true, std::move(token)); }

YieldAwaiter Yield(Loop::Phase phase, CancellationToken token) { return YieldAwaiter(phase, false, std::move(token)); }

YieldAwaiter WaitForEndOfFrame(CancellationToken token) {
    return YieldAwaiter(Loop::Phase::EndOfFrame, false, std::move(token));
}

}  // namespace Platform
