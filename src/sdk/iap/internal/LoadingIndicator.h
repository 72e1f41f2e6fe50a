#pragma once
// The spinner on the SDK's loading blocker: every frame its angle turns by -480 degrees a second
// of unscaled time (the game may be paused under a purchase), taken modulo 360, and its own
// transform shows it rounded toward zero to a multiple of 30 degrees about the screen's axis, so
// it turns in 30-degree steps.

#include "platform/scene/Component.h"

namespace Velmo::Ostrel::IAP::Internal {

class LoadingIndicator : public Platform::Component {
public:
    static constexpr float DegreesPerSecond = -480.0f;
    static constexpr float Step = 30.0f;

    float Angle() const { return _angle; }
    // The angle shown for a turned angle.
    static float Shown(float angle);

protected:
    void Update() override;

private:
    float _angle = 0;
};

}  // namespace Velmo::Ostrel::IAP::Internal
