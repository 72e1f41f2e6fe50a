#pragma once
// Reads a tween field of any kind from JSON: null is no field; otherwise an object whose "$kind"
// member names the kind ("CanvasGroupAlphaTweenField", "UIGraphicAlphaTweenField",
// "RotationTweenField", "ScaleTweenField", "SequenceTweenField", "DescriptionTweenField",
// "RelativePositionTweenField", "MultiPropertyTweenField", and the UI system's
// "ViewControllerTweenField") beside that kind's own members. Scene
// objects (transforms, canvas groups, graphics) cannot live in an asset: those members are left
// unset and found at run time. An unknown or missing kind throws, which fails the asset.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "kivo/systems/tweensystem/helpers/TweenField.h"

namespace Kivo::Systems::TweenSystem::Helpers {

class TweenFieldReader {
public:
    static constexpr const char* KindMember = "$kind";

    static std::shared_ptr<TweenField> Read(const nlohmann::json& json);
};

}  // namespace Kivo::Systems::TweenSystem::Helpers
