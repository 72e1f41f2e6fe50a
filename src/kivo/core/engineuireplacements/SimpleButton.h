#pragma once
// The button of every screen: listeners subscribe to Clicked in code, and every click is logged.
//
// Press() is the common click step: on an active, interactable button it adds the profiler marker
// "SimpleButton.onClick", logs "Button Click: <object name>" (KivoLogger::Info) and raises
// Clicked; otherwise it does nothing. A pointer click presses it for the primary (left) button
// only. A submit presses it and then, if it is still active and interactable (a listener may have
// changed that), shows the pressed state and, once the fade duration has passed in unscaled time
// (counted from the next frame on, also while the game's time is paused), the state the
// selectable reports then. Listeners are not guarded: an exception from one ends the click there
// and is logged by the event system. Destroying the button drops every listener.

#include "platform/object/Event.h"
#include "platform/task/Routine.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/Selectable.h"

namespace Kivo::Core::EngineUIReplacements {

class SimpleButton : public Platform::UI::Selectable,
                     public Platform::UI::IPointerClickHandler,
                     public Platform::UI::ISubmitHandler {
public:
    Platform::Event<> Clicked;

    void Press();
    void OnPointerClick(Platform::UI::PointerEventData& eventData) override;
    void OnSubmit(Platform::UI::BaseEventData& eventData) override;
    // Drops every listener of Clicked.
    void Dispose();

protected:
    void OnDestroy() override;

private:
    Platform::Routine OnFinishSubmit();
};

}  // namespace Kivo::Core::EngineUIReplacements
