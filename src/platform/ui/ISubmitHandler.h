#pragma once
// The submit action (a key, a gamepad button) on the selected object.
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/BaseEventData.h"

namespace Platform::UI {

class ISubmitHandler {
public:
    using EventData = BaseEventData;

    virtual void OnSubmit(BaseEventData& eventData) = 0;

    static void Dispatch(ISubmitHandler& handler, BaseEventData& eventData) {
        handler.OnSubmit(eventData);
    }

protected:
    ~ISubmitHandler() = default;
};

}  // namespace Platform::UI
