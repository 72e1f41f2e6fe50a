#pragma once
// Runs tween factories one after another: each step starts when the previous step's tween
// completes, and after the last the chain starts over when it loops. A cancelled step ends the
// chain, because only completion continues it; so does cancelling the chain's token. A plain
// value: the completion callbacks hold copies, which share the factories.
//
// A step whose factory starts no running tween (the default handle, or one already ended)
// continues at once. A looping chain in which a whole pass started no running tween would
// therefore start over without end: it stops with an error line instead.

#include <functional>
#include <memory>
#include <vector>

#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/misc/TweenExtensions.h"
#include "platform/task/CancellationToken.h"

namespace Kivo::Systems::TweenSystem::Tweens::Misc {

class TweenRunner {
public:
    using TweenFactory = TweenExtensions::TweenFactory;

    TweenRunner() = default;
    // No factories: an error line and an empty runner (no steps, no loop, no token). The token
    // may be None() for a chain that only its steps' handles end.
    TweenRunner(std::vector<TweenFactory> tweens, bool loop, Platform::CancellationToken cancellationToken = {});

    // A chain under construction that starts with `first`.
    static TweenExtensions::Intermediate New(TweenFactory first);

    void Start() const { Run(0); }
    // Runs the step at index; one that does not exist (or is empty) ends the chain.
    void Run(int index) const;

private:
    // passStartedATween: some step of this pass, from index 0 on, returned a running tween.
    void RunStep(int index, bool passStartedATween) const;

    std::shared_ptr<const std::vector<TweenFactory>> _tweens;
    bool _loop = false;
    Platform::CancellationToken _cancellationToken;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Misc
