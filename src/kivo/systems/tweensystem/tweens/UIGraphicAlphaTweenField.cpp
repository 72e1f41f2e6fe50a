#include "kivo/systems/tweensystem/tweens/UIGraphicAlphaTweenField.h"

#include <nlohmann/json.hpp>

namespace Kivo::Systems::TweenSystem::Tweens {

std::shared_ptr<UIGraphicAlphaTweenField> UIGraphicAlphaTweenField::FromJson(const nlohmann::json& json) {
    auto field = std::make_shared<UIGraphicAlphaTweenField>();
    field->ReadValues(json);
    return field;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
