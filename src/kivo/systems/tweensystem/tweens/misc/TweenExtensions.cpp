/*
 * Collects tween factories in a pooled list and turns them into a started runner. Each chain can
 * run once: running copies the steps out, returns the list and closes the chain, after which
 * adding or running throws. The open flag also records who must return the list.
 */
#include "kivo/systems/tweensystem/tweens/misc/TweenExtensions.h"

#include <utility>
#include <vector>

#include "kivo/systems/tweensystem/tweens/misc/TweenRunner.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::TweenSystem::Tweens::Misc {

TweenExtensions::Intermediate::Intermediate(TweenFactory first)
    : _tweens(Core::Tools::PooledList<TweenFactory>::New()) {
    _tweens.Add(std::move(first));
}

TweenExtensions::Intermediate::~Intermediate() {
    if (_open) _tweens.Dispose();
}

// Both objects now refer to the same list, so the source is closed to keep its destructor from
// disposing it a second time.
TweenExtensions::Intermediate::Intermediate(Intermediate&& other) noexcept
    : _tweens(other._tweens), _open(std::exchange(other._open, false)) {}

void TweenExtensions::Intermediate::RequireOpen() const {
    if (!_open) throw Platform::InvalidOperationException("This tween chain has already been run.");
}

TweenExtensions::Intermediate& TweenExtensions::Intermediate::Then(TweenFactory next) {
    RequireOpen();
    _tweens.Add(std::move(next));
    return *this;
}

TweenRunner TweenExtensions::Intermediate::Run(bool loop, const Platform::CancellationToken& cancellationToken) {
    RequireOpen();
    // The factories must be copied before the list goes back to the pool. The chain is still open
    // here, so if copying throws, the destructor returns the list.
    std::vector<TweenFactory> tweens(_tweens.InnerList()->begin(), _tweens.InnerList()->end());
    _tweens.Dispose();
    _open = false;
    TweenRunner runner(std::move(tweens), loop, cancellationToken);
    runner.Start();
    return runner;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens::Misc
