#pragma once
// A described scaling of a transform's local scale on the axes of a mask (all three unless
// authored otherwise). Built for an object, the tween is rebound to the transform found on it;
// without one it keeps the field's.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <source_location>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/helpers/TweenField.h"
#include "kivo/systems/tweensystem/tweens/AxisMask.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class ScaleTweenField final : public Helpers::TweenField {
public:
    float Duration() const override { return Duration_; }
    std::shared_ptr<ITween> CreateTween(OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
                                        std::source_location caller = std::source_location::current()) override;

    static std::shared_ptr<ScaleTweenField> FromJson(const nlohmann::json& json);

    Platform::Ref<Platform::Transform> Transform_;
    Platform::Vector3 StartScale_;
    Platform::Vector3 EndScale_;
    float Duration_ = 0;
    float Delay_ = 0;
    Core::Types::AnimationCurveWrapper Ease_;
    AxisMask AxisMask_ = AxisMask::XYZ;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
