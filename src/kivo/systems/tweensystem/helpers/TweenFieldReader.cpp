/*
 * Turns JSON into a tween field by looking up the object's kind name in a fixed table and handing
 * the whole object to that kind's own FromJson. Null gives no field, while a name that isn't in
 * the table ends in an exception, so a mistyped kind can't pass as an empty field.
 */
#include "kivo/systems/tweensystem/helpers/TweenFieldReader.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenField.h"
#include "kivo/systems/tweensystem/tweens/RotationTweenField.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenField.h"
#include "kivo/systems/tweensystem/tweens/SequenceTweenField.h"
#include "kivo/systems/tweensystem/tweens/UIGraphicAlphaTweenField.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenField.h"
#include "kivo/systems/tweensystem/tweens/misc/DescriptionTweenField.h"
#include "kivo/systems/tweensystem/tweens/misc/RelativePositionTweenField.h"
#include "kivo/systems/uisystem/ViewControllerTweenField.h"

namespace Kivo::Systems::TweenSystem::Helpers {

namespace {

using Reader = std::shared_ptr<TweenField> (*)(const nlohmann::json&);

// Wraps FromJson so that each kind's result converts to the common pointer type; this gives the
// readers one signature to share in the table.
template <typename Kind>
std::shared_ptr<TweenField> ReadKind(const nlohmann::json& json) {
    return Kind::FromJson(json);
}

// The count must match the entries. A larger one would leave an entry with an empty name and a
// null reader, and an object without a kind member would match it.
constexpr std::array<std::pair<std::string_view, Reader>, 9> Kinds{{
    {"CanvasGroupAlphaTweenField", &ReadKind<Tweens::CanvasGroupAlphaTweenField>},
    {"UIGraphicAlphaTweenField", &ReadKind<Tweens::UIGraphicAlphaTweenField>},
    {"RotationTweenField", &ReadKind<Tweens::RotationTweenField>},
    {"ScaleTweenField", &ReadKind<Tweens::ScaleTweenField>},
    {"SequenceTweenField", &ReadKind<Tweens::SequenceTweenField>},
    {"DescriptionTweenField", &ReadKind<Tweens::Misc::DescriptionTweenField>},
    {"RelativePositionTweenField", &ReadKind<Tweens::Misc::RelativePositionTweenField>},
    {"MultiPropertyTweenField", &ReadKind<Tweens::Custom::MultiPropertyTweenField>},
    {"ViewControllerTweenField", &ReadKind<UISystem::ViewControllerTweenField>},
}};

}  // namespace

std::shared_ptr<TweenField> TweenFieldReader::Read(const nlohmann::json& json) {
    if (json.is_null()) return nullptr;
    TweenAssetJson::RequireObject(json);
    auto kind = json.find(KindMember);
    // A missing member becomes an empty name, which matches no entry and reaches the throw below;
    // a member that isn't a string already throws in get.
    std::string name = kind == json.end() ? std::string() : kind->get<std::string>();
    for (const auto& [kindName, read] : Kinds)
        if (kindName == name) return read(json);
    throw nlohmann::json::out_of_range::create(
        403, "unknown tween field kind '" + name + "' in member \"" + KindMember + "\"", &json);
}

}  // namespace Kivo::Systems::TweenSystem::Helpers
