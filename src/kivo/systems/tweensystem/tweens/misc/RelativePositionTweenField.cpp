/*
 * Builds a position tween from a transform's current local position to that position plus an
 * offset. The two public entry points differ only in where the transform comes from, and both hand
 * over to one private builder that reports a missing transform or creates the tween. The builder
 * is const and takes the transform as an argument, so building for a target leaves the field's own
 * reference unchanged.
 */
#include "kivo/systems/tweensystem/tweens/misc/RelativePositionTweenField.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <string>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "kivo/systems/tweensystem/tweens/PositionTween.h"
#include "platform/object/TypeName.h"

namespace Kivo::Systems::TweenSystem::Tweens::Misc {

using Helpers::TweenAssetJson;

std::shared_ptr<ITween> RelativePositionTweenField::CreateTween(OptionalFloat, OptionalFloat, std::source_location) {
    // Calling current() in the body, not as a default argument, makes the location this member
    // instead of the caller's line.
    return Build(Transform.GetOrNull(), Transform.GetOrNull(), std::source_location::current());
}

std::shared_ptr<ITween> RelativePositionTweenField::CreateTweenWithTarget(Platform::Object* target, OptionalFloat,
                                                                          OptionalFloat, std::source_location) {
    // The original target goes along with the lookup result so that an error can name the object
    // on which no transform was found.
    return Build(TweenUtilities::GetTarget<Platform::Transform>(target), target, std::source_location::current());
}

std::shared_ptr<ITween> RelativePositionTweenField::Build(Platform::Transform* transform,
                                                          const Platform::Object* given,
                                                          const std::source_location& member) const {
    if (transform == nullptr) {
        // The name is read only from a valid object; a null or destroyed one is printed as "null".
        Core::Logging::KivoLogger::Error(
            fmt::format("Target: {0} is not a {1} or SceneObject/Component with one.",
                        Platform::Object::IsValid(given) ? given->Name() : std::string("null"),
                        Platform::TypeNameOf<Platform::Transform>()),
            nullptr, std::nullopt, nullptr, member);
        return nullptr;
    }
    // The start is read once, at build time, so repeated builds add up. From (10, 0, 0) with
    // offset (0, 5, 0) the tween ends at (10, 5, 0); one built after that ends at (10, 10, 0).
    Platform::Vector3 start = transform->LocalPosition();
    return std::make_shared<PositionTween>(PositionTween::TransformRef(transform), start, start + Offset,
                                           TweenSettings, AxisMask::XYZ, true, member);
}

std::shared_ptr<RelativePositionTweenField> RelativePositionTweenField::FromJson(const nlohmann::json& json) {
    auto field = std::make_shared<RelativePositionTweenField>();
    TweenAssetJson::RequireObject(json);
    TweenAssetJson::ReadMember(json, "Offset", field->Offset);
    TweenAssetJson::ReadMember(json, "TweenSettings", field->TweenSettings);
    return field;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens::Misc
