#include "kivo/systems/tweensystem/components/TweenLoopComponent.h"

#include <source_location>

#include "kivo/systems/tweensystem/components/TweenLoopRun.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Systems::TweenSystem::Components {

void TweenLoopComponent::OnEnable() {
    if (ActiveTweenDescription_) ActiveTweenLoop().Forget();
}

Platform::Task<> TweenLoopComponent::ActiveTweenLoop() {
    Platform::Ref<TweenLoopComponent> self(this);
    const std::source_location member = std::source_location::current();
    // Ends a loop still waiting from an earlier enabling.
    _activeTween.Cancel();
    while (self && ActiveTweenDescription_ && GetGameObject()->ActiveInHierarchy()) {
        Main::TweenHandle handle = TweenLoopRun::Start(*ActiveTweenDescription_, *this, member);
        _activeTween = handle;
        if (!co_await TweenLoopRun::Await(handle)) co_return;
    }
}

}  // namespace Kivo::Systems::TweenSystem::Components
