#pragma once
// A described turn of a transform's rotation between two Euler rotations (degrees). Built for an
// object, the tween is rebound to the transform found on it; without one it keeps the field's.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <source_location>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/helpers/TweenField.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class RotationTweenField final : public Helpers::TweenField {
public:
    float Duration() const override { return Duration_; }
    std::shared_ptr<ITween> CreateTween(OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
                                        std::source_location caller = std::source_location::current()) override;

    static std::shared_ptr<RotationTweenField> FromJson(const nlohmann::json& json);

    Platform::Ref<Platform::Transform> Transform_;
    Platform::Vector3 StartRotation_;
    Platform::Vector3 EndRotation_;
    float Duration_ = 0;
    float Delay_ = 0;
    Core::Types::AnimationCurveWrapper Ease_;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
