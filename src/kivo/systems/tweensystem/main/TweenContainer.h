#pragma once
// The pool of one tween type: parallel arrays indexed by slot. A slot is free or active; a tween
// is named from outside by (slot, generation), and the generation rises each time the slot is
// freed, so handles to an ended tween never match again. Slots never move, also when the pool
// doubles.
//
// Tweens, callbacks and token callbacks may call back into the pool at any time, also from inside
// its passes: both passes index the arrays afresh after every call into outside code and never
// touch a slot that a newer tween has taken in the meantime (its generation differs). A tween is
// updated where it lies, and while its update runs the pool keeps it there: freeing its slot
// leaves the value alone until the update returns (the slot is not handed to a new tween before
// that), and growing the pool keeps the old array holding it until then.
//
// A slot's callback lists and token registrations keep their capacity for the slot's next tween,
// so a pool that has reached its size starts, binds and ends tweens without allocating.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenContainerBase.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "platform/app/Debug.h"
#include "platform/object/TypeName.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenRegistration.h"

namespace Kivo::Systems::TweenSystem::Main {

// How a pool stores and drives its tweens: value kinds inline, called without virtual dispatch.
template <typename T>
struct TweenSlot {
    using Stored = T;
    static bool Update(T& tween) { return tween.T::Update(); }
    static ITween& Value(T& tween) { return tween; }
    static const ITween& Value(const T& tween) { return tween; }
    static Main::TweenDebugInformation DebugInformation(const T& tween) { return tween.T::TweenDebugInformation(); }
};

// The shared pool of tweens known only as ITween holds the objects themselves.
template <>
struct TweenSlot<ITween> {
    using Stored = std::shared_ptr<ITween>;
    static bool Update(Stored& tween) { return tween->Update(); }
    static ITween& Value(Stored& tween) { return *tween; }
    static const ITween& Value(const Stored& tween) { return *tween; }
    static Main::TweenDebugInformation DebugInformation(const Stored& tween) {
        return tween ? tween->TweenDebugInformation() : Main::TweenDebugInformation();
    }
};

template <typename T>
class TweenContainer final : public TweenContainerBase {
public:
    using Slot = TweenSlot<T>;
    using Stored = typename Slot::Stored;
    using Callback = std::function<void()>;
    using CallbackList = std::vector<Callback>;
    using RegistrationList = std::vector<Platform::CancellationTokenRegistration>;

    struct Added {
        int Index;
        std::uint32_t Generation;
    };

    explicit TweenContainer(int capacity)
        : _currentCapacity(capacity),
          _tweens(std::make_unique<Stored[]>(capacity)),
          _onCompletes(std::make_unique<CallbackList[]>(capacity)),
          _onCancels(std::make_unique<CallbackList[]>(capacity)),
          _registrations(std::make_unique<RegistrationList[]>(capacity)),
          _isActiveFlags(std::make_unique<bool[]>(capacity)),
          _markedForFinishFlags(std::make_unique<bool[]>(capacity)),
          _pausedFlags(std::make_unique<bool[]>(capacity)),
          _generations(std::make_unique<std::uint32_t[]>(capacity)) {}

    // The tokens must not call into a pool that is gone.
    ~TweenContainer() override {
        for (int i = 0; i < _currentCapacity; ++i) DisposeRegistrations(i);
    }
    TweenContainer(const TweenContainer&) = delete;
    TweenContainer& operator=(const TweenContainer&) = delete;

    // Stores a copy of the tween in the slot at the add pointer and moves the pointer on to a free
    // slot, doubling the pool when none is left.
    Added Add(const Stored& tween) {
        const int slot = _addPointer;
        const int maxIndex = std::max(_inclusiveMaxIndex, slot);
        const int next = GetNextPointerOnAdd(slot, maxIndex);
        if (next >= _currentCapacity) IncreaseCapacity();
        _tweens[slot] = tween;
        _inclusiveMaxIndex = maxIndex;
        _addPointer = next;
        _isActiveFlags[slot] = true;
        _markedForFinishFlags[slot] = false;
        _pausedFlags[slot] = false;
        ++_activeCount;
        return {slot, _generations[slot]};
    }

    // Each tween is updated where it lies. Whatever its update does to the pool, the value it runs
    // on stays where it is until it returns (see ReleaseSlot and IncreaseCapacity); EndUpdate then
    // settles it.
    void Update() override {
        for (int i = 0; i <= _inclusiveMaxIndex; ++i) {
            if (!_isActiveFlags[i] || _pausedFlags[i]) continue;
            const std::uint32_t generation = _generations[i];
            _updatingIndex = i;
            bool finished;
            try {
                finished = Slot::Update(_tweens[i]);
            } catch (...) {
                LogUpdateFailure(i, std::current_exception(), std::source_location::current());
                finished = true;
            }
            EndUpdate(i, generation, finished);
        }
    }

    void FinishUpdate() override {
        if (_inclusiveMaxIndex < 0) return;
        int last = -1;
        bool anyFinished = false;
        for (int i = 0; i <= _inclusiveMaxIndex; ++i) {
            if (!_isActiveFlags[i]) continue;
            last = i;
            if (!_markedForFinishFlags[i]) continue;
            anyFinished = true;
            FinishSlot(i, std::source_location::current());
        }
        if (last == -1) _inclusiveMaxIndex = -1;
        else if (anyFinished) ShrinkMaxIndex(last);
    }

    bool IsTweenActive(int index, std::uint32_t generation) const override {
        return IsValidIndex(index) && _isActiveFlags[index] && _generations[index] == generation;
    }

    // Runs the cancel callbacks and frees the slot. A stale generation does nothing. A cancel
    // callback that throws leaves the slot as it was (active, both callback lists kept) and the
    // error goes to the caller.
    void CancelTween(int index, std::uint32_t generation) override {
        if (!IsValidIndex(index) || _generations[index] != generation) return;
        RunCancelCallbacks(index, generation);
        if (IsTakenByNewerTween(index, generation)) return;
        ReleaseSlot(index);
    }

    void AddOnComplete(int index, Callback onComplete) override {
        if (IsValidIndex(index) && _isActiveFlags[index]) {
            if (onComplete) _onCompletes[index].push_back(std::move(onComplete));
            return;
        }
        TweenAdmin::Logger().Error(fmt::format("Tween is not active for onComplete for {0} at index {1}",
                                               Platform::TypeNameOf<T>(), index));
    }

    void AddOnCancel(int index, Callback onCancel) override {
        if (IsValidIndex(index) && _isActiveFlags[index]) {
            if (onCancel) _onCancels[index].push_back(std::move(onCancel));
            return;
        }
        TweenAdmin::Logger().Error(fmt::format("Tween is not active for onCancel for {0} at index {1}",
                                               Platform::TypeNameOf<T>(), index));
    }

    void AddCancellationToken(int index, std::uint32_t generation, const Platform::CancellationToken& token) override {
        if (!IsTweenActive(index, generation) || !token.CanBeCanceled()) return;
        // Two plain words, which std::function holds without allocating.
        auto cancel = [pool = this, slot = index, generation] { pool->CancelTween(slot, generation); };
        static_assert(sizeof(cancel) <= 2 * sizeof(void*) && std::is_trivially_copyable_v<decltype(cancel)>);
        // Room first, so that a registration once made is never lost to a failed allocation.
        _registrations[index].reserve(_registrations[index].size() + 1);
        Platform::CancellationTokenRegistration registration = token.Register(cancel);
        // A token already cancelled has ended the tween inside Register.
        if (IsCurrent(index, generation)) _registrations[index].push_back(std::move(registration));
        else registration.Dispose();
    }

    void SetPaused(int index, std::uint32_t generation, bool paused) override {
        if (IsTweenActive(index, generation)) _pausedFlags[index] = paused;
    }
    bool IsPaused(int index, std::uint32_t generation) const override {
        return IsTweenActive(index, generation) && _pausedFlags[index];
    }
    float TotalLength(int index, std::uint32_t generation) const override {
        if (!IsTweenActive(index, generation)) return 0;
        const ITween& tween = Slot::Value(_tweens[index]);
        return tween.Duration() + tween.Delay();
    }
    void Seek(int index, std::uint32_t generation, float time) override {
        if (IsTweenActive(index, generation)) Slot::Value(_tweens[index]).ApplyAt(time);
    }

    // The slot of the pool's own object, for the shared pool of ITween; -1 when it is not there.
    int IndexOf(const Stored& tween) const
        requires std::is_same_v<T, ITween>
    {
        for (int i = 0; i <= _inclusiveMaxIndex; ++i)
            if (_isActiveFlags[i] && _tweens[i] == tween) return i;
        return -1;
    }
    std::uint32_t GenerationAt(int index) const { return _generations[index]; }

    PoolInfo Info() const override { return {_currentCapacity, _addPointer, _inclusiveMaxIndex}; }

private:
    bool IsValidIndex(int index) const { return index >= 0 && index < _currentCapacity; }
    bool IsCurrent(int index, std::uint32_t generation) const {
        return _isActiveFlags[index] && _generations[index] == generation;
    }
    // The slot was freed and filled again while outside code ran.
    bool IsTakenByNewerTween(int index, std::uint32_t generation) const {
        return _isActiveFlags[index] && _generations[index] != generation;
    }

    // The failed tween lies in the old array when the pool grew during its update.
    [[gnu::noinline]] void LogUpdateFailure(int index, std::exception_ptr error,
                                            const std::source_location& caller) noexcept {
        const Stored& tween = _retiredTweens ? _retiredTweens[index] : _tweens[index];
        try {
            TweenAdmin::Logger().Error(FailureMessage("updating", Platform::TypeNameOf<T>(), index,
                                                      Slot::DebugInformation(tween), std::move(error)),
                                       nullptr, caller);
        } catch (...) {
            // Out of memory for the message: the tween still ends as failed.
        }
    }

    // Records whether the tween finished, unless its slot was freed meanwhile.
    void EndUpdate(int index, std::uint32_t generation, bool finished) {
        _updatingIndex = -1;
        const bool current = _generations[index] == generation;
        if (current) _markedForFinishFlags[index] = finished;
        if (current && !_retiredTweens) return;
        SettleMovedOrFreed(index, current);
    }

    // The pool grew during the update: the value moves into the current array, or goes with the
    // old one when its slot was freed meanwhile. Else the slot was freed: the value is dropped.
    [[gnu::noinline]] void SettleMovedOrFreed(int index, bool current) {
        std::unique_ptr<Stored[]> retired = std::move(_retiredTweens);
        if (retired) {
            if (current) _tweens[index] = std::move(retired[index]);
            return;
        }
        Stored dropped = std::exchange(_tweens[index], Stored{});
    }

    void FinishSlot(int index, const std::source_location& caller) {
        const std::uint32_t generation = _generations[index];
        try {
            FinishTween(index, generation, true);
        } catch (...) {
            std::string message = FailureMessage("completing", Platform::TypeNameOf<T>(), index,
                                                 Slot::DebugInformation(_tweens[index]), std::current_exception());
            FinishTween(index, generation, false);
            TweenAdmin::Logger().Error(message, nullptr, caller);
        }
    }

    // A completing tween is out of its tokens' reach before its callbacks run, so a callback that
    // cancels one of them does not turn the completion into a cancel.
    void FinishTween(int index, std::uint32_t generation, bool runOnComplete) {
        DisposeRegistrations(index);
        if (runOnComplete) RunCompletionCallbacks(index, generation);
        if (IsTakenByNewerTween(index, generation)) return;
        ReleaseSlot(index);
        ShrinkMaxIndex(index);
    }

    // In the order added. The slot stays active with its generation while they run, so the tween
    // still reads as active inside them; callbacks (and awaits) added meanwhile run right after.
    void RunCompletionCallbacks(int index, std::uint32_t generation) {
        while (IsCurrent(index, generation) && !_onCompletes[index].empty()) {
            CallbackList running = std::exchange(_onCompletes[index], {});
            for (Callback& callback : running) callback();
            running.clear();
            KeepCapacity(_onCompletes[index], running);
        }
    }

    // As the completion callbacks, but a failure puts every cancel callback back where it was.
    void RunCancelCallbacks(int index, std::uint32_t generation) {
        CallbackList ran;
        while (_generations[index] == generation && !_onCancels[index].empty()) {
            CallbackList running = std::exchange(_onCancels[index], {});
            try {
                for (Callback& callback : running) callback();
            } catch (...) {
                RestoreCancelCallbacks(index, generation, ran, running);
                throw;
            }
            if (ran.empty()) ran = std::move(running);
            else ran.insert(ran.end(), std::make_move_iterator(running.begin()), std::make_move_iterator(running.end()));
        }
        ran.clear();
        KeepCapacity(_onCancels[index], ran);
    }

    void RestoreCancelCallbacks(int index, std::uint32_t generation, CallbackList& ran, CallbackList& running) {
        if (_generations[index] != generation) return;
        CallbackList& addedMeanwhile = _onCancels[index];
        ran.insert(ran.end(), std::make_move_iterator(running.begin()), std::make_move_iterator(running.end()));
        ran.insert(ran.end(), std::make_move_iterator(addedMeanwhile.begin()),
                   std::make_move_iterator(addedMeanwhile.end()));
        addedMeanwhile = std::move(ran);
    }

    // What the slot held is destroyed only once the slot is free: its destructors may call back in.
    // A tween whose update is running is left where it is; EndUpdate drops it.
    void ReleaseSlot(int index) {
        DisposeRegistrations(index);
        CallbackList completes = std::exchange(_onCompletes[index], {});
        CallbackList cancels = std::exchange(_onCancels[index], {});
        Stored released = index == _updatingIndex ? Stored{} : std::exchange(_tweens[index], Stored{});
        if (_isActiveFlags[index]) --_activeCount;
        _isActiveFlags[index] = false;
        ++_generations[index];
        completes.clear();
        cancels.clear();
        KeepCapacity(_onCompletes[index], completes);
        KeepCapacity(_onCancels[index], cancels);
    }

    // Hands an emptied list's buffer back to the slot, unless the slot got a list meanwhile (a
    // callback's destructor may have started a tween there).
    static void KeepCapacity(CallbackList& slotList, CallbackList& emptied) {
        if (slotList.capacity() == 0) slotList.swap(emptied);
    }

    // Disposing runs no outside code: a registration whose callback is running right now (the
    // token is cancelling this tween) returns at once.
    void DisposeRegistrations(int index) {
        for (Platform::CancellationTokenRegistration& registration : _registrations[index]) registration.Dispose();
        _registrations[index].clear();
    }

    // The first free slot after `start`, wrapping to 0 after maxIndex; maxIndex + 1 when every
    // slot up to maxIndex other than `start` is active (known at once from the count, so that
    // filling a pool one tween after another does not walk it each time). The slot whose update is
    // running counts as taken.
    int GetNextPointerOnAdd(int start, int maxIndex) const {
        if (_activeCount == maxIndex) return maxIndex + 1;
        int p = start;
        while (true) {
            p = p == maxIndex ? 0 : p + 1;
            if (p == start) return maxIndex + 1;
            if (p >= _currentCapacity || (!_isActiveFlags[p] && p != _updatingIndex)) return p;
        }
    }

    void ShrinkMaxIndex(int finishedTweenIndex) {
        for (int i = finishedTweenIndex; i <= _inclusiveMaxIndex; ++i) {
            if (_isActiveFlags[i]) return;
        }
        _inclusiveMaxIndex = std::min(_inclusiveMaxIndex, finishedTweenIndex - 1);
    }

    // Doubles every array. All eight are allocated before anything moves, so a failed allocation
    // leaves the pool as it was.
    void IncreaseCapacity() {
        const int capacity = _currentCapacity * 2;
        Platform::Debug::Log(fmt::format("Increasing capacity from {0} to {1} for {2}", _currentCapacity, capacity,
                                         Platform::TypeNameOf<T>()));
        auto tweens = std::make_unique<Stored[]>(capacity);
        auto onCompletes = std::make_unique<CallbackList[]>(capacity);
        auto onCancels = std::make_unique<CallbackList[]>(capacity);
        auto registrations = std::make_unique<RegistrationList[]>(capacity);
        auto isActiveFlags = std::make_unique<bool[]>(capacity);
        auto markedForFinishFlags = std::make_unique<bool[]>(capacity);
        auto pausedFlags = std::make_unique<bool[]>(capacity);
        auto generations = std::make_unique<std::uint32_t[]>(capacity);
        MoveTweensInto(tweens);
        MoveInto(_onCompletes, onCompletes);
        MoveInto(_onCancels, onCancels);
        MoveInto(_registrations, registrations);
        MoveInto(_isActiveFlags, isActiveFlags);
        MoveInto(_markedForFinishFlags, markedForFinishFlags);
        MoveInto(_pausedFlags, pausedFlags);
        MoveInto(_generations, generations);
        _currentCapacity = capacity;
    }

    // All but a tween whose update is running: the array holding that one is kept until it returns.
    void MoveTweensInto(std::unique_ptr<Stored[]>& to) {
        for (int i = 0; i < _currentCapacity; ++i)
            if (i != _updatingIndex) to[i] = std::move(_tweens[i]);
        if (_updatingIndex >= 0 && !_retiredTweens) _retiredTweens = std::move(_tweens);
        _tweens = std::move(to);
    }

    template <typename X>
    void MoveInto(std::unique_ptr<X[]>& from, std::unique_ptr<X[]>& to) {
        std::move(from.get(), from.get() + _currentCapacity, to.get());
        from = std::move(to);
    }

    int _currentCapacity;
    std::unique_ptr<Stored[]> _tweens;
    std::unique_ptr<CallbackList[]> _onCompletes;
    std::unique_ptr<CallbackList[]> _onCancels;
    // The registrations of the tokens bound to each slot's tween.
    std::unique_ptr<RegistrationList[]> _registrations;
    std::unique_ptr<bool[]> _isActiveFlags;
    // Written for every active slot by the update pass: finished (or failed) this tick.
    std::unique_ptr<bool[]> _markedForFinishFlags;
    // Skipped by the update pass.
    std::unique_ptr<bool[]> _pausedFlags;
    // How often each slot has been freed; wraps modulo 2^32.
    std::unique_ptr<std::uint32_t[]> _generations;
    int _addPointer = 0;
    // An upper bound of the active slots (not always the highest); -1 once the pool went idle.
    int _inclusiveMaxIndex = 0;
    int _activeCount = 0;
    // The slot whose tween is running its update, or -1.
    int _updatingIndex = -1;
    // The array that still holds that tween after the pool grew during its update.
    std::unique_ptr<Stored[]> _retiredTweens;
};

}  // namespace Kivo::Systems::TweenSystem::Main
