/*
 * Drives one view through opening and closing and tells the listeners about each stage. A call
 * either completes at once or registers with the Viewer, whose frame updates then call Step; both
 * ways end in CompleteOpening or CompleteClosing. The operator must be owned by a shared_ptr,
 * because starting an animation passes on shared_from_this.
 */
#include "framework/core/view/ViewOperator.h"

#include <algorithm>

#include "framework/core/tools/SafeListenerExtensions.h"
#include "framework/core/view/Viewer.h"

namespace Velmo::Tamber::View {

using Tools::SafeListenerExtensions;

void ViewOperator::Begin(ViewState state, const Platform::ListenerList<>& started) {
    // The state changes before the listeners run, so they already see the new one.
    _state = state;
    SafeListenerExtensions::SafeInvoke(started);
}

void ViewOperator::Open(Viewer& viewer) {
    if (_state == ViewState::Opening || _state == ViewState::Opened) return;
    Begin(ViewState::Opening, OnStartedOpening);
    if (OpeningDuration <= 0) {
        StopAnimation();
        // Reached with a running animation too, which is stopped first so that no later Step moves
        // the finished progress.
        CompleteOpening();
    } else if (!_animating) {
        StartAnimation(viewer);
    }
}

void ViewOperator::Close(Viewer& viewer) {
    if (_state == ViewState::Closing || _state == ViewState::Closed) return;
    Begin(ViewState::Closing, OnStartedClosing);
    if (ClosingDuration <= 0) {
        StopAnimation();
        CompleteClosing();
    } else if (!_animating) {
        StartAnimation(viewer);
    }
}

void ViewOperator::OpenImmediately(Viewer&) {
    if (_state == ViewState::Opened) return;
    if (_state != ViewState::Opening) Begin(ViewState::Opening, OnStartedOpening);
    StopAnimation();
    CompleteOpening();
}

void ViewOperator::CloseImmediately(Viewer&) {
    if (_state == ViewState::Closed) return;
    // A close already under way has announced its start, so only the completion follows.
    if (_state != ViewState::Closing) Begin(ViewState::Closing, OnStartedClosing);
    StopAnimation();
    CompleteClosing();
}

void ViewOperator::StartAnimation(Viewer& viewer) {
    // Set before LookAtState, which clears it again if the progress is already at its end.
    _animating = true;
    _lastWait = Wait::None;
    viewer.Animate(shared_from_this());
    LookAtState();
}

void ViewOperator::Step(float deltaTime) {
    if (!_animating) return;
    // The direction comes from the last wait, not from _state. With durations of 0.5 and frames of
    // 0.1, closing at progress 0.4 first moves to 0.6, then down by 0.2 a frame.
    const bool opening = _lastWait == Wait::Opening;
    const float duration = opening ? OpeningDuration : ClosingDuration;
    // Durations can be changed while the animation runs; zero would otherwise be a divisor.
    if (duration <= 0) {
        _animating = false;
        opening ? CompleteOpening() : CompleteClosing();
        return;
    }
    const float change = deltaTime / duration;
    _progress = std::clamp(opening ? _progress + change : _progress - change, 0.0f, 1.0f);
    LookAtState();
}

void ViewOperator::LookAtState() {
    if (_state == ViewState::Opening) {
        if (_progress >= 1) {
            // Cleared before completing, so a listener that calls Close at that point can start a
            // new animation.
            _animating = false;
            CompleteOpening();
            return;
        }
        SafeListenerExtensions::SafeInvoke(WhileOpening, _progress);
        _lastWait = Wait::Opening;
        return;
    }
    if (_progress <= 0) {
        _animating = false;
        CompleteClosing();
        return;
    }
    SafeListenerExtensions::SafeInvoke(WhileClosing, _progress);
    _lastWait = Wait::Closing;
}

void ViewOperator::CompleteOpening() {
    _progress = 1;
    SafeListenerExtensions::SafeInvoke(WhileOpening, 1.0f);
    _state = ViewState::Opened;
    SafeListenerExtensions::SafeInvoke(OnCompletedOpening);
}

void ViewOperator::CompleteClosing() {
    // The reset lets its controller go of this operator.
    const std::shared_ptr<ViewOperator> self = weak_from_this().lock();
    _progress = 0;
    SafeListenerExtensions::SafeInvoke(WhileClosing, 0.0f);
    _state = ViewState::Closed;
    SafeListenerExtensions::SafeInvoke(OnCompletedClosing);
    // The list is emptied before its listeners run, so each is called once per close and additions
    // made meanwhile stay for a later one.
    Platform::ListenerList<>::Snapshot reset = ResetViewAction.Invocation();
    ResetViewAction.Clear();
    for (const Platform::Listener<>& listener : *reset) listener();
}

}  // namespace Velmo::Tamber::View
