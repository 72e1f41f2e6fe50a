#pragma once
// Plays described tweens on its own object as its parent view controller is shown and hidden.
// Every visibility change first cancels the tween it started last; a show tween puts its start
// state in place at once (a delayed show shows its first frame immediately), a hide tween leaves
// the element as it is until it begins. A missing description, or one that makes no tween, leaves
// the element unanimated for that change. The optional duration and delay replace the
// description's own.
//
// It listens from the moment its parent view controller is set (SetParentViewController, or
// OnValidate to take the nearest one on its object or above) until it is destroyed.

#include <memory>

#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/uisystem/ViewControllerBase.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace Kivo::Systems::UISystem::Components {

class ViewControllerListenerTween : public Platform::Component {
public:
    using Description = std::shared_ptr<const TweenSystem::Helpers::TweenDescription>;

    void OnVisibilityChanged(bool isVisible);
    // The editor's fill-in: without a parent view controller, the nearest one on this object or
    // above it becomes the parent.
    void OnValidate();

    // --- Designer settings ---
    ViewControllerBase* ParentViewController() const { return ParentViewController_.GetOrNull(); }
    // Stops listening to the previous parent and listens to this one.
    void SetParentViewController(ViewControllerBase* parent);
    void SetShowTweenDescription(Description description) { ShowTweenDescription_ = std::move(description); }
    void SetHideTweenDescription(Description description) { HideTweenDescription_ = std::move(description); }
    void SetDelay(Core::Types::Optional::OptionalValue<float> delay) { Delay_ = delay; }
    void SetDuration(Core::Types::Optional::OptionalValue<float> duration) { Duration_ = duration; }

    // The tween of the last visibility change; the default handle when that change played none.
    const TweenSystem::Main::TweenHandle& TweenHandle() const { return _tweenHandle; }

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();
    TweenSystem::Main::TweenHandle Play(const Description& description, bool applyStart);

    Platform::Ref<ViewControllerBase> ParentViewController_;
    Description ShowTweenDescription_;
    Description HideTweenDescription_;
    Core::Types::Optional::OptionalValue<float> Delay_;
    Core::Types::Optional::OptionalValue<float> Duration_;
    TweenSystem::Main::TweenHandle _tweenHandle;
    Platform::SubscriptionToken _subscription;
};

}  // namespace Kivo::Systems::UISystem::Components
