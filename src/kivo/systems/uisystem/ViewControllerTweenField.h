#pragma once
// A tween field that plays a sequence of tween fields on a screen's main view: given a target, the
// view controller of the target (the target itself, or the first one on or below its object)
// lends its main view; without a target the sequence's fields tween their own targets.
//
// JSON (TweenFieldReader kind "ViewControllerTweenField"): {"_Sequence": <a SequenceTweenField>}.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <source_location>

#include "kivo/systems/tweensystem/helpers/TweenField.h"
#include "kivo/systems/tweensystem/tweens/SequenceTweenField.h"

namespace Kivo::Systems::UISystem {

class ViewControllerTweenField final : public TweenSystem::Helpers::TweenField {
public:
    ViewControllerTweenField();
    explicit ViewControllerTweenField(std::shared_ptr<TweenSystem::Tweens::SequenceTweenField> sequence);

    float Duration() const override;
    // The sequence's tween, with this field's own caller information; the overrides and the
    // caller given are not passed on.
    std::shared_ptr<TweenSystem::ITween> CreateTween(OptionalFloat overrideDuration = {},
                                                     OptionalFloat overrideDelay = {},
                                                     std::source_location caller = std::source_location::current()) override;
    // Without a view controller at the target: the error "Could not find ViewControllerBase on
    // target object" and none.
    std::shared_ptr<TweenSystem::ITween> CreateTweenWithTarget(
        Platform::Object* target, OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
        std::source_location caller = std::source_location::current()) override;

    const TweenSystem::Tweens::SequenceTweenField& Sequence() const { return *Sequence_; }

    static std::shared_ptr<ViewControllerTweenField> FromJson(const nlohmann::json& json);

private:
    std::shared_ptr<TweenSystem::Tweens::SequenceTweenField> Sequence_;
};

}  // namespace Kivo::Systems::UISystem
