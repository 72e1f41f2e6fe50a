#pragma once
// The pointer that went down over the object was released (wherever it is now).
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

class IPointerUpHandler {
public:
    using EventData = PointerEventData;

    virtual void OnPointerUp(PointerEventData& eventData) = 0;

    static void Dispatch(IPointerUpHandler& handler, PointerEventData& eventData) {
        handler.OnPointerUp(eventData);
    }

protected:
    ~IPointerUpHandler() = default;
};

}  // namespace Platform::UI
