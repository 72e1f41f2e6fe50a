/*
 * Lets code that holds a tween object, not a handle, control it. Pausing and stopping look up the
 * object's handle in TweenAdmin and act through it, while length and GoTo use the object directly.
 */
#include "kivo/systems/tweensystem/main/TweenObjectOperations.h"

#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::TweenSystem::Main {

namespace {

// Hands back the caller's own reference, so the check fits inline without copying the shared
// pointer.
const std::shared_ptr<ITween>& Require(const std::shared_ptr<ITween>& tween) {
    if (!tween) throw Platform::ArgumentNullException("tween");
    return tween;
}

}  // namespace

void TweenObjectOperations::SetPaused(const std::shared_ptr<ITween>& tween, bool paused) {
    TweenAdmin::HandleOf(Require(tween)).SetPaused(paused);
}

bool TweenObjectOperations::IsPaused(const std::shared_ptr<ITween>& tween) {
    return TweenAdmin::HandleOf(Require(tween)).IsPaused();
}

float TweenObjectOperations::TotalLength(const std::shared_ptr<ITween>& tween) {
    return Require(tween)->Duration() + tween->Delay();
}

void TweenObjectOperations::GoTo(const std::shared_ptr<ITween>& tween, float time) { Require(tween)->ApplyAt(time); }

void TweenObjectOperations::Stop(const std::shared_ptr<ITween>& tween) {
    TweenAdmin::HandleOf(Require(tween)).Stop();
}

}  // namespace Kivo::Systems::TweenSystem::Main
