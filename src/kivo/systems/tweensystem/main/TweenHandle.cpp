/*
 * Turns calls on a handle into scheduler calls, made only while the handle's tween still runs. The
 * cached flag goes from true to false and not back, so a copy that saw its tween end answers
 * without asking TweenAdmin. The const methods go through IsActive_ReadOnly and leave that flag
 * alone; IsActive and Cancel update it.
 */
#include "kivo/systems/tweensystem/main/TweenHandle.h"

#include <fmt/format.h>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"

namespace Kivo::Systems::TweenSystem::Main {

void TweenHandle::UpdateActiveState() {
    if (_isActive) _isActive = TweenAdmin::IsTweenActive(*this);
}

bool TweenHandle::IsActive() {
    UpdateActiveState();
    return _isActive;
}

bool TweenHandle::IsActive_ReadOnly() const { return _isActive && TweenAdmin::IsTweenActive(*this); }

void TweenHandle::Cancel() {
    UpdateActiveState();
    if (!_isActive) return;
    // Cleared before the scheduler call because cancel callbacks run inside it: one that uses this
    // same copy already sees an ended tween, and a nested Cancel returns early.
    _isActive = false;
    TweenAdmin::CancelTween(*this);
}

void TweenHandle::Cancel_ReadOnly() const {
    if (IsActive_ReadOnly()) TweenAdmin::CancelTween(*this);
}

TweenHandle TweenHandle::AddOnComplete(std::function<void()> callback) const {
    // Tested first because the default handle is also inactive and would otherwise fall through to
    // the error line.
    if (IsDefault()) {
        if (callback) callback();
    } else if (IsActive_ReadOnly()) {
        TweenAdmin::AddOnComplete(*this, std::move(callback));
    } else {
        Core::Logging::KivoLogger::Error(
            "Adding completion handler to an inactive tween. This is not allowed! Handler will be invoked "
            "immediately for defensive handling of control flow. However this can cause other critical issues where "
            "consumers expect this tween to be cancelled and await to cancel. See TweenSystem docs.");
        // Runs even if the tween was cancelled, since an inactive handle does not tell completion
        // from cancellation.
        if (callback) callback();
    }
    return *this;
}

TweenHandle TweenHandle::AddCancellationToken(const Platform::CancellationToken& token) const {
    // On an ended tween or the default handle the token is ignored silently, without the error
    // line AddOnComplete writes.
    if (IsActive_ReadOnly()) TweenAdmin::AddCancellationToken(*this, token);
    return *this;
}

void TweenHandle::SetPaused(bool paused) const {
    if (IsActive_ReadOnly()) TweenAdmin::SetPaused(*this, paused);
}

bool TweenHandle::IsPaused() const { return IsActive_ReadOnly() && TweenAdmin::IsPaused(*this); }

float TweenHandle::TotalLength() const { return IsActive_ReadOnly() ? TweenAdmin::TotalLength(*this) : 0.0f; }

void TweenHandle::GoTo(float time) const {
    if (IsActive_ReadOnly()) TweenAdmin::Seek(*this, time);
}

TweenHandleAwaiter TweenHandle::GetAwaiter() const { return TweenHandleAwaiter(*this); }

TweenHandleAwaiter TweenHandle::operator co_await() const { return GetAwaiter(); }

std::string TweenHandle::ToString() const {
    return fmt::format("TweenHandle: {0} {1} {2}", Type.FullName(), Index, Generation);
}

}  // namespace Kivo::Systems::TweenSystem::Main
