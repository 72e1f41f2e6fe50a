/*
 * Runs a list of tweens, waits and callbacks as one unit and reports its end once per run. The
 * state sits in a Shared object, held by the copies of the group and by the callbacks left with
 * its tweens. Construction settles the timing: it finds the longest item of a parallel group or
 * turns a sequence into start delays, so Run can start the items of either type in one pass. Run
 * then hooks Complete(true) onto one chosen handle, while Cancel stops the handles and calls
 * Complete(false). The state check in Complete lets the first of them win.
 */
#include "kivo/systems/tweensystem/helpers/TweenGroup.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/utilities/DebugUtilities.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/DelayTween.h"
#include "kivo/systems/tweensystem/tweens/GraphicAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/PositionTween.h"
#include "kivo/systems/tweensystem/tweens/RotationTween.h"
#include "kivo/systems/tweensystem/tweens/ScaleTween.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/object/Exceptions.h"
#include "platform/task/CancellationTokenRegistration.h"
#include "platform/task/TaskCompletionSource.h"

namespace Kivo::Systems::TweenSystem::Helpers {

using Core::Utilities::DebugUtilities;
using Main::TweenHandle;
using ItemType = TweenGroup::Item::ItemType;

namespace {

// Built on first use, so groups created during static initialisation elsewhere can log too.
const Core::Logging::DomainLogger& Logger() {
    static const Core::Logging::DomainLogger logger("TweenGroup", Platform::Color{1, 1, 1, 1});
    return logger;
}

const char* ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Tween: return "Tween";
        case ItemType::Delay: return "Delay";
        case ItemType::Action: return "Action";
    }
    return "Unknown";
}

const char* TypeName(TweenGroup::Type type) { return type == TweenGroup::Type::Parallel ? "Parallel" : "Sequential"; }

bool IsKnown(ItemType type) {
    return type == ItemType::Tween || type == ItemType::Delay || type == ItemType::Action;
}

std::vector<TweenGroup::Item> ToItems(const std::vector<std::shared_ptr<ITween>>& tweens) {
    std::vector<TweenGroup::Item> items;
    items.reserve(tweens.size());
    for (const auto& tween : tweens) items.emplace_back(tween);
    return items;
}

// The item owns this copy, so the start offset that LineUp writes with SetDelay lands here and not
// in the caller's tween.
template <typename Kind>
std::shared_ptr<ITween> Copy(const Kind& tween) {
    return std::make_shared<Kind>(tween);
}

}  // namespace

// ---- items

TweenGroup::Item::Item(std::shared_ptr<ITween> tween, ItemType execType, float delayDuration,
                       std::function<void()> onCompleteOrAction)
    : _execType(execType),
      _tween(std::move(tween)),
      _onCompleteOrAction(std::move(onCompleteOrAction)),
      _delayDuration(delayDuration),
      // A callback carries no name of its own.
      _debugDescription(fmt::format("{0} {1} {2}", ItemTypeName(execType),
                                    _tween ? _tween->TweenDebugInformation().ToString() : "null",
                                    _onCompleteOrAction ? "callback" : "null")) {}

TweenGroup::Item::Item(const Tweens::Tween01& tween) : Item(Copy(tween)) {}
TweenGroup::Item::Item(const Tweens::PositionTween& tween) : Item(Copy(tween)) {}
TweenGroup::Item::Item(const Tweens::RotationTween& tween) : Item(Copy(tween)) {}
TweenGroup::Item::Item(const Tweens::ScaleTween& tween) : Item(Copy(tween)) {}
TweenGroup::Item::Item(const Tweens::CanvasGroupAlphaTween& tween) : Item(Copy(tween)) {}
TweenGroup::Item::Item(const Tweens::GraphicAlphaTween& tween) : Item(Copy(tween)) {}
TweenGroup::Item::Item(const Tweens::DelayTween& tween) : Item(Copy(tween)) {}

// Once LineUp has run, a tween's delay contains its start offset, so for items of a sequence this
// is the end time within the group, not the item's own length.
float TweenGroup::Item::Duration() const {
    switch (_execType) {
        case ItemType::Tween: return _tween ? _tween->Delay() + _tween->Duration() : 0.0f;
        case ItemType::Delay: return _delayDuration;
        case ItemType::Action: return 0;
    }
    throw Platform::ArgumentException(fmt::format("ArgumentOutOfRangeException: {0} is not a valid ExecType.",
                                                  static_cast<int>(_execType)));
}

// ---- the group's state, shared by its copies and by the callbacks it leaves with its tweens

struct TweenGroup::Shared : std::enable_shared_from_this<Shared> {
    Shared(Type type, std::vector<Item> items) : _items(std::move(items)), _type(type) {
        Logger().Info(fmt::format("Creating {0} tween group: {1}", TypeName(type),
                                  DebugUtilities::DebugDescription(_items, false, "\n")));
        // One slot per item from the start: Start writes by index, and slots of actions or of
        // items not yet started stay default handles.
        _tweenHandles.resize(_items.size());
        if (type == Type::Parallel) FindLongestItem();
        else LineUp();
    }

    // The first of the longest items.
    void FindLongestItem() {
        float longest = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            const float duration = _items[i].Duration();
            // The index test takes the first item even when its length is 0, and the strict
            // comparison keeps the earlier of equals: lengths 1, 3, 3 give index 1.
            if (_maxDurationItemIndex < 0 || duration > longest) {
                longest = duration;
                _maxDurationItemIndex = static_cast<int>(i);
            }
        }
    }

    // Each item starts where the ones before it end. A tween keeps its own delay after its offset;
    // a delay becomes a wait that ends where its length ends.
    void LineUp() {
        // For a tween with delay 0.5 and duration 1, a delay of 2 and a tween of duration 1, the
        // offsets are 0, 1.5 and 3.5. The first tween keeps delay 0.5, the wait becomes 3.5 long,
        // the last tween gets delay 3.5, and the sequence lasts 4.5.
        float offset = 0;
        for (Item& item : _items) {
            if (!IsKnown(item.ExecType())) {
                Core::Logging::KivoAssert::ArgumentOutOfRangeException(item.ExecType(), "ExecType");
                break;
            }
            // Must be read before SetDelay, because Duration includes the delay; read afterwards,
            // it would count the offset a second time.
            const float duration = item.Duration();
            if (item.ExecType() == ItemType::Tween && item.Tween()) {
                item.Tween()->SetDelay(offset + item.Tween()->Delay());
            } else if (item.ExecType() == ItemType::Delay) {
                // The replacement is a plain tween item without a callback. Its wait covers the
                // offset as well, because it is started together with the other items rather than
                // after them.
                item = Item(std::make_shared<Tweens::DelayTween>(offset + duration));
            }
            offset += duration;
        }
        _sequenceDuration = offset;
    }

    void Run() {
        Logger().Info("Running tween group with tweens: " + DebugUtilities::DebugDescription(_items, false, ", "));
        // Set before the first item starts, so actions that run during Start see an active group,
        // and so that Complete accepts an end after an earlier run.
        _currentState = State::Running;
        if (_items.empty()) {
            Logger().Warning("Running a tween group without items; it completes at once.");
            Complete(true);
            return;
        }
        TweenHandle last;
        // The latest real handle is passed along the list. For tween A, action, tween B, the
        // action hooks onto A and the group's end is considered after B.
        for (std::size_t i = 0; i < _items.size(); ++i) last = Start(i, last);
        AttachCompletion(last);
    }

    // Starts one item; returns the handle of the latest tween or delay started so far.
    TweenHandle Start(std::size_t index, const TweenHandle& last) {
        const Item& item = _items[index];
        switch (item.ExecType()) {
            case ItemType::Tween:
            case ItemType::Delay: {
                // A parallel delay item holds its own wait; a sequence has replaced it already.
                TweenHandle handle = TweenExtensions::RunTyped(item.Tween());
                if (item.ExecType() == ItemType::Tween && item.OnCompleteOrAction())
                    handle.AddOnComplete(item.OnCompleteOrAction());
                _tweenHandles[index] = handle;
                // A default handle is skipped here, so a following action attaches to the nearest
                // earlier item that did start.
                return handle.IsDefault() ? last : handle;
            }
            case ItemType::Action:
                // With nothing started before it, an action has no end to wait for and runs right
                // here, inside Run.
                if (!last.IsDefault()) last.AddOnComplete(item.OnCompleteOrAction());
                else if (item.OnCompleteOrAction()) item.OnCompleteOrAction()();
                return last;
        }
        throw Platform::ArgumentException(fmt::format("ArgumentOutOfRangeException: {0} is not a valid ExecType.",
                                                      static_cast<int>(item.ExecType())));
    }

    // The group ends with the last item of a sequence or the longest of a parallel group; when
    // that item started nothing (an action), with the latest tween started before it.
    void AttachCompletion(const TweenHandle& last) {
        // Run has returned already for an empty group, so both branches give a valid index: a
        // parallel group with items has its longest one set by the constructor.
        const int index = _type == Type::Sequential ? static_cast<int>(_items.size()) - 1 : _maxDurationItemIndex;
        Logger().Info(fmt::format("Adding final complete action to tween at index: {0}", index));
        TweenHandle carrier = _tweenHandles[static_cast<std::size_t>(index)];
        // In a sequence of a tween and an action, index 1 holds a default handle, so the tween's
        // handle carries the end. Start added the action to that handle earlier, so the group's
        // completion is registered behind it.
        if (carrier.IsDefault()) carrier = last;
        carrier.AddOnComplete([self = shared_from_this()] { self->Complete(true); });
    }

    // Once per run: a completion left over from an earlier run of an ended group is ignored.
    void Complete(bool isComplete) {
        if (_currentState == State::CompleteOrCancelled) return;
        Logger().Info(fmt::format("Invoking complete action with isComplete: {0}", isComplete ? "True" : "False"));
        // Changed before anything is notified: a listener that calls Cancel returns at once, and
        // one that calls AddOnComplete gets its callback invoked directly instead of changing the
        // list being raised.
        _currentState = State::CompleteOrCancelled;
        ReleaseRegistrations();
        if (_tcs) _tcs->TrySetResult(isComplete);
        try {
            _completeAction.Invoke(isComplete);
        } catch (...) {
            // Listeners belong to one run. They are dropped on a throw too, or a later run would
            // call them again.
            _completeAction.Clear();
            throw;
        }
        _completeAction.Clear();
    }

    void Cancel() {
        if (_currentState == State::CompleteOrCancelled) return;
        Logger().Info("Cancelling tween group with tweens: " + DebugUtilities::DebugDescription(_items, false, "\n"));
        // Kept alive through the cancel callbacks, which may drop the last outside copy.
        std::shared_ptr<Shared> self = shared_from_this();
        for (std::size_t i = 0; i < _tweenHandles.size(); ++i) _tweenHandles[i].Cancel();
        // The cancelled tweens don't report the end themselves, so the group does it here. This
        // also ends a group that was never run.
        Complete(false);
    }

    void AddOnComplete(std::function<void(bool)> callback) {
        Logger().Info("Adding complete action to tween group with tweens: " + DescribeHandles());
        if (!callback) return;
        // Pending and running groups queue the callback. An ended group answers false even if it
        // completed, since the outcome isn't stored in the state.
        if (_currentState != State::CompleteOrCancelled) {
            _completeAction.Add(std::move(callback));
        } else {
            callback(false);
        }
    }

    // The registration is given back when the group ends, so the token does not hold the group.
    void AddCancellationToken(const Platform::CancellationToken& token) {
        // A token that can never fire needs no registration. Registrations last until the group
        // ends, so a group that is run again needs its token added again.
        if (_currentState == State::CompleteOrCancelled || !token.CanBeCanceled()) return;
        Platform::CancellationTokenRegistration registration =
            token.Register([self = shared_from_this()] { self->Cancel(); });
        // A token that has already fired cancels the group inside Register, before this
        // registration is in the list. ReleaseRegistrations has then missed it, so it is disposed
        // here.
        if (_currentState == State::CompleteOrCancelled) registration.Dispose();
        else _registrations.push_back(std::move(registration));
    }

    void ReleaseRegistrations() {
        // The list is emptied before disposing, so a call that comes back into the group meanwhile
        // finds nothing left to dispose.
        std::vector<Platform::CancellationTokenRegistration> registrations = std::exchange(_registrations, {});
        for (auto& registration : registrations) registration.Dispose();
    }

    Platform::Task<bool> RunAsTask() {
        // Made first: a group that completes while it starts sets its result here.
        if (!_tcs) _tcs.emplace();
        // Complete sets the result through the member while the task is taken from this copy, so
        // both must refer to the same source.
        Platform::TaskCompletionSource<bool> tcs = *_tcs;
        Run();
        return tcs.Task();
    }

    float GetDuration() {
        if (_durationCache >= 0) return _durationCache;
        // Adding up the items would be wrong here, as their delays contain the offsets: two tweens
        // of 1 second report 1 and 2, but the sequence lasts 2.
        if (_type == Type::Sequential) return _durationCache = _sequenceDuration;
        // An empty parallel group has no longest item, so its index is still -1.
        if (_maxDurationItemIndex < 0 || _maxDurationItemIndex >= static_cast<int>(_items.size())) return 0;
        return _durationCache = _items[static_cast<std::size_t>(_maxDurationItemIndex)].Duration();
    }

    std::string DescribeHandles() const {
        std::string text;
        for (const TweenHandle& handle : _tweenHandles) {
            if (!text.empty()) text += ", ";
            text += handle.ToString();
        }
        return text;
    }

    std::vector<Item> _items;
    std::vector<TweenHandle> _tweenHandles;
    // Set for parallel groups only; -1 means no item.
    int _maxDurationItemIndex = -1;
    Type _type;
    State _currentState = State::Pending;
    std::optional<Platform::TaskCompletionSource<bool>> _tcs;
    // Negative means not computed yet. After the first call, later changes to a tween's timing no
    // longer show.
    float _durationCache = -1;
    float _sequenceDuration = 0;
    Platform::Event<bool> _completeAction;
    std::vector<Platform::CancellationTokenRegistration> _registrations;
};

// ---- the group

TweenGroup::TweenGroup(Type type, std::vector<Item> items)
    : _shared(std::make_shared<Shared>(type, std::move(items))) {}

TweenGroup::TweenGroup(Type type, const std::vector<std::shared_ptr<ITween>>& tweens)
    : TweenGroup(type, ToItems(tweens)) {}

TweenGroup::Item TweenGroup::Delay(float duration) {
    // The length is given twice: a parallel group runs the tween, while a sequence reads the
    // length and replaces the tween.
    return Item(std::make_shared<Tweens::DelayTween>(duration), ItemType::Delay, duration);
}

TweenGroup::Item TweenGroup::Action(std::function<void()> callback) {
    return Item(nullptr, ItemType::Action, 0, std::move(callback));
}

TweenGroup& TweenGroup::Run() {
    _shared->Run();
    return *this;
}

Platform::Task<bool> TweenGroup::RunAsTask() { return _shared->RunAsTask(); }

float TweenGroup::GetDuration() { return _shared->GetDuration(); }

void TweenGroup::Cancel() { _shared->Cancel(); }

TweenGroup& TweenGroup::AddOnComplete(std::function<void(bool)> callback) {
    _shared->AddOnComplete(std::move(callback));
    return *this;
}

TweenGroup& TweenGroup::AddCancellationToken(const Platform::CancellationToken& token) {
    _shared->AddCancellationToken(token);
    return *this;
}

// A listener added here after the group has ended isn't called at once, unlike with AddOnComplete;
// it waits for the end of another run.
Platform::Event<bool>& TweenGroup::CompleteAction() { return _shared->_completeAction; }

bool TweenGroup::IsActive() const { return _shared->_currentState == State::Running; }

bool TweenGroup::IsCompleteOrCancelled() const { return _shared->_currentState == State::CompleteOrCancelled; }

// The awaiter holds a copy of the group, which keeps the shared state alive while a coroutine is
// suspended on it.
TweenGroupAwaiter TweenGroup::GetAwaiter() const { return TweenGroupAwaiter(*this); }

TweenGroupAwaiter TweenGroup::operator co_await() const { return GetAwaiter(); }

}  // namespace Kivo::Systems::TweenSystem::Helpers
