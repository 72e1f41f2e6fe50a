#include "kivo/systems/tweensystem/components/TweenLoopRun.h"

#include <memory>

#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/task/OperationCanceledException.h"

namespace Kivo::Systems::TweenSystem::Components {

Main::TweenHandle TweenLoopRun::Start(const Helpers::TweenDescription& description, Platform::Component& owner,
                                      const std::source_location& member) {
    std::shared_ptr<ITween> tween = description.CreateTween(owner.GetGameObject(), {}, {}, member);
    if (!tween) return {};
    Main::TweenHandle handle = TweenExtensions::RunTyped(tween);
    return handle.AddCancellationToken(owner.GetCancellationTokenOnDestroy());
}

Platform::Task<bool> TweenLoopRun::Await(Main::TweenHandle handle) {
    if (!handle.IsActive()) co_return false;
    try {
        co_await handle;
    } catch (const Platform::OperationCanceledException&) {
        co_return false;
    }
    co_return true;
}

}  // namespace Kivo::Systems::TweenSystem::Components
