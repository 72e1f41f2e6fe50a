/*
 * Builds a canvas group fade field from JSON; the group itself is not read, so CanvasGroup_ starts
 * out unset.
 */
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenField.h"

#include <nlohmann/json.hpp>

namespace Kivo::Systems::TweenSystem::Tweens {

std::shared_ptr<CanvasGroupAlphaTweenField> CanvasGroupAlphaTweenField::FromJson(const nlohmann::json& json) {
    auto field = std::make_shared<CanvasGroupAlphaTweenField>();
    field->ReadValues(json);
    return field;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
