#pragma once
// Turns the engine's focus callback into three static events raised in a fixed order: early, main,
// late. Focus loss is when the system secures its state (the log file, changed stored values),
// because nothing is saved at quit.

#include "platform/object/Event.h"
#include "platform/scene/Component.h"

namespace Kivo::Core::Tools {

class ApplicationFocusChangeHandler : public Platform::Component {
public:
    // The new focus state: true when the application has focus.
    static Platform::Event<bool> ApplicationFocusChangedEarly;
    static Platform::Event<bool> ApplicationFocusChanged;
    static Platform::Event<bool> ApplicationFocusChangedLate;

    // Load-time entry point, after the first scene loads: makes the persistent handler object.
    static void Initialize();
    // No handler on any of the three events (tests run many in one process).
    static void ResetForTests();

protected:
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace Kivo::Core::Tools
