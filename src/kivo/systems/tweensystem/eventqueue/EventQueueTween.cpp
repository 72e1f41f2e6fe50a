#include "kivo/systems/tweensystem/eventqueue/EventQueueTween.h"

#include <memory>
#include <utility>

#include "kivo/systems/tweensystem/main/TweenAdmin.h"

namespace Kivo::Systems::TweenSystem::EventQueue {

Core::Tools::Queue::IEventQueueAction& EventQueueTween::EventQueue_AddOnComplete(std::function<void(bool)> callback) {
    if (!_tweenHandle.IsActive_ReadOnly()) {
        if (callback) callback(false);
        return *this;
    }
    // Reported once: a completion callback may cancel its own tween, and then both would arrive.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(callback));
    auto report = [pending](bool completed) {
        std::function<void(bool)> once = std::exchange(*pending, nullptr);
        if (once) once(completed);
    };
    _tweenHandle.AddOnComplete([report] { report(true); });
    // Without this a cancelled tween would keep its queue waiting for good.
    Main::TweenAdmin::AddOnCancel(_tweenHandle, [report] { report(false); });
    return *this;
}

}  // namespace Kivo::Systems::TweenSystem::EventQueue
