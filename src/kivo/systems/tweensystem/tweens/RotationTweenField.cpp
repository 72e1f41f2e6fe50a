/*
 * Turns stored field values into a RotationTween, and JSON into such a field. FromJson fills the
 * angles, timing and ease, and CreateTween later converts the angles and builds the tween from
 * them.
 */
#include "kivo/systems/tweensystem/tweens/RotationTweenField.h"

#include <nlohmann/json.hpp>

#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/tweensystem/tweens/RotationTween.h"
#include "platform/math/Quaternion.h"

namespace Kivo::Systems::TweenSystem::Tweens {

using Helpers::TweenAssetJson;

std::shared_ptr<ITween> RotationTweenField::CreateTween(OptionalFloat overrideDuration, OptionalFloat overrideDelay,
                                                        std::source_location caller) {
    // The field's own duration and delay are the fallbacks for the overrides; the field itself is
    // not changed.
    RotationTween::Options options(Transform_, overrideDuration.Or(Duration_), Ease_, overrideDelay.Or(Delay_));
    return std::make_shared<RotationTween>(options, Platform::Quaternion::Euler(StartRotation_),
                                           Platform::Quaternion::Euler(EndRotation_), caller);
}

// The transform is not among the members read, so Transform_ keeps its default and must be set on
// the field or through the tween's SetTarget.
std::shared_ptr<RotationTweenField> RotationTweenField::FromJson(const nlohmann::json& json) {
    auto field = std::make_shared<RotationTweenField>();
    TweenAssetJson::RequireObject(json);
    TweenAssetJson::ReadMember(json, "_StartRotation", field->StartRotation_);
    TweenAssetJson::ReadMember(json, "_EndRotation", field->EndRotation_);
    TweenAssetJson::ReadMember(json, "_Duration", field->Duration_);
    TweenAssetJson::ReadMember(json, "_Delay", field->Delay_);
    TweenAssetJson::ReadMember(json, "_Ease", field->Ease_);
    return field;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
