#pragma once
// Gives a scene object an animated appearance and disappearance: a described show tween when it
// is switched on, a described hide tween before it is switched off, and a described active tween
// repeated while it is on. Every change of state first cancels the tween the component owned; a
// cancelled hide leaves the object on, a cancelled show does not start the active loop.

#include <memory>
#include <source_location>

#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/audiosystem/session/SessionSfxData.h"
#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/scene/Component.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::TweenSystem::Components {

class TweenComponent : public Platform::Component {
public:
    // The same state again without force changes nothing and returns the default handle.
    // Otherwise the handle of the show or hide tween (or of the active loop's first tween), the
    // default handle when the object switched at once or a hide description made no tween (the
    // object then stays on), or the handle that was cancelled when nothing was described.
    Main::TweenHandle SetIsActive(bool isActive, bool isAnimated = true, bool force = false);
    void CancelTween();
    // The editor's check of the authored values: an error line when no description is set.
    void OnValidate();

    std::shared_ptr<Helpers::TweenDescription> ShowTweenDescription_;
    Core::Types::Optional::OptionalValue<float> ShowDelayOverride_;
    std::shared_ptr<Helpers::TweenDescription> HideTweenDescription_;
    Core::Types::Optional::OptionalValue<float> HideDelayOverride_;
    std::shared_ptr<Helpers::TweenDescription> ActiveTweenDescription_;
    AudioSystem::Session::SessionSfxData ShowSfx_;

protected:
    void OnDestroy() override;

private:
    friend class GenericTweenComponentParentExtensions;

    Main::TweenHandle Show(const std::source_location& caller);
    Main::TweenHandle Hide(const std::source_location& caller);
    // Runs the first pass inside this call, so _activeTween holds its tween when it returns.
    void StartActiveLoop() { ActiveTweenLoop().Forget(); }
    Platform::Task<> ActiveTweenLoop();

    Main::TweenHandle _activeTween;
    bool _isActive = false;
};

}  // namespace Kivo::Systems::TweenSystem::Components
