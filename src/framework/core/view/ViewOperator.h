#pragma once
// One opening of a view: its state, its progress from 0 (closed) to 1 (open) and the listeners
// that hear every step. With a duration of 0 an opening or closing completes within the call;
// otherwise the viewer moves the progress once per frame by the scaled frame time over that
// duration. A change of direction during an animation keeps the running animation: its first step
// after the change still moves once the old way, then follows the new state.
//
// Completing the opening: progress 1, WhileOpening(1), Opened, OnCompletedOpening. Completing the
// closing: progress 0, WhileClosing(0), Closed, OnCompletedClosing, then ResetViewAction, called
// directly (its failure reaches the caller) and emptied. Every other listener call is isolated
// (SafeListenerExtensions). A frame of an animation allocates nothing.

#include <memory>

#include "framework/core/view/ViewState.h"
#include "platform/object/ListenerList.h"

namespace Velmo::Tamber::View {

class Viewer;

class ViewOperator : public std::enable_shared_from_this<ViewOperator> {
public:
    Platform::ListenerList<> OnStartedOpening;
    Platform::ListenerList<> OnCompletedOpening;
    Platform::ListenerList<> OnStartedClosing;
    Platform::ListenerList<> OnCompletedClosing;
    Platform::ListenerList<float> WhileOpening;
    Platform::ListenerList<float> WhileClosing;
    // Called once after a close completes, then emptied (the view layer's own).
    Platform::ListenerList<> ResetViewAction;

    float OpeningDuration = 0;
    float ClosingDuration = 0;

    float Progress() const { return _progress; }
    ViewState State() const { return _state; }
    bool IsAnimating() const { return _animating; }

    void Open(Viewer& viewer);
    void OpenImmediately(Viewer& viewer);
    void Close(Viewer& viewer);
    void CloseImmediately(Viewer& viewer);

    // One later step of the running animation with the frame's scaled time (the viewer's).
    void Step(float deltaTime);

private:
    enum class Wait { None, Opening, Closing };

    void Begin(ViewState state, const Platform::ListenerList<>& started);
    void StartAnimation(Viewer& viewer);
    void StopAnimation() { _animating = false; }
    // Looks at the state: completes, or reports the progress and waits one frame.
    void LookAtState();
    void CompleteOpening();
    void CompleteClosing();

    float _progress = 0;
    ViewState _state = ViewState::Closed;
    bool _animating = false;
    Wait _lastWait = Wait::None;
};

}  // namespace Velmo::Tamber::View
