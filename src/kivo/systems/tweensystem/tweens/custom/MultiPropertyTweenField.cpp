/*
 * Turns the stored transform, canvas group and settings into a shared tween, and reads such a
 * field from JSON. Building for a target first rebinds the two references and then goes through
 * the untargeted build, so both paths treat overrides alike. JSON fills in the settings only; the
 * references stay unset until they are assigned or a target is given.
 */
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenField.h"

#include <nlohmann/json.hpp>

#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTween.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

std::shared_ptr<ITween> MultiPropertyTweenField::CreateTween(OptionalFloat overrideDuration,
                                                             OptionalFloat overrideDelay,
                                                             std::source_location caller) {
    const TweenSystem::TweenSettings& timing = Settings.TweenSettings;
    // Both With calls return copies, so an override lasts for one build. With a stored duration of
    // 1 and an override of 0.5 this tween gets 0.5, and the next build without an override gets 1
    // again.
    MultiPropertyTweenSettings settings =
        Settings.WithDuration(overrideDuration.Or(timing.Duration())).WithDelay(overrideDelay.Or(timing.Delay()));
    return std::make_shared<MultiPropertyTween>(Transform, CanvasGroup, settings, caller);
}

std::shared_ptr<ITween> MultiPropertyTweenField::CreateTweenWithTarget(Platform::Object* target,
                                                                       OptionalFloat overrideDuration,
                                                                       OptionalFloat overrideDelay,
                                                                       std::source_location caller) {
    // The binding outlasts this call: a later CreateTween without a target animates the last
    // object given here.
    Transform = TweenUtilities::GetTarget<Platform::Transform>(target);
    CanvasGroup = TweenUtilities::GetTarget<Platform::UI::CanvasGroup>(target);
    return CreateTween(overrideDuration, overrideDelay, caller);
}

std::shared_ptr<MultiPropertyTweenField> MultiPropertyTweenField::FromJson(const nlohmann::json& json) {
    auto field = std::make_shared<MultiPropertyTweenField>();
    Helpers::TweenAssetJson::RequireObject(json);
    Helpers::TweenAssetJson::ReadMember(json, "Settings", field->Settings);
    return field;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
