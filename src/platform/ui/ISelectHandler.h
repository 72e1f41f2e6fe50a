#pragma once
// The object became the event system's selected object.
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/BaseEventData.h"

namespace Platform::UI {

class ISelectHandler {
public:
    using EventData = BaseEventData;

    virtual void OnSelect(BaseEventData& eventData) = 0;

    static void Dispatch(ISelectHandler& handler, BaseEventData& eventData) {
        handler.OnSelect(eventData);
    }

protected:
    ~ISelectHandler() = default;
};

}  // namespace Platform::UI
