#pragma once
// A described fade of a UI graphic's colour alpha.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "kivo/systems/tweensystem/tweens/AlphaTweenField.h"
#include "kivo/systems/tweensystem/tweens/GraphicAlphaTween.h"
#include "platform/ui/Graphic.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class UIGraphicAlphaTweenField final : public AlphaTweenField<Platform::UI::Graphic, GraphicAlphaTween> {
public:
    static std::shared_ptr<UIGraphicAlphaTweenField> FromJson(const nlohmann::json& json);

    Platform::Ref<Platform::UI::Graphic> Graphic_;

private:
    Platform::Ref<Platform::UI::Graphic>& TargetField() override { return Graphic_; }
    float CurrentAlpha(const Platform::UI::Graphic& graphic) const override { return graphic.GetColor().a; }
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
