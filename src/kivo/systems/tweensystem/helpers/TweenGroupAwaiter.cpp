/*
 * Passes a continuation to the group's completion callback and drops the flag, so completion and
 * cancellation resume the awaiting code alike.
 */
#include "kivo/systems/tweensystem/helpers/TweenGroupAwaiter.h"

#include <utility>

namespace Kivo::Systems::TweenSystem::Helpers {

void TweenGroupAwaiter::OnCompleted(std::function<void()> continuation) {
    _tweenGroup.AddOnComplete([continuation = std::move(continuation)](bool) {
        if (continuation) continuation();
    });
}

}  // namespace Kivo::Systems::TweenSystem::Helpers
