#pragma once
// An authored description of one tween that knows how to build it. Building never runs anything:
// the caller gets a new tween object (or none, when the field cannot make one, after an error
// line) and starts it, as a rule with TweenExtensions::RunTyped. The tween's clock starts when it
// is built, so callers run it at once. The caller information becomes the tween's debug
// information unless a kind says otherwise.

#include <memory>
#include <source_location>

#include "kivo/core/types/optional/ReadOnlyOptional.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "platform/object/Object.h"

namespace Kivo::Systems::TweenSystem::Helpers {

class TweenField {
public:
    using OptionalFloat = Core::Types::Optional::ReadOnlyOptional<float>;

    virtual ~TweenField() = default;

    // The described duration in seconds.
    virtual float Duration() const = 0;
    // A tween for the field's own target.
    virtual std::shared_ptr<ITween> CreateTween(OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
                                                std::source_location caller = std::source_location::current()) = 0;
    // A tween for the given scene object or component; unless a kind finds its target otherwise,
    // the field's own tween rebound to it.
    virtual std::shared_ptr<ITween> CreateTweenWithTarget(
        Platform::Object* target, OptionalFloat overrideDuration = {}, OptionalFloat overrideDelay = {},
        std::source_location caller = std::source_location::current()) {
        std::shared_ptr<ITween> tween = CreateTween(overrideDuration, overrideDelay, caller);
        if (tween) tween->SetTarget(target);
        return tween;
    }

protected:
    TweenField() = default;
    TweenField(const TweenField&) = default;
    TweenField& operator=(const TweenField&) = default;
};

}  // namespace Kivo::Systems::TweenSystem::Helpers
