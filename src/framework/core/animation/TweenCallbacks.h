#pragma once
// The fourteen callbacks a TweenWrapper asks after each seek (TweenMove tells the events apart).

#include "framework/core/animation/TweenCallback.h"

namespace Velmo::Tamber::Animation {

// Starts forward motion: the direction turns Forward from a rest.
class TweenForwardStartCallback final : public TweenActionCallback {
public:
    using TweenActionCallback::TweenActionCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// The end is reached.
class TweenForwardEndCallback final : public TweenActionCallback {
public:
    using TweenActionCallback::TweenActionCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// Starts backward motion from a rest.
class TweenBackwardStartCallback final : public TweenActionCallback {
public:
    using TweenActionCallback::TweenActionCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// The start is reached.
class TweenBackwardEndCallback final : public TweenActionCallback {
public:
    using TweenActionCallback::TweenActionCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// Time on a forward move; the duration at the end.
class TweenForwardUpdateCallback final : public TweenActionFCallback {
public:
    using TweenActionFCallback::TweenActionFCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// Time on a backward move; 0 at the start.
class TweenBackwardUpdateCallback final : public TweenActionFCallback {
public:
    using TweenActionFCallback::TweenActionFCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// Every seek: the time, the duration at the end, 0 at the start.
class TweenUpdateCallback final : public TweenActionFCallback {
public:
    using TweenActionFCallback::TweenActionFCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// The fraction on a forward move; 1 at the end.
class TweenForwardNormalizedUpdateCallback final : public TweenActionFCallback {
public:
    using TweenActionFCallback::TweenActionFCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// The fraction on a backward move; 0 at the start.
class TweenBackwardNormalizedUpdateCallback final : public TweenActionFCallback {
public:
    using TweenActionFCallback::TweenActionFCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// Every seek: the fraction, 1 at the end, 0 at the start.
class TweenNormalizedUpdateCallback final : public TweenActionFCallback {
public:
    using TweenActionFCallback::TweenActionFCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// A target time passed or reached moving forward, or the end reached. Constructor: (target time in seconds, action).
class TweenForwardCheckpointCallback final : public TweenTargetedActionCallback {
public:
    using TweenTargetedActionCallback::TweenTargetedActionCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// A target time passed or reached moving backward, or the start reached. Constructor: (target time in seconds, action).
class TweenBackwardCheckpointCallback final : public TweenTargetedActionCallback {
public:
    using TweenTargetedActionCallback::TweenTargetedActionCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// As the forward checkpoint, the target being a fraction of the duration. Constructor: (target fraction of the duration, action).
class TweenForwardNormalizedCheckpointCallback final : public TweenTargetedActionCallback {
public:
    using TweenTargetedActionCallback::TweenTargetedActionCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

// As the backward checkpoint, the target being a fraction of the duration. Constructor: (target fraction of the duration, action).
class TweenBackwardNormalizedCheckpointCallback final : public TweenTargetedActionCallback {
public:
    using TweenTargetedActionCallback::TweenTargetedActionCallback;
    using TweenCallback::TryInvoke;
    void TryInvoke(const TweenMove& move) override;
};

}  // namespace Velmo::Tamber::Animation
