#pragma once
// Several described tweens played together as one SequenceTween (all at once, each with its own
// delay; the name does not mean one after another). The overrides are never applied.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <source_location>
#include <vector>

#include "kivo/systems/tweensystem/helpers/TweenField.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class SequenceTweenField final : public Helpers::TweenField {
public:
    struct TweenDataField {
        std::shared_ptr<Helpers::TweenField> TweenField_;
    };

    // The longest entry's duration; 0 without entries.
    float Duration() const override;
    // No entry with a field: an error line and none.
    std::shared_ptr<ITween> CreateTween(OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
                                        std::source_location caller = std::source_location::current()) override;
    std::shared_ptr<ITween> CreateTweenWithTarget(
        Platform::Object* target, OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
        std::source_location caller = std::source_location::current()) override;

    // {"_Tweens": [{"_TweenField": <field>}, ...], "SetToStart": bool}.
    static std::shared_ptr<SequenceTweenField> FromJson(const nlohmann::json& json);

    std::vector<TweenDataField> Tweens_;
    // Authored but read by nothing.
    bool SetToStart = false;

private:
    std::shared_ptr<ITween> CreateSequence(Platform::Object* target, const std::source_location& caller) const;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
