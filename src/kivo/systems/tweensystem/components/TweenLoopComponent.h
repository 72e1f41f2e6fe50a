#pragma once
// Loops one described tween while its object is active in the hierarchy. Each enabling starts a
// new loop and cancels the tween of the one before; disabling only the component lets the loop
// run on, deactivating the object ends it after the current tween.

#include <memory>

#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/scene/Component.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::TweenSystem::Components {

class TweenLoopComponent : public Platform::Component {
public:
    std::shared_ptr<Helpers::TweenDescription> ActiveTweenDescription_;

protected:
    void OnEnable() override;

private:
    Platform::Task<> ActiveTweenLoop();

    Main::TweenHandle _activeTween;
};

}  // namespace Kivo::Systems::TweenSystem::Components
