#pragma once
// When a tween value was built: its clock starts at construction, not when it is run, and is
// never reset by copying or running it.

#include "platform/loop/Time.h"

namespace Kivo::Systems::TweenSystem::Main {

struct TweenState {
    TweenState() = default;
    explicit TweenState(float startTime) : StartTime(startTime) {}

    // The engine's scaled game time now (needs a running engine).
    static TweenState Now() { return TweenState(static_cast<float>(Platform::Time::CurrentTime())); }

    float StartTime = 0;
};

}  // namespace Kivo::Systems::TweenSystem::Main
