/*
 * Turns the spinner by elapsed time but shows it in whole steps.
 */
#include "sdk/iap/internal/LoadingIndicator.h"

#include <cmath>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Velmo::Ostrel::IAP::Internal {

// With -48 degrees the quotient is -1.6, cut to -1, so -30 is shown.
float LoadingIndicator::Shown(float angle) { return std::trunc(angle / Step) * Step; }

void LoadingIndicator::Update() {
    // The unrounded angle is kept, so short frames still add up to a step.
    _angle = std::fmod(_angle + DegreesPerSecond * static_cast<float>(Platform::Time::UnscaledDeltaTime()), 360.0f);
    GetGameObject()->GetTransform()->SetLocalEulerAngles({0, 0, Shown(_angle)});
}

}  // namespace Velmo::Ostrel::IAP::Internal
