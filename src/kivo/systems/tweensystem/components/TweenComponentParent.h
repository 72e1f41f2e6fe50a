#pragma once
// Switches a list of tween components together (filled with every tween component on the
// parent's object and below it, inactive ones included) and returns one handle for all of them.
// It remembers only the last requested state.

#include <vector>

#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/tweensystem/components/TweenComponent.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace Kivo::Systems::TweenSystem::Components {

class TweenComponentParent : public Platform::Component {
public:
    // The same state again without force changes nothing and returns the default handle.
    // Otherwise every listed component switches in order; the parent's own object is switched on
    // after them, or off once all of their tweens have completed. The returned handle completes
    // with the slowest of their tweens (the default handle when none had to be waited for). A
    // destroyed component in the list throws MissingReferenceException after the components
    // before it have switched.
    Main::TweenHandle SetIsActive(bool isActive, bool isAnimated = true, bool force = false);
    void CancelTweens();

    std::vector<Platform::Ref<TweenComponent>> GenericTweenComponents_;

private:
    Core::Types::Optional::OptionalValue<bool> _isActive;
};

}  // namespace Kivo::Systems::TweenSystem::Components
