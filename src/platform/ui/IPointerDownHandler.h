#pragma once
// A pointer went down over the object.
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

class IPointerDownHandler {
public:
    using EventData = PointerEventData;

    virtual void OnPointerDown(PointerEventData& eventData) = 0;

    static void Dispatch(IPointerDownHandler& handler, PointerEventData& eventData) {
        handler.OnPointerDown(eventData);
    }

protected:
    ~IPointerDownHandler() = default;
};

}  // namespace Platform::UI
