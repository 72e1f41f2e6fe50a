/*
 * Runs waits whose start lives in a state shared by the copies of a timer. Restart only overwrites
 * that start, and the next Poll measures from it.
 */
#include "platform/task/RestartableDelay.h"

#include <cmath>

#include "platform/object/Exceptions.h"
#include "platform/task/Elapsed.h"

namespace Platform {

RestartableDelay::RestartableDelay(double seconds, DelayType type, Loop::Phase timing) {
    if (std::isnan(seconds)) throw ArgumentException("RestartableDelay needs a number of seconds, not NaN.");
    _state = std::make_shared<State>(State{seconds, type, timing});
}

void RestartableDelay::Restart() { _state->start = Detail::DelayClock(_state->type); }

// The base is built first, so timing is read from state before the move empties it.
RestartableDelay::Awaiter::Awaiter(std::shared_ptr<State> state, CancellationToken token)
    : PhaseAwaiter(state->timing, std::move(token)), _state(std::move(state)) {}

bool RestartableDelay::Awaiter::Poll() {
    if (!CheckCanceled() && !Detail::HasElapsed(_state->start, Detail::DelayClock(_state->type), _state->seconds))
        return false;
    // Comes before the resume, which may destroy this awaiter and its hold on the state.
    --_state->waits;
    ResumeWaiting();
    return true;
}

void RestartableDelay::Awaiter::Abandon() noexcept {
    --_state->waits;
    PhaseAwaiter::Abandon();  // may destroy this awaiter
}

}  // namespace Platform
