#pragma once
// A scroll (wheel or two-finger) over the object; see scrollDelta.
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

class IScrollHandler {
public:
    using EventData = PointerEventData;

    virtual void OnScroll(PointerEventData& eventData) = 0;

    static void Dispatch(IScrollHandler& handler, PointerEventData& eventData) {
        handler.OnScroll(eventData);
    }

protected:
    ~IScrollHandler() = default;
};

}  // namespace Platform::UI
