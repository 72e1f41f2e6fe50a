#pragma once
// The operations on a tween object held as std::shared_ptr<ITween>, whether or not it runs in the
// scheduler's shared pool: pause it there, read its total length, show its state at a time, and
// stop it without completing it. Each throws ArgumentNullException for an empty pointer.

#include <memory>

#include "kivo/systems/tweensystem/main/ITween.h"

namespace Kivo::Systems::TweenSystem::Main {

class TweenObjectOperations {
public:
    TweenObjectOperations() = delete;

    // Skipped by the scheduler while paused; an object that is not scheduled never runs anyway.
    static void SetPaused(const std::shared_ptr<ITween>& tween, bool paused);
    static bool IsPaused(const std::shared_ptr<ITween>& tween);
    // Duration plus delay, in seconds.
    static float TotalLength(const std::shared_ptr<ITween>& tween);
    // The state at `time` seconds from the start (ITween::ApplyAt); the scheduler is not involved.
    static void GoTo(const std::shared_ptr<ITween>& tween, float time);
    // Cancels the object's run in the scheduler, if any: its completion callbacks never run.
    static void Stop(const std::shared_ptr<ITween>& tween);
};

}  // namespace Kivo::Systems::TweenSystem::Main
