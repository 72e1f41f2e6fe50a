/*
 * Loads a described scaling from JSON and turns it into a ScaleTween on demand. FromJson fills the
 * field's members, and each CreateTween call builds a new tween from them, leaving the field
 * unchanged.
 */
#include "kivo/systems/tweensystem/tweens/ScaleTweenField.h"

#include <nlohmann/json.hpp>

#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/tweensystem/tweens/ScaleTween.h"

namespace Kivo::Systems::TweenSystem::Tweens {

using Helpers::TweenAssetJson;

std::shared_ptr<ITween> ScaleTweenField::CreateTween(OptionalFloat overrideDuration, OptionalFloat overrideDelay,
                                                     std::source_location caller) {
    // An override wins only when it is set: with Duration_ 2, an override of 0.5 gives 0.5 and an
    // empty one gives 2.
    ScaleTween::Options options(Transform_, overrideDuration.Or(Duration_), Ease_, overrideDelay.Or(Delay_));
    return std::make_shared<ScaleTween>(options, StartScale_, EndScale_, AxisMask_, caller);
}

// Transform_ is not among the members read, so it keeps its default until other code assigns it.
std::shared_ptr<ScaleTweenField> ScaleTweenField::FromJson(const nlohmann::json& json) {
    auto field = std::make_shared<ScaleTweenField>();
    TweenAssetJson::RequireObject(json);
    TweenAssetJson::ReadMember(json, "_StartScale", field->StartScale_);
    TweenAssetJson::ReadMember(json, "_EndScale", field->EndScale_);
    TweenAssetJson::ReadMember(json, "_Duration", field->Duration_);
    TweenAssetJson::ReadMember(json, "_Delay", field->Delay_);
    TweenAssetJson::ReadMember(json, "_Ease", field->Ease_);
    TweenAssetJson::ReadMember(json, "_AxisMask", field->AxisMask_);
    return field;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
