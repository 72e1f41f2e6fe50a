#pragma once
// What the two fade fields share: a fade of one target's alpha described by start, end, timing
// and ease. Built for a given object, the field first keeps the target found on it (and, with
// FromCurrentAlpha_, that target's alpha as the start), so later builds without a target reuse
// both; the overrides are not applied then.

#include <nlohmann/json_fwd.hpp>

#include <fmt/format.h>

#include <memory>
#include <source_location>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/tweensystem/helpers/TweenField.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeName.h"

namespace Kivo::Systems::TweenSystem::Tweens {

template <typename Target, typename Tween>
class AlphaTweenField : public Helpers::TweenField {
public:
    float Duration() const override { return Duration_; }

    // A fade of the field's target; an unset target fails at the tween's first update.
    std::shared_ptr<ITween> CreateTween(OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
                                        std::source_location caller = std::source_location::current()) override {
        typename Tween::Options options(TargetField(), overrideDuration.Or(Duration_), Ease_,
                                        overrideDelay.Or(Delay_));
        return std::make_shared<Tween>(options, StartAlpha_, EndAlpha_, caller);
    }

    // With FromCurrentAlpha_ and nothing found to read the alpha of: an error line and none.
    std::shared_ptr<ITween> CreateTweenWithTarget(
        Platform::Object* target, OptionalFloat /*overrideDuration*/ = {}, OptionalFloat /*overrideDelay*/ = {},
        std::source_location caller = std::source_location::current()) override {
        Target* found = TweenUtilities::GetTarget<Target>(target);
        TargetField() = found;
        if (FromCurrentAlpha_) {
            if (found == nullptr) {
                Core::Logging::KivoLogger::Error(
                    fmt::format("Cannot fade from the current alpha: {0} has no {1}.",
                                Platform::Object::IsValid(target) ? target->Name() : std::string("null"),
                                Platform::TypeNameOf<Target>()),
                    nullptr, std::nullopt, nullptr, caller);
                return nullptr;
            }
            StartAlpha_ = CurrentAlpha(*found);
        }
        return CreateTween({}, {}, caller);
    }

    bool FromCurrentAlpha_ = false;
    float StartAlpha_ = 0;
    float EndAlpha_ = 0;
    float Duration_ = 0;
    float Delay_ = 0;
    Core::Types::AnimationCurveWrapper Ease_;

protected:
    virtual Platform::Ref<Target>& TargetField() = 0;
    virtual float CurrentAlpha(const Target& target) const = 0;

    void ReadValues(const nlohmann::json& json) {
        using Helpers::TweenAssetJson;
        TweenAssetJson::RequireObject(json);
        TweenAssetJson::ReadMember(json, "_FromCurrentAlpha", FromCurrentAlpha_);
        TweenAssetJson::ReadMember(json, "_StartAlpha", StartAlpha_);
        TweenAssetJson::ReadMember(json, "_EndAlpha", EndAlpha_);
        TweenAssetJson::ReadMember(json, "_Duration", Duration_);
        TweenAssetJson::ReadMember(json, "_Delay", Delay_);
        TweenAssetJson::ReadMember(json, "_Ease", Ease_);
    }
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
