#pragma once
// One handle over several tweens that are already running: it completes when every added tween
// has completed. The combined handle belongs to a reactive tween that the awaiter completes once
// adding has finished and the last added tween has completed, so it finishes at the next tick.
//
// Copies share one awaiter. It stays alive while any added tween can still report, also when
// the caller has let go of it. A cancel of the awaiter, or of any added tween, cancels the whole
// wait: the added tweens still running are cancelled and awaiters of the combined handle get the
// cancellation error. An awaiter that can no longer hear from any tween completes its reactive
// tween and gives its list back, so nothing is left in the scheduler. Main thread only.

#include <memory>

#include "kivo/systems/tweensystem/main/TweenHandle.h"

namespace Kivo::Systems::TweenSystem::Helpers {

class TweensAwaiter {
public:
    // Starts the combined wait's reactive tween.
    TweensAwaiter();

    // Waits for one more tween. A tween that has already ended counts as completed at once (with
    // the handle's error line unless it is the default handle). Returns this awaiter.
    TweensAwaiter& Add(const Main::TweenHandle& handle);
    // Closes the set: the combined handle, or the default handle when nothing is left to wait for.
    Main::TweenHandle FinishAddingAndGetHandle();
    // Cancels the added tweens still running and the combined handle. Once the wait has ended
    // (completed or cancelled) it does nothing.
    void Cancel();

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
};

}  // namespace Kivo::Systems::TweenSystem::Helpers
