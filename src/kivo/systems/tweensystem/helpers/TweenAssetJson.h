#pragma once
// Reading the authored values of tween settings assets from JSON. A member that is missing (or
// null) keeps the field's value; a member of the wrong type, an unknown easing kind or axis mask
// throws nlohmann's type or out-of-range error, which fails the asset.
//
// Shapes: a 3-vector is {"x", "y", "z"}; a keyframed curve is an array of
// {"time", "value", "inTangent", "outTangent"}; an ease (AnimationCurveWrapper) is
// {"_UseCustomCurve", "_Curve", "_Easing"} with the easing kind as its number; TweenSettings is
// {"_Duration", "_Ease", "_Delay"}; an axis mask is its number (1 to 7); the multi-property
// and arc settings use their member names, their curves as keyframe arrays (the arc's eases as
// eases); a colour is {"r", "g", "b", "a"}.

#include <nlohmann/json.hpp>

#include <string_view>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/AxisMask.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTweenSettings.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/render/Color.h"
#include "platform/math/Vector3.h"

namespace Kivo::Systems::TweenSystem::Helpers {

class TweenAssetJson {
public:
    // The JSON object of an asset or field; anything else throws a type error.
    static const nlohmann::json& RequireObject(const nlohmann::json& json);

    static void Read(const nlohmann::json& json, float& value);
    static void Read(const nlohmann::json& json, bool& value);
    static void Read(const nlohmann::json& json, Platform::Vector3& value);
    static void Read(const nlohmann::json& json, Core::Types::AnimationCurveWrapper& value);
    static void Read(const nlohmann::json& json, TweenSettings& value);
    static void Read(const nlohmann::json& json, Tweens::AxisMask& value);
    static void Read(const nlohmann::json& json, Tweens::Custom::ValueCurve& value);
    static void Read(const nlohmann::json& json, Tweens::Custom::MultiPropertyTweenSettings& value);
    static void Read(const nlohmann::json& json, Tweens::Custom::ArcTweenSettings& value);
    static void Read(const nlohmann::json& json, Platform::Color& value);

    // Reads the named member of the object into the field when it is present and not null.
    template <typename Field>
    static void ReadMember(const nlohmann::json& object, std::string_view name, Field& field) {
        auto member = object.find(name);
        if (member != object.end() && !member->is_null()) Read(*member, field);
    }
};

}  // namespace Kivo::Systems::TweenSystem::Helpers
