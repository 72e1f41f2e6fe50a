/*
 * Supplies the shared fade field with its canvas group storage and the way to read that group's
 * alpha.
 */
#pragma once
// A described fade of a canvas group.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "kivo/systems/tweensystem/tweens/AlphaTweenField.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"
#include "platform/ui/CanvasGroup.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class CanvasGroupAlphaTweenField final : public AlphaTweenField<Platform::UI::CanvasGroup, CanvasGroupAlphaTween> {
public:
    static std::shared_ptr<CanvasGroupAlphaTweenField> FromJson(const nlohmann::json& json);

    // Overwritten by each CreateTweenWithTarget call, with null when no group is found.
    Platform::Ref<Platform::UI::CanvasGroup> CanvasGroup_;

private:
    // Returned by reference because the base also assigns the found group through it.
    Platform::Ref<Platform::UI::CanvasGroup>& TargetField() override { return CanvasGroup_; }
    float CurrentAlpha(const Platform::UI::CanvasGroup& canvasGroup) const override { return canvasGroup.Alpha(); }
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
