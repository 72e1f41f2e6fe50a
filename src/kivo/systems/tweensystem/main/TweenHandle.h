#pragma once
// All a caller keeps of a running tween: its pool (the tween type), slot and the slot's
// generation when it was added. A plain value, copied freely; each copy caches whether it has
// seen its tween end and, once it has, never asks the scheduler again. The default handle stands
// for no tween: never active, cancelling it does nothing, callbacks added to it run at once and
// awaiting it completes at once.
//
// `co_await handle` in a Platform::Task coroutine resumes inside the scheduler's tick when the
// tween completes, or inside the cancelling call (with OperationCanceledException "The tween was
// cancelled.") when it is cancelled.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/object/TypeName.h"
#include "platform/task/CancellationToken.h"

namespace Kivo::Systems::TweenSystem::Main {

class TweenHandleAwaiter;

class TweenHandle {
public:
    TweenHandle() = default;
    // Made only by the scheduler.
    TweenHandle(Platform::TypeId type, int index, std::uint32_t generation)
        : Type(type), Index(index), Generation(generation), _isNotDefault(true), _isActive(true) {}

    bool IsDefault() const { return !_isNotDefault; }
    // Asks the scheduler while this copy still believes its tween runs.
    void UpdateActiveState();
    bool IsActive();
    // Asks without changing this copy's cached flag.
    bool IsActive_ReadOnly() const;

    // The cancel callbacks run inside this call. Does nothing once the tween has ended.
    void Cancel();
    void Cancel_ReadOnly() const;

    // Runs the callback when the tween completes, never when it is cancelled. On the default
    // handle it runs at once; on an ended tween it runs at once after an error line. Returns a copy
    // of this handle, so calls chain.
    TweenHandle AddOnComplete(std::function<void()> callback) const;
    // Cancels the tween when the token is cancelled (at once when it already is). The
    // registration is disposed when the tween completes or is cancelled.
    TweenHandle AddCancellationToken(const Platform::CancellationToken& token) const;

    // A paused tween stays where it is: the scheduler skips it, so it never completes on its own.
    // On the default handle or an ended tween they do nothing (and read as not paused, length 0).
    void SetPaused(bool paused) const;
    bool IsPaused() const;
    // Duration plus delay, in seconds.
    float TotalLength() const;
    // Applies the tween's state at `time` seconds from its start without running it.
    void GoTo(float time) const;
    // Ends the tween without completing it: its cancel callbacks run, its completion ones never.
    void Stop() const { Cancel_ReadOnly(); }

    TweenHandleAwaiter GetAwaiter() const;
    TweenHandleAwaiter operator co_await() const;
    // Marks a tween that is started and not awaited.
    void Forget() const {}

    // "TweenHandle: <full type name> <index> <generation>".
    std::string ToString() const;

    Platform::TypeId Type;
    int Index = 0;
    std::uint32_t Generation = 0;

private:
    bool _isNotDefault = false;
    bool _isActive = false;
};

}  // namespace Kivo::Systems::TweenSystem::Main

#include "kivo/systems/tweensystem/main/TweenHandleAwaiter.h"
