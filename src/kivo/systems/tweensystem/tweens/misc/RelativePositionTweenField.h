#pragma once
// A described move of a transform's local position by an offset from wherever it is when the
// tween is built. The overrides and the caller are not applied: the timing comes from the
// field's settings and the debug information names this field.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenField.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"

namespace Kivo::Systems::TweenSystem::Tweens::Misc {

class RelativePositionTweenField final : public Helpers::TweenField {
public:
    float Duration() const override { return TweenSettings.Duration(); }
    // Without a transform: an error line and none.
    std::shared_ptr<ITween> CreateTween(OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
                                        std::source_location caller = std::source_location::current()) override;
    // On the transform found on the target; none found: an error line and none.
    std::shared_ptr<ITween> CreateTweenWithTarget(
        Platform::Object* target, OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
        std::source_location caller = std::source_location::current()) override;

    // {"Offset": <3-vector>, "TweenSettings": <settings>}.
    static std::shared_ptr<RelativePositionTweenField> FromJson(const nlohmann::json& json);

    Platform::Ref<Platform::Transform> Transform;
    Platform::Vector3 Offset;
    ::Kivo::Systems::TweenSystem::TweenSettings TweenSettings;

private:
    std::shared_ptr<ITween> Build(Platform::Transform* transform, const Platform::Object* given,
                                  const std::source_location& member) const;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Misc
