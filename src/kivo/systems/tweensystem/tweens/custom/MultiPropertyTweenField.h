#pragma once
// A described multi-property animation of a UI object's transform and canvas group. Built for an
// object, the field first keeps the transform and canvas group found on it (none when not found).

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenField.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

class MultiPropertyTweenField final : public Helpers::TweenField {
public:
    float Duration() const override { return Settings.TweenSettings.Duration(); }
    // Duration and delay are the overrides when given, else the settings'. A relative channel
    // without a transform throws NullReferenceException (see MultiPropertyTween).
    std::shared_ptr<ITween> CreateTween(OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
                                        std::source_location caller = std::source_location::current()) override;
    std::shared_ptr<ITween> CreateTweenWithTarget(
        Platform::Object* target, OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
        std::source_location caller = std::source_location::current()) override;

    // {"Settings": <multi-property settings>}.
    static std::shared_ptr<MultiPropertyTweenField> FromJson(const nlohmann::json& json);

    Platform::Ref<Platform::Transform> Transform;
    Platform::Ref<Platform::UI::CanvasGroup> CanvasGroup;
    MultiPropertyTweenSettings Settings;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
