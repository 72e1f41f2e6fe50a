#pragma once
// A settings asset holding one described tween, so that many components and screens share it.
// Fields write the targets they find into themselves (see the alpha and multi-property fields),
// and every holder of the same description sees those writes.
//
// JSON: {"_TweenField": <field>}; assets saved before the rename hold the field as "_Tween",
// which is read when "_TweenField" is missing. A field is an object whose "$kind" names its kind
// (see TweenFieldReader), or null for none. Load one with
// Platform::SettingsAssets::Load<TweenDescription>(name).

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenField.h"

namespace Kivo::Systems::TweenSystem::Helpers {

class TweenDescription {
public:
    using OptionalFloat = TweenField::OptionalFloat;

    TweenDescription() = default;
    explicit TweenDescription(std::shared_ptr<TweenField> field) : TweenField_(std::move(field)) {}

    const std::shared_ptr<TweenField>& Field() const { return TweenField_; }

    // The field's tween for the target, not started. Without a field: an error line and none.
    std::shared_ptr<ITween> CreateTween(Platform::Object* target, OptionalFloat duration = {},
                                        OptionalFloat delay = {},
                                        std::source_location caller = std::source_location::current()) const;

    static std::shared_ptr<TweenDescription> FromJson(const nlohmann::json& json);

    std::shared_ptr<TweenField> TweenField_;
};

}  // namespace Kivo::Systems::TweenSystem::Helpers
