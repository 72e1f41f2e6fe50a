#pragma once
// A field that plays another description's tween, so descriptions can be composed. It needs a
// target: building without one throws InvalidOperationException.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/tweensystem/helpers/TweenField.h"

namespace Kivo::Systems::TweenSystem::Tweens::Misc {

class DescriptionTweenField final : public Helpers::TweenField {
public:
    // The referenced description's duration; 0 without one.
    float Duration() const override;
    std::shared_ptr<ITween> CreateTween(OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
                                        std::source_location caller = std::source_location::current()) override;
    // The referenced description's tween with the same overrides. Without a description, or when
    // the chain of descriptions comes back to this field: an error line and none.
    std::shared_ptr<ITween> CreateTweenWithTarget(
        Platform::Object* target, OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
        std::source_location caller = std::source_location::current()) override;

    // {"_Description": "<asset name>"} or null; the named asset is loaded with this one.
    static std::shared_ptr<DescriptionTweenField> FromJson(const nlohmann::json& json);

    std::shared_ptr<Helpers::TweenDescription> Description_;

private:
    // Set while this field resolves its description, so a cycle built in code ends with an error
    // instead of recursing without end.
    mutable bool _resolving = false;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens::Misc
