#pragma once
// Several tweens, delays and actions treated as one: run together (Parallel) or one after another
// (Sequential), with one completion that tells completed (true) from cancelled (false), an
// awaiter and a task form. It is also an action of the engine's event queue.
//
// A parallel group completes when its longest item ends; a sequential one starts every item at
// the end of the ones before it (counted from when each tween was built) and completes when its
// last item ends. An action runs when the tween or delay before it ends, or during Run when it
// comes first. An empty group completes at once, with true.
//
// Copies share one group, and a running group keeps itself alive until it ends, also when the
// caller has let go of it. Main thread only.

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kivo/core/logging/IDebugDescription.h"
#include "kivo/core/tools/queue/IEventQueueAction.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Event.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::TweenSystem::Tweens {
class CanvasGroupAlphaTween;
class DelayTween;
class GraphicAlphaTween;
class PositionTween;
class RotationTween;
class ScaleTween;
class Tween01;
}  // namespace Kivo::Systems::TweenSystem::Tweens

namespace Kivo::Systems::TweenSystem::Helpers {

class TweenGroupAwaiter;

class TweenGroup final : public Core::Tools::Queue::IEventQueueAction {
public:
    enum class Type { Parallel = 0, Sequential = 1 };
    enum class State { Pending = 0, Running = 1, CompleteOrCancelled = 2 };

    // One entry of a group: a tween (held as a shared object), a delay or an action.
    class Item final : public Core::Logging::IDebugDescription {
    public:
        enum class ItemType { Tween = 0, Delay = 1, Action = 2 };

        // A tween item without own callback by default.
        explicit Item(std::shared_ptr<ITween> tween = nullptr, ItemType execType = ItemType::Tween,
                      float delayDuration = 0, std::function<void()> onCompleteOrAction = {});
        // A tween item over a copy of the tween.
        Item(const Tweens::Tween01& tween);
        Item(const Tweens::PositionTween& tween);
        Item(const Tweens::RotationTween& tween);
        Item(const Tweens::ScaleTween& tween);
        Item(const Tweens::CanvasGroupAlphaTween& tween);
        Item(const Tweens::GraphicAlphaTween& tween);
        Item(const Tweens::DelayTween& tween);

        ItemType ExecType() const { return _execType; }
        const std::shared_ptr<ITween>& Tween() const { return _tween; }
        const std::function<void()>& OnCompleteOrAction() const { return _onCompleteOrAction; }

        // Tween: its delay plus duration (0 without a tween); delay: its length; action: 0.
        // Throws ArgumentException for an item type outside the three.
        float Duration() const;
        // "<item type> <tween's debug information or null> <callback or null>".
        std::string GetDebugDescription() const override { return _debugDescription; }

    private:
        ItemType _execType;
        std::shared_ptr<ITween> _tween;
        std::function<void()> _onCompleteOrAction;
        float _delayDuration;
        std::string _debugDescription;
    };

    // Sequential groups give each tween its start offset as delay: the tween objects behind the
    // items are changed in place.
    TweenGroup(Type type, std::vector<Item> items);
    TweenGroup(Type type, const std::vector<std::shared_ptr<ITween>>& tweens);

    // A wait of that many seconds, counted from now.
    static Item Delay(float duration);
    static Item Action(std::function<void()> callback);

    // Starts every item. Running a group again starts its tweens again. Returns this group.
    TweenGroup& Run();
    // Run, then a task that yields true when the group completes and false when it is cancelled.
    Platform::Task<bool> RunAsTask();
    // Seconds from the start to the end of the group.
    float GetDuration();
    // Cancels every started tween (their completion callbacks, the group's among them, do not
    // run) and completes the group with false. Once the group has ended it does nothing.
    void Cancel();
    // Called once, when the group ends; at once with false when it has already ended.
    TweenGroup& AddOnComplete(std::function<void(bool)> callback);
    // Cancels the group when the token fires (at once when it already has).
    TweenGroup& AddCancellationToken(const Platform::CancellationToken& token);
    // Raised once with true (completed) or false (cancelled); listeners are dropped afterwards.
    Platform::Event<bool>& CompleteAction();

    bool IsActive() const;
    bool IsCompleteOrCancelled() const;

    TweenGroupAwaiter GetAwaiter() const;
    TweenGroupAwaiter operator co_await() const;

    void EventQueue_Run() override { Run(); }
    IEventQueueAction& EventQueue_AddOnComplete(std::function<void(bool)> callback) override {
        return AddOnComplete(std::move(callback));
    }

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
};

}  // namespace Kivo::Systems::TweenSystem::Helpers

#include "kivo/systems/tweensystem/helpers/TweenGroupAwaiter.h"
