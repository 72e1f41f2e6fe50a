/*
 * Plays a list of factories in sequence by registering the next step as the completion callback of
 * the current one. Each step carries along whether its pass has started a running tween, which
 * decides at the last step if a loop may begin again. State is otherwise fixed after construction,
 * so callbacks can work on copies of the runner.
 */
#include "kivo/systems/tweensystem/tweens/misc/TweenRunner.h"

#include <utility>

#include "kivo/core/logging/KivoLogger.h"

namespace Kivo::Systems::TweenSystem::Tweens::Misc {

TweenRunner::TweenRunner(std::vector<TweenFactory> tweens, bool loop, Platform::CancellationToken cancellationToken) {
    if (tweens.empty()) {
        Core::Logging::KivoLogger::Error("No tweens provided to LooperTween");
        // The factory list stays null, which makes a later Start return without doing anything.
        return;
    }
    _tweens = std::make_shared<const std::vector<TweenFactory>>(std::move(tweens));
    _loop = loop;
    _cancellationToken = std::move(cancellationToken);
}

TweenExtensions::Intermediate TweenRunner::New(TweenFactory first) {
    return TweenExtensions::Intermediate(std::move(first));
}

void TweenRunner::Run(int index) const {
    // A pass entered part-way is not judged: only whole passes can spin.
    RunStep(index, index != 0);
}

void TweenRunner::RunStep(int index, bool passStartedATween) const {
    if (!_tweens || index < 0 || index >= static_cast<int>(_tweens->size())) return;
    const TweenFactory& factory = (*_tweens)[static_cast<std::size_t>(index)];
    if (!factory || _cancellationToken.IsCancellationRequested()) return;

    Main::TweenHandle handle = factory();
    // The handle gets the token too, so cancellation reaches the step in progress; the check above
    // only stops steps not yet started.
    handle.AddCancellationToken(_cancellationToken);
    passStartedATween = passStartedATween || handle.IsActive_ReadOnly();

    bool last = index == static_cast<int>(_tweens->size()) - 1;
    if (last && !_loop) return;
    if (last && !passStartedATween) {
        Core::Logging::KivoLogger::Error(
            "A whole pass of the looping tween chain started no running tween; the chain stops instead of "
            "starting over without end.");
        return;
    }
    int next = last ? 0 : index + 1;
    // The flag resets when the chain wraps. If only the first of three steps starts a tween, true
    // is carried to index 2 and the loop restarts with false, so the next pass must prove itself
    // again.
    bool carried = !last && passStartedATween;
    handle.AddOnComplete([runner = *this, next, carried] { runner.RunStep(next, carried); });
}

}  // namespace Kivo::Systems::TweenSystem::Tweens::Misc
